/*
 * Runs the password entry of a trade screen: one keypad that slides over the bottom of the host,
 * and one entry box, either in a PasswordView panel or directly in a container. m_shown is the
 * visible part of the keypad from 0 to 1, and placeKeyboard() turns it into a position, while
 * m_keyboardShow holds the direction last asked for. For the panel, showPasswordView() opens it,
 * the delegate hands its taps to answerPanel(), and that sends the password and closes the panel.
 */
#include "trading/sheet/TradePasswordSheet.h"

#include "core/screens/FullScreenViewController.h"
#include "core/toolbox/Utils.h"
#include "platform/Animation.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/NotificationCenter.h"
#include "platform/TableView.h"
#include "platform/Window.h"
#include "trading/keypad/ZCTradeInputView.h"
#include "trading/keypad/ZCTradeKeyboard.h"
#include "trading/sheet/PasswordView.h"

#include <QApplication>
#include <QEvent>
#include <QLineEdit>
#include <QMouseEvent>

namespace {
constexpr int SlideMsec = 300;
}

TradePasswordSheet::TradePasswordSheet(QWidget *hostView, bool hideOnTextFocus)
    : QObject(hostView)
    , m_host(hostView)
    , m_keyboard(new ZCTradeKeyboard(hostView)) {
    connect(m_keyboard, &ZCTradeKeyboard::okBtnClick, this, &TradePasswordSheet::ok);
    hostView->installEventFilter(this);
    if (hideOnTextFocus) {
        // focusChanged covers the whole application, so only a line edit inside this host makes
        // the keypad give way.
        connect(qApp, &QApplication::focusChanged, this, [this](QWidget *, QWidget *now) {
            if (qobject_cast<QLineEdit *>(now) && m_host && m_host->isAncestorOf(now) && m_keyboardShow)
                hidenKeyboard();
        });
    }
    placeKeyboard();
    m_keyboard->show();
}

TradePasswordSheet::~TradePasswordSheet() {
    if (m_inputView)
        m_inputView->clear();
}

int TradePasswordSheet::keyboardHeight() const {
    return qRound(0.45 * Window::Height);
}

void TradePasswordSheet::placeKeyboard() {
    if (!m_host || !m_keyboard)
        return;
    const int height = keyboardHeight();
    // With a host 667 high and a keypad of 300, m_shown 0 puts the top at 667, just out of sight,
    // 0.5 at 517 and 1 at 367.
    m_keyboard->setGeometry(0, qRound(m_host->height() - m_shown * height), m_host->width(), height);
}

bool TradePasswordSheet::eventFilter(QObject *watched, QEvent *event) {
    if (watched == m_host && event->type() == QEvent::Resize) {
        placeKeyboard();
        if (m_passwordInputView)
            m_passwordInputView->setGeometry(m_host->rect());
    } else if (m_inputView && watched == m_inputView->parentWidget() && event->type() == QEvent::MouseButtonRelease) {
        // The entry box lets mouse events through, so a tap on it arrives at its parent, the white
        // frame this filter watches.
        coverClick();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void TradePasswordSheet::showKeyboard() {
    m_keyboardShow = true;
    m_keyboard->raise();
    const qreal from = m_shown;
    Animation::run(this, SlideMsec, [this, from](qreal progress) {
        // Starts from the present position, so turning round in mid-slide does not jump: from 0.4,
        // half the progress gives 0.7.
        m_shown = from + (1 - from) * progress;
        placeKeyboard();
    });
}

void TradePasswordSheet::hidenKeyboard(std::function<void()> completion) {
    m_keyboardShow = false;
    const qreal from = m_shown;
    Animation::run(
        this, SlideMsec,
        [this, from](qreal progress) {
            m_shown = from * (1 - progress);
            placeKeyboard();
        },
        std::move(completion));
}

void TradePasswordSheet::coverClick() {
    NotificationCenter::defaultCenter()->post(FullScreenViewController::HideKeyBoardNotification);
    if (m_keyboardShow)
        hidenKeyboard();
    else
        showKeyboard();
}

void TradePasswordSheet::followScroll(TableView *table) {
    connect(table, &TableView::didScroll, this, [this] {
        // While the panel is up its keypad stays, even if the table behind it scrolls.
        if (m_keyboardShow && !m_passwordInputView)
            hidenKeyboard();
    });
}

QString TradePasswordSheet::typed() const {
    return m_inputView ? m_inputView->getPassword() : QString();
}

void TradePasswordSheet::clear() {
    if (m_inputView)
        m_inputView->clear();
}

void TradePasswordSheet::leave() {
    clear();
    hidePasswordView();
}

ZCTradeInputView *TradePasswordSheet::newInputView(QWidget *parent) {
    auto *box = new ZCTradeInputView(parent);
    box->attachKeyboard(m_keyboard);
    return box;
}

PasswordView *TradePasswordSheet::showPasswordView(QObject *delegate) {
    hidePasswordView();
    m_passwordInputView = new PasswordView(m_host);
    m_passwordInputView->setDelegate(delegate);
    m_passwordInputView->setGeometry(m_host->rect());
    m_passwordInputView->show();
    m_passwordInputView->raise();
    QWidget *passView = m_passwordInputView->passView();
    auto *white = new QWidget(passView);
    white->setObjectName(QStringLiteral("passwordBox"));
    white->setAttribute(Qt::WA_StyledBackground);
    white->setStyleSheet(QStringLiteral("#passwordBox { background: white; border: 1px solid #dedede; }"));
    white->setGeometry(15, 55, passView->width() - 30, 40);
    // A tap on the box brings back the keypad its "隐藏" key put away.
    white->installEventFilter(this);
    m_inputView = newInputView(white);
    m_inputView->setGeometry(white->rect());
    m_inputView->setAttribute(Qt::WA_TransparentForMouseEvents);
    white->show();
    m_inputView->show();
    // The focus that went into the panel as it showed goes on to its box.
    if (m_passwordInputView->isAncestorOf(QApplication::focusWidget()))
        m_inputView->setFocus(Qt::OtherFocusReason);
    // coverClick() is a toggle: it opens the keypad only because hidePasswordView() above left
    // m_keyboardShow false.
    coverClick();
    // The panel was raised over its siblings, so the keypad has to go above it again to be
    // reachable.
    m_keyboard->raise();
    return m_passwordInputView;
}

void TradePasswordSheet::hidePasswordView() {
    // Wipes the digits only of a box inside the panel; one placed by showInView() keeps what was
    // typed.
    if (m_inputView && m_passwordInputView && m_passwordInputView->isAncestorOf(m_inputView))
        m_inputView->clear();
    if (m_passwordInputView) {
        m_passwordInputView->hide();
        // Deferred because this can run inside the click of one of the panel's own buttons, which
        // must outlive its signal.
        m_passwordInputView->deleteLater();
        m_passwordInputView = nullptr;
    }
    if (m_keyboardShow)
        hidenKeyboard();
}

// Returns false when the tap is not from the open panel, so the caller can handle it, and true
// when it is dealt with. Five digits bring the alert and leave the panel open, a busy screen
// swallows the confirm, and six digits are sent before the panel closes. Cancel goes straight to
// closing.
bool TradePasswordSheet::answerPanel(FullScreenViewController *screen, Button *btn, QWidget *view, bool busy,
                                     const std::function<void(const QString &)> &send) {
    if (!m_passwordInputView || view != m_passwordInputView)
        return false;
    if (btn->tag() == PasswordView::FireTag) {
        // Copied out first, since closing the panel clears the box.
        const QString password = m_inputView->getPassword();
        if (password.size() < 6) {
            screen->showAlert(QStringLiteral("请输入6位数字交易密码"));
            return true;
        }
        if (busy)
            return true;
        send(password);
    }
    hidePasswordView();
    return true;
}

ZCTradeInputView *TradePasswordSheet::showInView(QWidget *container, int titleY, int boxY) {
    auto *title = new Label(QStringLiteral("请输入交易密码"), container);
    title->setGeometry(15, titleY, 200, 20);
    title->setFont(Fonts::system(16));
    title->setStyleSheet(QStringLiteral("color: #999999;"));
    auto *white = new QWidget(container);
    white->setObjectName(QStringLiteral("passwordBox"));
    white->setAttribute(Qt::WA_StyledBackground);
    white->setStyleSheet(
        QStringLiteral("#passwordBox { background: white; border-radius: 5px; border: 1px solid #53a3ed; }"));
    white->setGeometry(15, boxY, container->width() - 30, 60);
    white->installEventFilter(this);
    if (!m_inputView)
        m_inputView = newInputView(white);
    m_inputView->setParent(white);
    m_inputView->setGeometry(white->rect());
    m_inputView->setAttribute(Qt::WA_TransparentForMouseEvents);
    // setParent() hides a widget, so a box that was moved here has to be shown again.
    m_inputView->show();
    return m_inputView;
}
