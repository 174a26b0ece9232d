/*
 * Builds one of two panels on a half-dark sheet the size of the window. The public constructor
 * makes the panel of rows, filled by configWihtDic and placed by layoutRows; initHintSetGesture
 * makes the reminder, whose layout is fixed. showWidSelectBlock stores the block and puts the view
 * on the key window. The buttons of both panels end in btnAction, which reports the tag and
 * disposes of the view, so a view serves for one answer.
 */
#include "core/widgets/MyAlertView.h"

#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "platform/Button.h"
#include "platform/FilledSurface.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/Window.h"

#include <QPainter>

namespace {

constexpr int PanelWidth = 275;
constexpr int RowHeight = 30;
constexpr int RowsTop = 50;
// These strings are the keys of both the label table and the caller's dictionary, so they must
// match letter for letter, "forthValue" included; a key that differs leaves its label blank.
const char *const Keys[5][2] = {{"firstTitle", "firstValue"},
                                {"secondTitle", "secondValue"},
                                {"thirdTitle", "thirdValue"},
                                {"fourthTitle", "forthValue"},
                                {"fifthTitle", "fifthValue"}};

QWidget *roundedPanel(QWidget *parent, const QString &name) {
    auto *panel = new QWidget(parent);
    panel->setObjectName(name);
    panel->setAttribute(Qt::WA_StyledBackground);
    // The selector by object name keeps the white background and round corners to the panel
    // itself; without it the labels and buttons inside would take them on too.
    panel->setStyleSheet(QStringLiteral("#%1 { background: white; border-radius: 5px; }").arg(name));
    return panel;
}

Button *panelButton(QWidget *parent, const QString &title, int tag) {
    auto *button = new Button(title, parent);
    button->setTag(tag);
    button->setFont(Fonts::system(16));
    button->setTitleColor(QColor(0x53a3ed));
    return button;
}

} // namespace

MyAlertView::MyAlertView(QWidget *parent)
    : QWidget(parent) {
    setGeometry(0, 0, Window::Width, Window::Height);
    setAttribute(Qt::WA_TranslucentBackground);
}

MyAlertView::MyAlertView(const QString &title, const QVariantMap &dictionary, QWidget *parent)
    : MyAlertView(parent) {
    m_contentView = roundedPanel(this, QStringLiteral("myAlertRows"));
    m_titleLB = new Label(title, m_contentView);
    m_titleLB->setFont(Fonts::boldSystem(16));
    m_titleLB->setAlignment(Qt::AlignCenter);
    m_titleLB->setGeometry(0, 10, PanelWidth, 30);
    for (const auto &row : Keys) {
        for (int column = 0; column < 2; ++column) {
            auto *label = new Label(m_contentView);
            label->setFont(Fonts::system(14));
            label->setStyleSheet(column == 0 ? QStringLiteral("color: #999999;") : QStringLiteral("color: #333333;"));
            label->setAlignment((column == 0 ? Qt::AlignLeft : Qt::AlignRight) | Qt::AlignVCenter);
            // Stored by key, so that configWihtDic can fill the labels and layoutRows can place
            // them without a member for each.
            m_labels.insert(QLatin1String(row[column]), label);
        }
    }
    m_line = new QWidget(m_contentView);
    FilledSurface::apply(m_line, QColor(0xdedede));
    Button *confirm = panelButton(m_contentView, QStringLiteral("确定"), 0);
    connect(confirm, &Button::clicked, this, [this] { btnAction(0); });
    m_button = confirm;
    // Must come last: it ends in layoutRows, which uses the labels, the line and the button made
    // above.
    configWihtDic(dictionary);
}

// Leaves the label table, the line and the button member empty, so configWihtDic, which needs
// them, is for the panel of rows only. The caller gets a view without a parent and shows it with
// showWidSelectBlock.
MyAlertView *MyAlertView::initHintSetGesture() {
    auto *view = new MyAlertView(nullptr);
    view->m_contentView2 = roundedPanel(view, QStringLiteral("myAlertHint"));
    QWidget *panel = view->m_contentView2;
    panel->setGeometry((Window::Width - PanelWidth) / 2, (Window::Height - 150) / 2, PanelWidth, 150);
    view->m_titleLB = new Label(QStringLiteral("设置手势密码"), panel);
    view->m_titleLB->setFont(Fonts::boldSystem(16));
    view->m_titleLB->setAlignment(Qt::AlignCenter);
    view->m_titleLB->setGeometry(0, 10, PanelWidth, 30);
    auto *hint = new Label(QStringLiteral("为了您的账户安全，建议您设置手势密码"), panel);
    hint->setFont(Fonts::system(14));
    hint->setStyleSheet(QStringLiteral("color: #666666;"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setWordWrap(true);
    hint->setGeometry(15, 45, PanelWidth - 30, 50);
    auto *line = new QWidget(panel);
    FilledSurface::apply(line, QColor(0xdedede));
    line->setGeometry(0, 105, PanelWidth, 1);
    const QStringList titles{QStringLiteral("以后再说"), QStringLiteral("立即设置")};
    for (int tag = 0; tag < 2; ++tag) {
        Button *button = panelButton(panel, titles.at(tag), tag);
        // Whole-number division puts the second button at 275 / 2 = 137 and makes both 137 wide.
        button->setGeometry(tag * PanelWidth / 2, 106, PanelWidth / 2, 44);
        connect(button, &Button::clicked, view, [view, tag] { view->btnAction(tag); });
    }
    // Noted while the reminder is being built, so either answer counts as having seen it.
    MobileSession::shareInstance()->user()->setIstMindedSettingGesturePassword(true);
    return view;
}

void MyAlertView::configWihtDic(const QVariantMap &dictionary) {
    // A key the dictionary lacks gives an empty text, which also clears what an earlier call had
    // set.
    for (auto it = m_labels.cbegin(); it != m_labels.cend(); ++it)
        it.value()->setText(dictionary.value(it.key()).toString());
    // Without a fifth row the panel closes up under the fourth.
    m_separateLineVerticalSpace =
        dictionary.value(QStringLiteral("fifthTitle")).toString().isEmpty() ? FourRowSpace : FiveRowSpace;
    layoutRows();
}

void MyAlertView::layoutRows() {
    for (int row = 0; row < 5; ++row) {
        const int y = RowsTop + row * RowHeight;
        m_labels.value(QLatin1String(Keys[row][0]))->setGeometry(20, y, PanelWidth / 2 - 20, RowHeight);
        m_labels.value(QLatin1String(Keys[row][1]))->setGeometry(PanelWidth / 2, y, PanelWidth / 2 - 20, RowHeight);
    }
    // The space is counted from the end of the fourth row, at 50 + 4 * 30 = 170. Four rows put the
    // line at 177 and make the panel 222 high; five put it at 206, 6 below the fifth row, and make
    // it 251 high.
    const int lineY = RowsTop + 4 * RowHeight + m_separateLineVerticalSpace;
    m_line->setGeometry(0, lineY, PanelWidth, 1);
    m_button->setGeometry(0, lineY + 1, PanelWidth, 44);
    const int height = lineY + 45;
    m_contentView->setGeometry((Window::Width - PanelWidth) / 2, (Window::Height - height) / 2, PanelWidth, height);
}

void MyAlertView::showWidSelectBlock(std::function<void(int)> block) {
    // Stored before the view goes up, so that it is in place for the first press.
    m_alertDidSelectAtIndex = std::move(block);
    if (Window *window = Window::keyWindow())
        window->addOverlay(this);
}

void MyAlertView::btnAction(int tag) {
    // The block runs while the view still exists, so it may read from it.
    if (m_alertDidSelectAtIndex)
        m_alertDidSelectAtIndex(tag);
    hide();
    // The call comes from a signal of a button inside this view, so deletion waits for the event
    // loop; hiding takes the panel away at once.
    deleteLater();
}

void MyAlertView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    // Black at 128 of 255, about half, dims what lies behind; the panel is a child and is painted
    // over it.
    painter.fillRect(rect(), QColor(0, 0, 0, 128));
}
