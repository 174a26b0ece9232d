#pragma once

#include "platform/Label.h"
#include <QColor>

// A label that strikes out a stretch of its text (an old fee rate): from startx, endx long, a quarter of the
// way down.
class LineLabel : public Label {
    Q_OBJECT
public:
    explicit LineLabel(QWidget *parent = nullptr);

    bool shouldStrock() const { return m_shouldStrock; }
    void setShouldStrock(bool strock);
    qreal startx() const { return m_startx; }
    void setStartx(qreal x);
    qreal endx() const { return m_endx; }
    void setEndx(qreal length);
    QColor strockColor() const { return m_strockColor; }
    void setStrockColor(const QColor &color);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_shouldStrock = true;
    qreal m_startx = 0;
    qreal m_endx = 0;
    QColor m_strockColor = QColor(1, 0, 0);
};
