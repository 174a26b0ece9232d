#pragma once

#include <QWidget>

class QLabel;

// The head of a block of funds on the confirmation step: the fund type, and its share of the group as text
// and as an orange band over that share of the width.
class AddGroupConfirmHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr int Height = 30;

    explicit AddGroupConfirmHeader(QWidget *parent = nullptr);

    QLabel *typeName = nullptr;
    QLabel *percentLB = nullptr;

    float percent() const { return m_percent; }
    void setPercent(float percent);
    // The share as the label shows it: six significant digits, a whole number with ".0", then "%".
    static QString percentText(float percent);
    // The band's right end in a header of `width`.
    qreal bandEnd(qreal width) const { return width * (m_percent / 100); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    float m_percent = 0;
};
