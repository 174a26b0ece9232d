#pragma once

#include <QPointer>
#include <QRectF>
#include <QWidget>

class ImageView;

// A moving picture or view for simple animations, with the frame it started from.
class SpriteObject {
public:
    ImageView *spriteImg() const { return m_spriteImg; }
    void setSpriteImg(ImageView *image) { m_spriteImg = image; }
    QWidget *spriteView() const { return m_spriteView; }
    void setSpriteView(QWidget *view) { m_spriteView = view; }
    qreal moveSpeed() const { return m_moveSpeed; }
    void setMoveSpeed(qreal speed) { m_moveSpeed = speed; }
    qreal distance() const { return m_distance; }
    void setDistance(qreal distance) { m_distance = distance; }

    QRectF frame() const { return m_frame; }
    // Sets the start frame as well.
    void setFrame(const QRectF &frame);
    QRectF ori_frame() const { return m_oriFrame; }
    void setOri_frame(const QRectF &frame) { m_oriFrame = frame; }

    // One step of a horizontal move: the picture's x becomes distance minus its width.
    void animi_landsmove();
    // One step of a slanting move: 5 points left, at y = distance.
    void animi_slanting();

private:
    QPointer<ImageView> m_spriteImg;
    QPointer<QWidget> m_spriteView;
    qreal m_moveSpeed = 0;
    QRectF m_frame;
    QRectF m_oriFrame;
    qreal m_distance = 0;
};
