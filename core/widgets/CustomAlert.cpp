/*
 * Runs one shared alert: an init call stores the style, texts and button titles, then show()
 * builds a new panel from them and lays the alert over the key window. A button click, or the back
 * key when there are two buttons, reaches btnAction(), which hides the alert and calls the stored
 * handler with the button's index. initLoginAlert() takes no handler; showWihtClikHandler() can
 * supply one. Fields keep their values between alerts unless an init call replaces them.
 */
#include "core/widgets/CustomAlert.h"

#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/AlertContentView.h"
#include "core/widgets/CustomTextfield2.h"
#include "core/widgets/SepratorLines.h"
#include "core/widgets/SeptarLineUpright.h"
#include "platform/Button.h"
#include "platform/DesktopKeys.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/Window.h"

#include <QPainter>

namespace {

constexpr int SideInset = 50;
constexpr int ContentInset = 15;

} // namespace

CustomAlert *CustomAlert::shareInstance() {
    // The QPointer turns null when the alert is destroyed, for instance along with a parent
    // window. The next call then makes a new, unconfigured one.
    static QPointer<CustomAlert> alert;
    if (!alert)
        alert = new CustomAlert;
    return alert;
}

CustomAlert::CustomAlert() {
    setAttribute(Qt::WA_TranslucentBackground);
    resize(Window::Width, Window::Height);
    // The keyboard's back is the cancel of a two-button alert; a lone button is no cancel.
    DesktopKeys::setBackHandler(this, [this] {
        if (m_btnTitleArray.size() == 2)
            btnAction(0);
    });
}

void CustomAlert::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // Alpha 128 of 255 dims the window behind the panel to about half.
    painter.fillRect(rect(), QColor(0, 0, 0, 128));
}

void CustomAlert::setButtons(const QString &cancelTitle, const QString &confirmTitle) {
    m_btnTitleArray.clear();
    // Empty titles are skipped and the index passed to the handler follows the remaining list: an
    // empty cancel title with a confirm title gives a single button with index 0, not 1.
    for (const QString &title : {cancelTitle, confirmTitle}) {
        if (!title.isEmpty())
            m_btnTitleArray.append(title);
    }
}

CustomAlert *CustomAlert::initLoginAlert() {
    m_alertStyle = PasswordPrompt;
    m_title = QStringLiteral("请输入登录密码");
    m_message.clear();
    setButtons(QStringLiteral("取消"), QStringLiteral("确定"));
    // A new field each time means no earlier password is left in it. It is parented to the alert
    // for now; show() moves it into the panel.
    delete m_passwordTF;
    m_passwordTF = new CustomTextfield2(this);
    m_passwordTF->setEchoMode(QLineEdit::Password);
    m_passwordTF->setPlaceholderText(QStringLiteral("密码"));
    m_passwordTF->setFont(Fonts::system(14));
    m_passwordTF->setStyleSheet(QStringLiteral("border: 0.5px solid #666666; background: white;"));
    // Twenty characters at most; only deletions are taken after that.
    m_passwordTF->setMaxLength(MaxPasswordLength);
    m_passwordTF->setFocus();
    return this;
}

CustomAlert *CustomAlert::initWithTitle(const QString &title, const QString &message, const QString &cancelButtonTitle,
                                        const QString &confirmButtonTitle,
                                        std::function<void(int)> alertDidSelectBlock) {
    m_alertStyle = TitleAndMessage;
    m_title = title;
    m_message = message;
    m_alertDidSelectIndex = std::move(alertDidSelectBlock);
    setButtons(cancelButtonTitle, confirmButtonTitle);
    return this;
}

CustomAlert *CustomAlert::initWithTitle(const QString &title, const QVariantList &messageArray,
                                        const QString &cancelButtonTitle, const QString &confirmButtonTitle,
                                        std::function<void(int)> alertDidSelectBlock) {
    m_alertStyle = MessageList;
    m_title = title;
    m_messageArray = messageArray;
    m_alertDidSelectIndex = std::move(alertDidSelectBlock);
    setButtons(cancelButtonTitle, confirmButtonTitle);
    return this;
}

void CustomAlert::showWihtClikHandler(std::function<void(int)> block) {
    m_alertDidSelectIndex = std::move(block);
    show();
}

void CustomAlert::show() {
    // Deleting the old panel deletes its children too, including a password field that an earlier
    // show() moved into it. For the password prompt, initLoginAlert() therefore has to run before
    // each show().
    delete m_panel;
    const int panelWidth = Window::Width - 2 * SideInset;
    m_panel = new QWidget(this);
    m_panel->setObjectName(QStringLiteral("customAlertPanel"));
    m_panel->setStyleSheet(QStringLiteral("#customAlertPanel { background: white; border-radius: 10px; }"));
    m_panel->setAttribute(Qt::WA_StyledBackground);
    // The height stays 0 until the contents and buttons have been stacked and the total is known.
    m_panel->resize(panelWidth, 0);

    auto *title = new Label(m_title, m_panel);
    title->setFont(Fonts::boldSystem(16));
    title->setAlignment(Qt::AlignCenter);
    title->setWordWrap(true);
    // Font and word wrap have to be set before this, because heightForWidth() measures with them.
    // On a 375-point window the panel is 275 wide and the text wraps at 245.
    const int titleHeight = title->heightForWidth(panelWidth - 2 * ContentInset) + 20;
    title->setGeometry(ContentInset, 5, panelWidth - 2 * ContentInset, titleHeight);
    // From here on y is the bottom of what has been placed so far; each branch below moves it down
    // by its own height and gap.
    int y = 5 + titleHeight;

    if (m_alertStyle == PasswordPrompt) {
        auto *phone = new Label(Utils::getMaskPhoneNo(MobileSession::shareInstance()->user()->phone), m_panel);
        phone->setFont(Fonts::system(14));
        phone->setAlignment(Qt::AlignCenter);
        phone->setGeometry(0, y, panelWidth, 20);
        y += 30;
        if (m_passwordTF) {
            m_passwordTF->setParent(m_panel);
            m_passwordTF->setGeometry(20, y, panelWidth - 40, 30);
            // setParent() leaves a widget hidden, so the field has to be shown again, and focus is
            // requested anew in its new place.
            m_passwordTF->show();
            m_passwordTF->setFocus();
            y += 30 + 15;
        }
    } else if (m_alertStyle == TitleAndMessage) {
        auto *message = new Label(m_message, m_panel);
        message->setFont(Fonts::system(14));
        message->setAlignment(Qt::AlignCenter);
        message->setWordWrap(true);
        const int height = message->heightForWidth(panelWidth - 2 * ContentInset);
        message->setGeometry(ContentInset, y, panelWidth - 2 * ContentInset, height);
        y += height + 15;
    } else {
        // Created with height 0 and read back on the next line, so the layout relies on the view
        // having set its own height while being constructed.
        auto *content = new AlertContentView(QRect(0, y, panelWidth, 0), m_messageArray, m_panel);
        y += content->height() + 15;
    }
    auto *separator = new SeptarLine(m_panel);
    separator->setGeometry(0, y, panelWidth, 1);
    y = addButtons(y + 1);
    m_panel->resize(panelWidth, y);
    m_panel->move((width() - panelWidth) / 2, (height() - y) / 2);
    m_panel->show();

    if (Window *window = Window::keyWindow()) {
        // When the alert is already a child of this window only its size is refreshed; otherwise
        // the window takes it in as an overlay.
        if (parentWidget() != window)
            window->addOverlay(this);
        else
            setGeometry(window->rect());
    }
    // The base class is named because a plain show() would call this method again without end.
    QWidget::show();
    raise();
}

// Adds the buttons below `top` and returns the panel's final height: 50 more for one or two
// buttons, nothing more without titles.
int CustomAlert::addButtons(int top) {
    const int panelWidth = m_panel->width();
    const auto makeButton = [this](int tag, const QString &title) {
        auto *button = new Button(title, m_panel);
        button->setTag(tag);
        button->setTitleColor(QColor(ButtonColor));
        button->setFont(Fonts::system(16));
        connect(button, &Button::clicked, this, [this, tag] { btnAction(tag); });
        return button;
    };
    if (m_btnTitleArray.size() == 1) {
        makeButton(0, m_btnTitleArray.first())->setGeometry(10, top + 5, panelWidth - 20, 40);
        return top + 50;
    }
    if (m_btnTitleArray.size() == 2) {
        // With a panel 275 wide, half is 137: the first button covers 5 to 132 and the second 142
        // to 269, with the divider between them at 137.
        const int half = panelWidth / 2;
        makeButton(0, m_btnTitleArray.at(0))->setGeometry(5, top + 10, half - 10, 30);
        Button *confirm = makeButton(1, m_btnTitleArray.at(1));
        confirm->setFont(Fonts::boldSystem(18));
        confirm->setGeometry(half + 5, top + 10, half - 10, 30);
        DesktopKeys::setSubmitButton(m_panel, confirm);
        auto *divider = new SeptarLineUpright(m_panel);
        divider->setGeometry(half, top, 1, 50);
        return top + 50;
    }
    return top;
}

void CustomAlert::dismiss() {
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    hide();
}

void CustomAlert::btnAction(int tag) {
    // Hiding comes before the handler, so a handler that sets up and shows this same shared alert
    // again does not have it hidden afterwards.
    dismiss();
    if (m_alertDidSelectIndex)
        m_alertDidSelectIndex(tag);
}
