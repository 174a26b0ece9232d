#include "home/search/SearchBar.h"

#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"

#include <QAction>
#include <QMouseEvent>

namespace {
constexpr int Height = 30;
}

SearchBar::SearchBar(const QString &placeholder, int cornerRadius, QWidget *parent)
    : QLineEdit(parent) {
    setPlaceholderText(placeholder);
    setFont(Fonts::system(14));
    setFrame(false);
    setAttribute(Qt::WA_MacShowFocusRect, false);
    setStyleSheet(
        QStringLiteral("QLineEdit { background: white; color: #333333; border-radius: %1px; padding: 0 4px; }")
            .arg(cornerRadius));
    addAction(QIcon(Image::named(QStringLiteral("搜索放大镜"), QSize(14, 14))), QLineEdit::LeadingPosition);
    // The clear button's icon loads the image plugins: it is made once there is something to clear, which a bar
    // that never begins editing (the home tab's) never has.
    connect(this, &QLineEdit::textChanged, this, [this](const QString &text) {
        if (!text.isEmpty())
            setClearButtonEnabled(true);
    });
    // The return key only puts the keyboard away.
    connect(this, &QLineEdit::returnPressed, this, [this] { clearFocus(); });
}

void SearchBar::setBeginsEditing(bool begins) {
    m_beginsEditing = begins;
    setFocusPolicy(begins ? Qt::StrongFocus : Qt::NoFocus);
    setReadOnly(!begins);
}

void SearchBar::mousePressEvent(QMouseEvent *event) {
    if (!m_beginsEditing) {
        event->accept();
        Q_EMIT touched();
        return;
    }
    QLineEdit::mousePressEvent(event);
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
