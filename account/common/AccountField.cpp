/*
 * Extends a line edit with an icon on the left and a replaceable control on the right. The setters
 * record the widths of both sides and call layoutViews, which places the children and reserves
 * text margins for them; each resize runs it again. The eye and clear buttons are built in a
 * holder widget and installed through setRightView.
 */
#include "account/common/AccountField.h"

#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/Label.h"

#include <QKeyEvent>

AccountField::AccountField(QWidget *parent)
    : QLineEdit(parent) {
    setFont(Fonts::system(16));
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette pal = palette();
    pal.setColor(QPalette::Text, QColor(0x33363f));
    pal.setColor(QPalette::PlaceholderText, QColor(0x888888));
    pal.setColor(QPalette::Base, Qt::transparent);
    setPalette(pal);
}

void AccountField::setLeftIcon(const QString &name, int viewWidth, const QRectF &iconRect) {
    // The label is made on the first call and reused afterwards, so calling again swaps the icon.
    if (!m_icon)
        m_icon = new Label(this);
    m_icon->setPixmap(Image::named(name, iconRect.size().toSize()));
    m_leftWidth = viewWidth;
    m_iconRect = iconRect;
    layoutViews();
}

void AccountField::setRightView(QWidget *view, int viewWidth) {
    // Reparenting hides a widget, hence the show() below; it also hands ownership of the view to
    // this field.
    view->setParent(this);
    m_rightView = view;
    m_rightWidth = viewWidth;
    view->show();
    layoutViews();
}

Button *AccountField::addSecureToggle(int viewWidth, const QRect &buttonFrame) {
    auto *holder = new QWidget;
    holder->setFixedSize(viewWidth, 40);
    auto *eye = new Button(holder);
    eye->setGeometry(buttonFrame);
    eye->setFocusPolicy(Qt::TabFocus);
    eye->setBackgroundImage(Image::named(QStringLiteral("登录-显示密码"), buttonFrame.size()), Button::Normal);
    eye->setBackgroundImage(Image::named(QStringLiteral("登录-关闭显示密码"), buttonFrame.size()), Button::Selected);
    // Selected means hidden text, so this must agree with the Password echo mode set below.
    eye->setSelected(true);
    eye->setAccessibleName(QStringLiteral("显示密码"));
    setEchoMode(QLineEdit::Password);
    connect(eye, &Button::clicked, this, [this, eye] {
        // The selection flips first, and the echo mode is then read from its new state.
        eye->setSelected(!eye->isSelected());
        setEchoMode(eye->isSelected() ? QLineEdit::Password : QLineEdit::Normal);
    });
    setRightView(holder, viewWidth);
    return eye;
}

Button *AccountField::addClearButton(int viewWidth, const QRect &buttonFrame) {
    auto *holder = new QWidget;
    holder->setFixedSize(viewWidth, 40);
    auto *clearButton = new Button(holder);
    clearButton->setGeometry(buttonFrame);
    clearButton->setFocusPolicy(Qt::TabFocus);
    clearButton->setImage(Image::named(QStringLiteral("登录-删除输入"), buttonFrame.size()));
    // Showing the holder in setRightView does not show a button hidden explicitly, so it stays out
    // of sight until code holding the returned pointer shows it.
    clearButton->hide();
    clearButton->setAccessibleName(QStringLiteral("清除"));
    connect(clearButton, &Button::clicked, this, [this] { clear(); });
    setRightView(holder, viewWidth);
    return clearButton;
}

void AccountField::resizeEvent(QResizeEvent *event) {
    QLineEdit::resizeEvent(event);
    layoutViews();
}

void AccountField::keyPressEvent(QKeyEvent *event) {
    // The return key ends editing in this field and types nothing.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        clearFocus();
        return;
    }
    QLineEdit::keyPressEvent(event);
}

void AccountField::focusInEvent(QFocusEvent *event) {
    QLineEdit::focusInEvent(event);
    Q_EMIT editingBegan();
}

void AccountField::layoutViews() {
    if (m_icon) {
        // iconRect is given for a field 40 high; in one 50 high the icon moves down by 5.
        const QRectF centred = m_iconRect.translated(0, (height() - 40) / 2.0);
        m_icon->setGeometry(centred.toRect());
    }
    if (m_rightView)
        m_rightView->move(width() - m_rightWidth, (height() - m_rightView->height()) / 2);
    // Keeps typed text and placeholder from running under the icon or the right control.
    setTextMargins(m_leftWidth, 0, m_rightWidth, 0);
}
