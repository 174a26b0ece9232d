/*
 * Draws a button from tables that hold a title colour, an image and a background for each state.
 * The setters store a value and ask for a repaint; paintEvent() then takes the values of the state
 * that currentState() finds at that moment. Pressed and disabled come from the base class, while
 * selected is a flag that changes only through setSelected(): a click alone does not turn it.
 */
#include "platform/Button.h"

#include "platform/Fonts.h"

#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

Button::Button(QWidget *parent)
    : QAbstractButton(parent) {
    setFont(Fonts::system(15));
    setCursor(Qt::PointingHandCursor);
    // The fallback of every title colour lookup, so a button given no colours still has one to
    // draw with.
    m_titleColors.insert(Normal, QColor(0x007aff));
}

Button::Button(const QString &title, QWidget *parent)
    : Button(parent) {
    setText(title);
}

void Button::setSelected(bool selected) {
    if (m_selected == selected)
        return;
    m_selected = selected;
    update();
    // A reader that starts listening later reads the state as it is then.
    if (QAccessible::isActive() &&
        (m_accessibleRole == QAccessible::CheckBox || m_accessibleRole == QAccessible::RadioButton ||
         m_accessibleRole == QAccessible::PageTab)) {
        QAccessible::State changed;
        // The event names the states that changed, not their new values, so both flags are true
        // even when the selection is being cleared.
        changed.checked = changed.selected = true;
        QAccessibleStateChangeEvent event(this, changed);
        QAccessible::updateAccessibility(&event);
    }
}

void Button::setTick(const QString &name) {
    m_accessibleRole = QAccessible::CheckBox;
    setAccessibleName(name);
}

void Button::setChoice(const QString &name) {
    m_accessibleRole = QAccessible::RadioButton;
    setAccessibleName(name);
}

Button::State Button::currentState() const {
    // The order is the priority: a disabled button looks disabled even while selected, and a
    // selected one looks highlighted while it is pressed.
    if (!isEnabled())
        return Disabled;
    if (isDown())
        return Highlighted;
    return m_selected ? Selected : Normal;
}

// A state without its own value falls back to the normal state's, as on the phone.
template <typename T> T Button::forState(const QHash<int, T> &values) const {
    const auto it = values.constFind(currentState());
    // With only a normal image set, a pressed button keeps that image; with no normal value
    // either, the result is a default-constructed one, for a pixmap a null one that paintEvent()
    // skips.
    return it != values.constEnd() ? *it : values.value(Normal);
}

void Button::setTitleColor(const QColor &color, State state) {
    m_titleColors.insert(state, color);
    update();
}

QColor Button::titleColor(State state) const {
    return m_titleColors.value(state, m_titleColors.value(Normal));
}

QColor Button::currentTitleColor() const {
    return forState(m_titleColors);
}

void Button::setImage(const QPixmap &image, State state) {
    m_images.insert(state, image);
    // The image counts in sizeHint(), so layouts must ask again; a background is stretched to the
    // button and needs only a repaint.
    updateGeometry();
    update();
}

QPixmap Button::currentImage() const {
    return forState(m_images);
}

void Button::setBackgroundImage(const QPixmap &image, State state) {
    m_backgrounds.insert(state, image);
    update();
}

QPixmap Button::currentBackgroundImage() const {
    return forState(m_backgrounds);
}

void Button::setBackgroundColor(const QColor &color) {
    m_backgroundColor = color;
    update();
}

void Button::setBorder(qreal width, const QColor &color) {
    m_borderWidth = width;
    m_borderColor = color;
    update();
}

void Button::setCornerRadius(qreal radius) {
    m_cornerRadius = radius;
    update();
}

void Button::keyPressEvent(QKeyEvent *event) {
    // A held key clicks once, as its repeats go to the base class instead.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
        click();
        return;
    }
    QAbstractButton::keyPressEvent(event);
}

QSize Button::sizeHint() const {
    const QSize imageSize = currentImage().deviceIndependentSize().toSize();
    const QSize textSize = fontMetrics().size(Qt::TextSingleLine, text());
    // An image of 20 by 20 beside text of 40 by 18 gives 20 + 40 + 16 = 76 wide and 20 + 12 = 32
    // high.
    return QSize(imageSize.width() + textSize.width() + 16, qMax(imageSize.height(), textSize.height()) + 12);
}

void Button::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF bounds = rect();
    QPainterPath clip;
    clip.addRoundedRect(bounds, m_cornerRadius, m_cornerRadius);
    if (m_cornerRadius > 0)
        painter.setClipPath(clip);

    if (m_backgroundColor.alpha() > 0)
        painter.fillRect(bounds, m_backgroundColor);
    const QPixmap background = currentBackgroundImage();
    if (!background.isNull())
        painter.drawPixmap(bounds, background, background.rect());

    const QPixmap image = currentImage();
    const QSizeF imageSize = image.isNull() ? QSizeF() : image.deviceIndependentSize();
    const qreal textWidth = text().isEmpty() ? 0 : fontMetrics().horizontalAdvance(text());
    const qreal spacing = (!image.isNull() && textWidth > 0) ? 4 : 0;
    // Centres image, gap and title as one block: in a width of 100, an image of 20, a gap of 4 and
    // a title of 40 start at 18, with the title at 42. Content wider than the button makes this
    // negative and spills over both sides alike.
    qreal x = (bounds.width() - imageSize.width() - spacing - textWidth) / 2;
    if (!image.isNull()) {
        painter.drawPixmap(QPointF(x, (bounds.height() - imageSize.height()) / 2), image);
        x += imageSize.width() + spacing;
    }
    if (textWidth > 0) {
        painter.setPen(currentTitleColor());
        painter.setFont(font());
        painter.drawText(QRectF(x, 0, textWidth + 1, bounds.height()), Qt::AlignVCenter | Qt::AlignLeft, text());
    }
    if (m_borderWidth > 0) {
        painter.setClipping(false);
        painter.setPen(QPen(m_borderColor, m_borderWidth));
        painter.setBrush(Qt::NoBrush);
        // A pen is centred on its path, so the path moves in by half the width to keep the whole
        // stroke inside the button: a border of 2 runs 1 from the edge.
        const qreal inset = m_borderWidth / 2;
        painter.drawRoundedRect(bounds.adjusted(inset, inset, -inset, -inset), m_cornerRadius, m_cornerRadius);
    }
}
