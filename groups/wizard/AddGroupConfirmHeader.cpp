/*
 * Shows a share twice from one stored value: as text in the right label and as a painted band
 * behind both labels. setPercent changes the value, the text and the band together, while a resize
 * moves the label and the band's end follows the width.
 */
#include "groups/wizard/AddGroupConfirmHeader.h"

#include "core/toolbox/Utils.h"
#include "core/widgets/CellKit.h"

#include <QPainter>

#include <cmath>

using namespace CellKit;

AddGroupConfirmHeader::AddGroupConfirmHeader(QWidget *parent)
    : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Utils::getHexColor(QStringLiteral("fdf3e6")));
    setPalette(pal);
    typeName = caption(this, QStringLiteral("股票型基金"), QRect(15, 0, 200, Height), 14, "333333");
    // Text and place stay empty here: setPercent supplies the one, resizeEvent the other.
    percentLB = caption(this, QString(), QRect(), 14, "333333", Qt::AlignRight | Qt::AlignVCenter);
    resize(ScreenWidth, Height);
}

QString AddGroupConfirmHeader::percentText(float percent) {
    QString text = QString::number(double(percent), 'g', 6);
    // 40 gives "40" and so "40.0%", while 13.3 has its point already. Exponent forms, infinities
    // and NaN are left without ".0".
    if (std::isfinite(percent) && !text.contains(QLatin1Char('.')) && !text.contains(QLatin1Char('e')))
        text += QStringLiteral(".0");
    return text + QLatin1Char('%');
}

void AddGroupConfirmHeader::setPercent(float percent) {
    m_percent = percent;
    percentLB->setText(percentText(percent));
    // The label repaints itself, but the band is drawn by this widget and needs its own repaint.
    update();
}

void AddGroupConfirmHeader::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    percentLB->setGeometry(width() - 115, 0, 100, height());
}

void AddGroupConfirmHeader::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const qreal end = bandEnd(width());
    // At 40 percent a width of 320 gives a band of about 128. A zero, negative or NaN share draws
    // none.
    if (end > 0)
        painter.fillRect(QRectF(0, 0, end, height()), Utils::getHexColor(QStringLiteral("fb9402")));
}
