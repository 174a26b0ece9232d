/*
 * Plays a random user on the app's window. step() draws one action; the action works out what a
 * user could touch at that moment, writes an event to SoakLog and then acts, so that a crash finds
 * its cause already on record. All choices come from the generator handed in, so the seed decides
 * them as long as the app itself behaves alike. Where an action finds nothing to work on, it falls
 * back to a tap or records that nothing happened.
 */
#include "SoakMonkey.h"

#include "SoakLog.h"

#include "account/profile/SignOut.h"
#include "core/app/TabItemView.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/screens/FullScreenViewController.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"
#include "platform/Window.h"
#include "tests/support/Finger.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTest>
#include <QTextEdit>

#include <algorithm>

namespace {

// Accepts null, because there may be no focused widget at all. Anything other than the three Qt
// text inputs counts as not editable.
bool isEditable(const QWidget *widget) {
    if (!widget || !widget->isVisible() || !widget->isEnabled())
        return false;
    if (const auto *line = qobject_cast<const QLineEdit *>(widget))
        return !line->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(widget))
        return !text->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(widget))
        return !plain->isReadOnly();
    return false;
}

// Inserts at the cursor, replacing a selection but keeping the rest of the text. No key events are
// sent, so code that listens for keys sees nothing.
void paste(QWidget *input, const QString &text) {
    if (auto *line = qobject_cast<QLineEdit *>(input))
        line->insert(text);
    else if (auto *edit = qobject_cast<QTextEdit *>(input))
        edit->insertPlainText(text);
    else if (auto *plain = qobject_cast<QPlainTextEdit *>(input))
        plain->insertPlainText(text);
}

// Key by key, each carrying its character, as a keyboard or an input method delivers it.
void typeKeys(QWidget *input, const QString &text) {
    // Goes by whole code points, so a character made of two UTF-16 halves would travel in one key
    // press.
    for (const uint codePoint : text.toUcs4()) {
        const QString character = QString::fromUcs4(reinterpret_cast<const char32_t *>(&codePoint), 1);
        // The key code is left unknown; the inputs take the character from the event's text.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(input, &press);
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, character);
        QApplication::sendEvent(input, &release);
    }
}

} // namespace

// The account is kept for signInOrOut(), which may sign in with it many times in one run.
SoakMonkey::SoakMonkey(Window *window, QRandomGenerator &random, const QVariantMap &account)
    : m_window(window)
    , m_random(random)
    , m_account(account) {}

void SoakMonkey::step() {
    // The deeper the stacks, the likelier a user goes back.
    const int backWeight = 6 + 4 * stackDepth();
    // The fixed actions share 90 rolls: 40 tap, 15 drag, 14 type, 7 switch tab, 10 open, 4 sign in
    // or out. Rolls from 90 up go back. At depth 1 that is 10 in 100, at depth 5 it is 26 in 116.
    // A changed threshold has to keep the 90 in step.
    const int roll = m_random.bounded(90 + backWeight);
    if (roll < 40)
        return tap();
    if (roll < 55)
        return drag();
    if (roll < 69)
        return type();
    if (roll < 76)
        return switchTab();
    if (roll < 86)
        return open();
    if (roll < 90)
        return signInOrOut();
    return back();
}

// Climbs to the topmost presented controller and only then looks into tabs. The result may be a
// navigation controller rather than the screen it shows, and is null when the window has no root.
ViewController *SoakMonkey::front() const {
    ViewController *controller = m_window->rootViewController();
    while (controller && controller->presentedViewController())
        controller = controller->presentedViewController();
    if (auto *tabs = qobject_cast<TabBarController *>(controller))
        controller = tabs->selectedViewController();
    return controller;
}

// The front controller may be the navigation stack itself or a screen inside one. Null when it is
// neither, which callers must check.
NavigationController *SoakMonkey::frontNavigation() const {
    ViewController *controller = front();
    if (auto *navigation = qobject_cast<NavigationController *>(controller))
        return navigation;
    return controller ? controller->navigationController() : nullptr;
}

// Counts the screens a user would have to go back through. A tab shell whose selected tab holds
// three screens, with a presented stack of two on top, gives 3 + 2 = 5. The stacks of the other
// tabs are left out.
int SoakMonkey::stackDepth() const {
    int depth = 0;
    for (ViewController *controller = m_window->rootViewController(); controller;
         controller = controller->presentedViewController()) {
        ++depth;
        if (auto *tabs = qobject_cast<TabBarController *>(controller)) {
            if (auto *navigation = qobject_cast<NavigationController *>(tabs->selectedViewController()))
                depth += int(navigation->viewControllers().size()) - 1;
        } else if (auto *navigation = qobject_cast<NavigationController *>(controller)) {
            depth += int(navigation->viewControllers().size()) - 1;
        }
    }
    return depth;
}

// Callers take the surface once and use it for the size, the hit test and the touch alike, since
// their coordinates are relative to it. The popup is asked for first, because one opened from a
// dialog lies above it.
QWidget *SoakMonkey::surface() const {
    // A modal dialog or a popup takes every touch until it closes.
    if (QWidget *popup = QApplication::activePopupWidget())
        return popup;
    if (QWidget *modal = QApplication::activeModalWidget())
        return modal;
    return m_window;
}

// A class without its own Q_OBJECT shows up under its nearest base's name.
QString SoakMonkey::nameOf(const QWidget *widget) {
    return QString::fromLatin1(widget->metaObject()->className());
}

void SoakMonkey::tap() {
    QWidget *root = surface();
    // bounded() excludes its upper limit, so the point lies inside the surface.
    const QPoint at(m_random.bounded(root->width()), m_random.bounded(root->height()));
    // Looked up and named before the tap, which may delete the widget it hits.
    QWidget *target = Finger::under(root, at);
    SoakLog::record(QStringLiteral("tap (%1, %2) on %3").arg(at.x()).arg(at.y()).arg(nameOf(target)));
    Finger::tap(root, at);
}

void SoakMonkey::drag() {
    QWidget *root = surface();
    const QPoint from(m_random.bounded(root->width()), m_random.bounded(root->height()));
    const QPoint to(m_random.bounded(root->width()), m_random.bounded(root->height()));
    // Between 2 and 13 steps, so both quick flicks and slower drags occur.
    const int steps = m_random.bounded(2, 14);
    SoakLog::record(QStringLiteral("drag (%1, %2) to (%3, %4) in %5 steps")
                        .arg(from.x())
                        .arg(from.y())
                        .arg(to.x())
                        .arg(to.y())
                        .arg(steps));
    Finger::drag(root, from, to, steps);
}

QString SoakMonkey::randomText() {
    // Amounts with too many decimals or a minus sign, mixed scripts, emoji, control characters and
    // format marks. Adding a sample changes what an existing seed leads to.
    static const QStringList samples = {
        QStringLiteral("0"),
        QStringLiteral("1000"),
        QStringLiteral("12.345"),
        QStringLiteral("0.01"),
        QStringLiteral("99999999"),
        QStringLiteral("-5"),
        QStringLiteral("abc Def"),
        QStringLiteral("x@y.cn"),
        QStringLiteral("13800138000"),
        QStringLiteral("稳健增长基金"),
        QStringLiteral("定投收益怎么算？"),
        QStringLiteral("😀📈🚀"),
        QStringLiteral("\t\b\x01\r\n"),
        QStringLiteral("' OR 1=1 --"),
        QStringLiteral("%s%n{}"),
    };
    if (m_random.bounded(8) == 0) {
        // A 5,000-character paste of mixed scripts.
        const QString unit = QStringLiteral("基金a1😀");
        // The unit is six UTF-16 units long, the emoji taking two. 834 repeats make 5004, and the
        // cut to 5000 falls after 基金, so it splits no emoji.
        QString text;
        while (text.size() < 5000)
            text += unit;
        return text.left(5000);
    }
    return samples.at(m_random.bounded(int(samples.size())));
}

void SoakMonkey::type() {
    QWidget *root = surface();
    QWidget *input = QApplication::focusWidget();
    // Typing goes on in the focused input as a user's would, unless it cannot be edited or lies
    // behind the dialog or popup on top. Then a random editable input of the surface takes the
    // focus, and without one the step becomes a tap.
    if (!isEditable(input) || !root->isAncestorOf(input)) {
        QList<QWidget *> inputs;
        for (QWidget *widget : root->findChildren<QWidget *>()) {
            if (isEditable(widget))
                inputs.append(widget);
        }
        if (inputs.isEmpty()) {
            tap();
            return;
        }
        input = inputs.at(m_random.bounded(int(inputs.size())));
        input->setFocus();
    }
    const QString text = randomText();
    const bool returnAfter = m_random.bounded(4) == 0;
    SoakLog::record(QStringLiteral("type %1 characters into %2%3")
                        .arg(text.size())
                        .arg(nameOf(input), returnAfter ? QStringLiteral(", then return") : QString()));
    // Long texts and control characters arrive as a paste: keys cannot carry them.
    const bool typeable =
        text.size() <= 20 && std::all_of(text.cbegin(), text.cend(), [](QChar c) { return c.isPrint(); });
    // The print test looks at each UTF-16 unit, and the halves of an emoji fail it, so emoji are
    // pasted as well.
    if (typeable)
        typeKeys(input, text);
    else
        paste(input, text);
    if (returnAfter)
        QTest::keyClick(input, Qt::Key_Return);
}

// Undoes one layer per call, the uppermost first: a dialog or popup gets Escape, then a stack
// loses its top screen, then a presented controller is dismissed. A presented stack of two screens
// therefore takes two calls to go.
void SoakMonkey::back() {
    if (QWidget *root = surface(); root != m_window) {
        SoakLog::record(QStringLiteral("escape from ") + nameOf(root));
        QTest::keyClick(root, Qt::Key_Escape);
        return;
    }
    NavigationController *navigation = frontNavigation();
    // The last screen of a stack is not popped; at that point only dismissing the whole controller
    // is left.
    if (navigation && navigation->viewControllers().size() > 1) {
        SoakLog::record(QStringLiteral("back from ") + nameOf(navigation->topViewController()));
        navigation->popViewController(true);
        return;
    }
    ViewController *controller = front();
    if (controller && controller->presentingViewController()) {
        SoakLog::record(QStringLiteral("dismiss ") + nameOf(controller));
        controller->dismissViewController(true);
        return;
    }
    SoakLog::record(QStringLiteral("back at the root"));
}

void SoakMonkey::switchTab() {
    auto *shell = qobject_cast<ZOVTabBarViewController *>(m_window->rootViewController());
    // Tabs can be reached only when nothing lies over the shell: no dialog, no popup, no presented
    // controller.
    if (surface() != m_window || !shell || shell->tabBarItemViewArr().isEmpty() || shell->presentedViewController()) {
        tap();
        return;
    }
    const int index = m_random.bounded(int(shell->tabBarItemViewArr().size()));
    TabItemView *item = shell->tabBarItemViewArr().at(index);
    // A hidden item still has a position, and a tap there would land on whatever else occupies it.
    if (!item->isVisible()) {
        SoakLog::record(QStringLiteral("tab %1 hidden").arg(index));
        return;
    }
    SoakLog::record(QStringLiteral("tab %1").arg(index));
    // The tap goes to the window at the item's centre, as a finger's would, rather than to the
    // item directly.
    Finger::tap(m_window, item->mapTo(m_window, item->rect().center()));
}

// Opens any registered screen out of its usual context, so screens must cope with being handed the
// wrong data or none.
void SoakMonkey::open() {
    const QStringList names = ScreenRegistry::shared()->classNames();
    NavigationController *navigation = frontNavigation();
    if (names.isEmpty() || !navigation || surface() != m_window) {
        tap();
        return;
    }
    const QString name = names.at(m_random.bounded(int(names.size())));
    // The bound matches the six maps below and must grow with them. Zero is the empty one. The
    // number is recorded even for a screen that cannot take a map.
    const int handOver = m_random.bounded(6);
    SoakLog::record(QStringLiteral("open %1 with hand-over %2").arg(name).arg(handOver));
    ViewController *screen = ScreenRegistry::shared()->create(name);
    // Set before the push, so the screen has its data when it appears. A map repeats one value
    // under several spellings of a key, since screens differ in which they read.
    if (auto *full = qobject_cast<FullScreenViewController *>(screen)) {
        // What screens are usually handed: a fund, a programme, a user, an order, an address.
        static const QList<QVariantMap> handOvers = {
            {},
            {{QStringLiteral("fundcode"), QStringLiteral("000001")},
             {QStringLiteral("code"), QStringLiteral("000001")},
             {QStringLiteral("fund_code"), QStringLiteral("000001")},
             {QStringLiteral("name"), QStringLiteral("稳健增长")}},
            {{QStringLiteral("id"), QStringLiteral("1")},
             {QStringLiteral("programId"), QStringLiteral("1")},
             {QStringLiteral("type"), QStringLiteral("1")}},
            {{QStringLiteral("userId"), QStringLiteral("20001")}, {QStringLiteral("uid"), QStringLiteral("20002")}},
            {{QStringLiteral("orderId"), QStringLiteral("1")},
             {QStringLiteral("order_id"), QStringLiteral("1")},
             {QStringLiteral("step"), QStringLiteral("1")}},
            {{QStringLiteral("url"), QStringLiteral("/article/detail.html")},
             {QStringLiteral("title"), QStringLiteral("文章")}},
        };
        full->setPassDic(handOvers.at(handOver));
    }
    navigation->pushViewController(screen, true);
}

void SoakMonkey::signInOrOut() {
    MobileSession *session = MobileSession::shareInstance();
    if (session->isLogin()) {
        SoakLog::record(QStringLiteral("sign out"));
        // As the app signs out: the session's requests still out are cut off where they stand.
        SignOut::run();
        return;
    }
    SoakLog::record(QStringLiteral("sign in"));
    // Signs in without the login screen. The user is filled in before the session is marked as
    // signed in, so code reacting to that mark finds the account in place.
    User::shareInstance()->decode(m_account);
    session->setIsLogin(true);
    session->save();
}
