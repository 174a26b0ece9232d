/*
 * Lays a dimmed panel with a centred card over a window and reports which of its two main buttons
 * was tapped. over() finds the window and adds the panel as an overlay; the constructor builds the
 * card and routes both buttons through btnAction(), which closes the panel before passing the
 * button on. The receiver tells the buttons apart by their tags. The close control, the back key
 * and a tap beside the card all end in close().
 */
#include "core/screens/JoinInduce.h"

#include "platform/Accessibility.h"
#include "platform/Button.h"
#include "platform/DesktopKeys.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/Label.h"
#include "platform/ViewController.h"
#include "platform/Window.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>

namespace {

constexpr int CardWidth = 290;
constexpr int Radius = 5;
constexpr int CloseSize = 32;
const QString Offer = QStringLiteral("注册或登录后,即可关注基金、加入自选、购买和评论");

// The white card with rounded corners.
class RoundCard : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::white);
        // The corners outside the rounded shape stay unpainted, so the dimmed panel shows through
        // them.
        painter.drawRoundedRect(rect(), Radius, Radius);
    }
};

QLabel *label(const QString &text, const QFont &font, const char *color, QWidget *parent) {
    auto *result = new Label(text, parent);
    result->setFont(font);
    result->setAlignment(Qt::AlignCenter);
    result->setWordWrap(true);
    // `color` is bare hex digits; the "#" is added here.
    result->setStyleSheet(QStringLiteral("color: #%1;").arg(QLatin1String(color)));
    return result;
}

} // namespace

JoinInduce::JoinInduce(QWidget *parent)
    : BaseFooterView(parent)
    , m_frameRoundView(new RoundCard(this))
    , m_registerBtn(new Button(QStringLiteral("立即注册"), m_frameRoundView))
    , m_loginBtn(new Button(QStringLiteral("已有账号,立即登录"), m_frameRoundView))
    , m_closeBtn(new Button(QStringLiteral("×"), m_frameRoundView)) {
    auto *icon = new Label(m_frameRoundView);
    icon->setPixmap(Image::named(QStringLiteral("join_induce"), QSize(64, 64)));
    icon->setAlignment(Qt::AlignCenter);

    m_registerBtn->setTag(RegisterTag);
    m_registerBtn->setFixedHeight(42);
    m_registerBtn->setFont(Fonts::system(16));
    m_registerBtn->setTitleColor(Qt::white);
    m_registerBtn->setBackgroundColor(QColor(0x53a3ed));
    m_registerBtn->setCornerRadius(Radius);
    m_loginBtn->setTag(LoginTag);
    m_loginBtn->setFixedHeight(42);
    m_loginBtn->setFont(Fonts::system(15));
    m_loginBtn->setTitleColor(QColor(0x53a3ed));
    m_loginBtn->setTitleColor(QColor(0x4a91d3), Button::Highlighted);
    m_loginBtn->setBorder(1, QColor(0x53a3ed));
    m_loginBtn->setCornerRadius(Radius);
    for (Button *btn : {m_registerBtn, m_loginBtn})
        connect(btn, &Button::clicked, this, [this, btn] { btnAction(btn); });

    auto *layout = new QVBoxLayout(m_frameRoundView);
    layout->setContentsMargins(24, 28, 24, 24);
    layout->setSpacing(12);
    layout->addWidget(icon);
    layout->addWidget(label(QStringLiteral("加入Orbelune"), Fonts::boldSystem(18), "333333", m_frameRoundView));
    layout->addWidget(label(Offer, Fonts::system(13), "999999", m_frameRoundView));
    layout->addSpacing(8);
    layout->addWidget(m_registerBtn);
    layout->addWidget(m_loginBtn);
    // The width is fixed before adjustSize(), so the height is worked out for the wrapped text at
    // that width.
    m_frameRoundView->setFixedWidth(CardWidth);
    m_frameRoundView->adjustSize();

    m_closeBtn->setFont(Fonts::system(22));
    m_closeBtn->setTitleColor(QColor(0x999999));
    // Placed by hand, outside the layout, 4 px from the card's top and right edges: x = 290 - 32 -
    // 4 = 254.
    m_closeBtn->setGeometry(CardWidth - CloseSize - 4, 4, CloseSize, CloseSize);
    // The icon and the labels were made later and would stack above the button where they overlap
    // it.
    m_closeBtn->raise();
    connect(m_closeBtn, &Button::clicked, this, &JoinInduce::close);
    m_closeBtn->setAccessibleName(QStringLiteral("关闭"));
    // Said as it shows, as a prompt is, by its heading and what it offers.
    Accessibility::addPanel(&staticMetaObject, QAccessible::AlertMessage);
    setAccessibleName(QStringLiteral("加入Orbelune"));
    setAccessibleDescription(Offer);
    // Going back clicks the close button, so it takes the same path as a tap on it.
    DesktopKeys::setBackHandler(this, [this] { m_closeBtn->click(); });
}

void JoinInduce::close() {
    // Hidden at once but deleted only from the event loop: close() runs inside the panel's own
    // button and mouse handlers, which still use it.
    hide();
    deleteLater();
}

void JoinInduce::mousePressEvent(QMouseEvent *event) {
    // The panel takes every touch; nothing below it reacts while it is up.
    event->accept();
}

void JoinInduce::mouseReleaseEvent(QMouseEvent *event) {
    // The card and its labels don't handle mouse events, so a release on them also arrives here;
    // the geometry test keeps such a tap from closing the panel.
    if (event->button() == Qt::LeftButton && !m_frameRoundView->geometry().contains(event->position().toPoint()))
        close();
}

void JoinInduce::btnAction(Button *btn) {
    // Closing first is possible because deletion is deferred: the block and the button are still
    // alive in the lines below.
    close();
    if (m_joinIntroduceDismissProcess)
        m_joinIntroduceDismissProcess(btn);
    else
        BaseFooterView::btnAction(btn);
}

void JoinInduce::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), QColor(0, 0, 0, 128));
}

void JoinInduce::resizeEvent(QResizeEvent *) {
    // Centres the card in whole pixels: a panel 375 wide puts it at x = (375 - 290) / 2 = 42.
    m_frameRoundView->move((width() - m_frameRoundView->width()) / 2, (height() - m_frameRoundView->height()) / 2);
}

JoinInduce *JoinInduce::over(ViewController *screen) {
    Window *window = screen->hostWindow();
    // Tested before the panel is made, so callers must be ready for a null result.
    if (!window)
        return nullptr;
    auto *panel = new JoinInduce(window);
    window->addOverlay(panel);
    return panel;
}
