#include "home/search/SearchBar.h"

#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"

#include <QPainter>

namespace {
constexpr int Height = 30;
constexpr int BarGlassLeft = 9;
constexpr int BarGlassSize = 14;
} // namespace

SearchBar::SearchBar(const QString &placeholder, int cornerRadius, QWidget *parent)
    : QLineEdit(parent)
    , m_cornerRadius(cornerRadius)
    , m_glass(Image::named(QStringLiteral("搜索放大镜"), QSize(BarGlassSize, BarGlassSize))) {
    setPlaceholderText(placeholder);
    setFont(Fonts::system(14));
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    // Colours and the rounded field in code rather than a style sheet, which the home tab's first frame would
    // parse.
    QPalette colours = palette();
    colours.setColor(QPalette::Base, Qt::transparent);
    colours.setColor(QPalette::Text, QColor(0x333333));
    setPalette(colours);
    // The glass only shows what the field is for: the bar draws it before the text, so a reader meets no control
    // in it, a tap on it is the field's, and it is no stop of Tab.
    setTextMargins(BarGlassLeft + BarGlassSize + 7, 0, 4, 0);
    // The clear button's icon loads the image plugins: it is made once there is something to clear, which a bar
    // that never begins editing (the home tab's) never has.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!text.isEmpty())
            setClearButtonEnabled(true);
    });
    // The return key only puts the keyboard away.
    connect(this, &QLineEdit::returnPressed, this, [this] { clearFocus(); });
}

void SearchBar::paintEvent(QPaintEvent *event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawRoundedRect(rect(), m_cornerRadius, m_cornerRadius);
    painter.end();
    QLineEdit::paintEvent(event);
    QPainter glass(this);
    glass.drawPixmap(BarGlassLeft, (height() - BarGlassSize) / 2, m_glass);
}

void SearchBar::showInBar(NavigationController *navigationController, int x, int width) {
    if (!navigationController)
        return;
    NavigationBar *bar = navigationController->navigationBar();
    setParent(bar);
    setGeometry(x, NavigationBar::StatusBarHeight + (NavigationBar::BarHeight - Height) / 2, width, Height);
    show();
    raise();
}

void SearchBar::removeFromBar() {
    hide();
    setParent(nullptr);
}
