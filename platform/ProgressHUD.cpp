/*
 * Paints a spinner box over a host widget and keeps it on top through event filters. The filter on
 * the host follows its size and catches children added while the spinner shows; those on the
 * siblings catch restacking and showing, answered with raise(). show() installs the sibling
 * filters and starts the rotation that feeds m_angle to paintEvent(); hide() undoes both, then
 * emits hidden().
 */
#include "platform/ProgressHUD.h"

#include "platform/Animation.h"
#include "platform/Fonts.h"

#include <QChildEvent>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <QVariantAnimation>

namespace {
constexpr int BoxSize = 80;
}

ProgressHUD::ProgressHUD(QWidget *host)
    : QWidget(host) {
    setGeometry(host->rect());
    host->installEventFilter(this);
    // The base class's hide(), since hide(bool) would also emit hidden().
    QWidget::hide();
}

QRect ProgressHUD::boxGeometry() const {
    // Centred in this widget's own coordinates, then moved into the host's: a host of 320 by 480
    // gives (120, 200).
    return QRect((width() - BoxSize) / 2, (height() - BoxSize) / 2, BoxSize, BoxSize).translated(pos());
}

void ProgressHUD::watchSibling(QObject *sibling) {
    // Two spinners on one host would raise each other for ever.
    if (sibling != this && sibling->isWidgetType() && !qobject_cast<ProgressHUD *>(sibling))
        sibling->installEventFilter(this);
}

bool ProgressHUD::eventFilter(QObject *watched, QEvent *event) {
    if (watched == parent()) {
        if (event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        else if (event->type() == QEvent::ChildAdded && m_showing)
            watchSibling(static_cast<QChildEvent *>(event)->child());
        return false;
    }
    // The class is tested again because a child reported by ChildAdded may still be under
    // construction, when qobject_cast cannot yet see its final type.
    if (m_showing && watched->parent() == parent() && !qobject_cast<ProgressHUD *>(watched) &&
        (event->type() == QEvent::ZOrderChange || event->type() == QEvent::Show))
        raise();
    return false;
}

void ProgressHUD::show(bool) {
    m_showing = true;
    setGeometry(parentWidget()->rect());
    // Installing a filter twice on one object does not double it, so show() can be called
    // repeatedly.
    for (QObject *sibling : parent()->children())
        watchSibling(sibling);
    QWidget::show();
    raise();
    // A running animation is kept. When animations are instant none is made, and the arc stands
    // still.
    if (!m_spin && !Animation::isInstant()) {
        m_spin = new QVariantAnimation(this);
        m_spin->setStartValue(0.0);
        m_spin->setEndValue(360.0);
        m_spin->setDuration(900);
        m_spin->setLoopCount(-1);
        connect(m_spin, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
            m_angle = v.toReal();
            update();
        });
        m_spin->start();
    }
}

void ProgressHUD::hide(bool) {
    m_showing = false;
    // The filter on the host stays, so a hidden spinner still follows its size.
    for (QObject *sibling : parent()->children()) {
        if (sibling != this)
            sibling->removeEventFilter(this);
    }
    if (m_spin)
        m_spin->stop();
    // The QPointer turns null here, so the next show() builds a new animation.
    delete m_spin;
    QWidget::hide();
    Q_EMIT hidden();
}

void ProgressHUD::setOpacity(qreal opacity) {
    m_opacity = opacity;
    update();
}

void ProgressHUD::setUserInteractionEnabled(bool enabled) {
    setAttribute(Qt::WA_TransparentForMouseEvents, !enabled);
}

void ProgressHUD::setLabelText(const QString &text) {
    m_label = text;
    update();
}

void ProgressHUD::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF box((width() - BoxSize) / 2.0, (height() - BoxSize) / 2.0, BoxSize, BoxSize);
    QPainterPath path;
    path.addRoundedRect(box, 10, 10);
    painter.fillPath(path, QColor(0, 0, 0, qRound(255 * m_opacity)));
    // A label lifts the ring by 8 pixels to make room for the text below it.
    const QRectF ring(box.center().x() - 16, box.center().y() - 16 - (m_label.isEmpty() ? 0 : 8), 32, 32);
    painter.setPen(QPen(QColor(255, 255, 255, 70), 3));
    painter.drawEllipse(ring);
    painter.setPen(QPen(Qt::white, 3, Qt::SolidLine, Qt::RoundCap));
    // drawArc() counts sixteenths of a degree counter-clockwise from three o'clock, so the minus
    // turns the arc clockwise: an angle of 90 gives -1440, which starts it at six o'clock.
    painter.drawArc(ring, qRound(-m_angle * 16), 90 * 16);
    if (!m_label.isEmpty()) {
        painter.setFont(Fonts::system(12));
        painter.drawText(box.adjusted(4, 0, -4, -8), Qt::AlignHCenter | Qt::AlignBottom, m_label);
    }
}
