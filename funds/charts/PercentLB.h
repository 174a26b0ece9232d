#pragma once

#include "platform/Label.h"

class QGraphicsOpacityEffect;

// A percentage handed over as a bare number text: +1.23% in the rise colour, -1.23% in the fall colour, 0.00% in
// the neutral colour; "停牌" as it is and "--" for nothing. It can flash when its text changes.
class PercentLB : public Label {
    Q_OBJECT
public:
    struct Shown {
        QString text;
        QString color; // six hex digits
    };

    explicit PercentLB(QWidget *parent = nullptr);

    // The sign is decided by the two-decimal text, so a value that prints as zero is never a rise or a fall.
    static Shown format(const QString &value);

    void setText(const QString &value);
    bool shouldFlash() const { return m_shouldFlash; }
    void setShouldFlash(bool flash) { m_shouldFlash = flash; }

    void up();
    void down();
    void zero();

    QColor textColor() const;

private:
    void setTextColor(const QString &hex);
    void flash();

    bool m_shouldFlash = false;
    QGraphicsOpacityEffect *m_opacity = nullptr;
};
