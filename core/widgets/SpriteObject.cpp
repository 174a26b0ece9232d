#include "core/widgets/SpriteObject.h"

#include "platform/ImageView.h"

void SpriteObject::setFrame(const QRectF &frame) {
    m_frame = frame;
    m_oriFrame = frame;
}

void SpriteObject::animi_landsmove() {
    m_frame.moveLeft(m_distance - m_frame.width());
    if (m_spriteImg)
        m_spriteImg->setGeometry(m_frame.toRect());
}

void SpriteObject::animi_slanting() {
    m_frame.moveTo(m_frame.x() - 5, m_distance);
    if (m_spriteView)
        m_spriteView->setGeometry(m_frame.toRect());
}
