/*
 * Paints a named picture from a pixmap it keeps, which is rendered anew when the widget's size or
 * pixel ratio no longer matches, as after a move to a screen of another density.
 */
#include "home/GuidePicture.h"

#include "platform/Accessibility.h"
#include "platform/Image.h"

#include <QPainter>

GuidePicture::GuidePicture(const QString &pictureName, QWidget *parent)
    : QWidget(parent)
    , m_pictureName(pictureName) {
    static const bool known = (Accessibility::addPicture(&staticMetaObject), true);
    Q_UNUSED(known)
}

void GuidePicture::paintEvent(QPaintEvent *) {
    const qreal ratio = devicePixelRatioF();
    if (m_picture.isNull() || m_picture.deviceIndependentSize() != QSizeF(size()) ||
        m_picture.devicePixelRatio() != ratio)
        m_picture = Image::named(m_pictureName, size(), ratio);
    QPainter(this).drawPixmap(0, 0, m_picture);
}
