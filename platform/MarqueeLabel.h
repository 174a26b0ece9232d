#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

// One line of text scrolling continuously across the view, right to left, entering again from the right edge.
class MarqueeLabel : public QWidget {
    Q_OBJECT
public:
    // `speed`: points moved per tick of 30 ms.
    MarqueeLabel(const QRect &frame, qreal speed, const QString &message, const QColor &background,
                 const QColor &textColor, QWidget *parent = nullptr);

    QString message() const { return m_message; }
    QColor backgroundColor() const { return m_background; }
    QColor textColor() const { return m_textColor; }
    qreal speed() const { return m_speed; }
    bool isRunning() const { return m_timer.isActive(); }

    void start();
    void stop();

protected:
    void paintEvent(QPaintEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void tick();

    QString m_message;
    qreal m_speed;
    QColor m_background;
    QColor m_textColor;
    qreal m_offset = 0;
    QTimer m_timer;
};
