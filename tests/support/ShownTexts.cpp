/*
 * Reads the texts a window shows by walking its labels, buttons and marquees once, in the
 * constructor, and leaving out those that are hidden, clipped away, parked outside a parent,
 * covered by an error view or part of a toast. Each text kept goes into a list and into a hash
 * keyed by its place, a path from the window down. The string checks depend on their argument
 * alone, while the geometry helpers need a widget that lies inside the window passed with it.
 */
#include "tests/support/ShownTexts.h"

#include "core/screens/NetworkErrorView.h"
#include "platform/MarqueeLabel.h"
#include "platform/Toast.h"

#include <QAbstractButton>
#include <QLabel>
#include <QRegularExpression>
#include <QTextDocument>

namespace {

// Widgets that stand in front of a screen's content: what lies under them does not show.
QList<const QWidget *> coveringViews(const QWidget *window) {
    QList<const QWidget *> views;
    const auto errorViews = window->findChildren<NetworkErrorView *>();
    for (const NetworkErrorView *view : errorViews) {
        if (view->isVisibleTo(window))
            views << view;
    }
    return views;
}

// Judges by the centre of the visible part alone, so a widget partly under a cover counts as
// covered only when that point is. The cover and its own children are passed over, or an error
// view would hide its own message.
bool isCovered(const QWidget *widget, const QWidget *window, const QList<const QWidget *> &covers) {
    const QRect shown = ShownTexts::visibleRect(widget, window);
    for (const QWidget *cover : covers) {
        if (cover == widget || cover->isAncestorOf(widget))
            continue;
        // Only what lies in the cover's own screen is under it.
        const QWidget *screen = cover->parentWidget();
        if (screen && !screen->isAncestorOf(widget))
            continue;
        const QRect covered(cover->mapTo(window, QPoint(0, 0)), cover->size());
        if (covered.contains(shown.center()))
            return true;
    }
    return false;
}

QString textOf(const QWidget *widget) {
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        return button->text();
    if (auto *marquee = qobject_cast<const MarqueeLabel *>(widget))
        return marquee->message();
    return ShownTexts::displayedText(widget);
}

} // namespace

ShownTexts::ShownTexts(QWidget *window, QWidget *scope) {
    const QList<const QWidget *> covers = coveringViews(window);
    const auto widgets = window->findChildren<QWidget *>();
    for (QWidget *widget : widgets) {
        if (!qobject_cast<QLabel *>(widget) && !qobject_cast<QAbstractButton *>(widget) &&
            !qobject_cast<MarqueeLabel *>(widget))
            continue;
        if (!isShown(widget, window) || isCovered(widget, window, covers))
            continue;
        bool inToast = false;
        // The walk starts at the widget itself, so a label at any depth inside a toast is left
        // out.
        for (const QWidget *w = widget; w && !inToast; w = w->parentWidget())
            inToast = qobject_cast<const Toast *>(w);
        if (inToast)
            continue;
        const QString text = textOf(widget).trimmed();
        const Item item{placeOf(widget, window), text, widget};
        m_items << item;
        m_byPlace.insert(item.place, item.text);
        // Empty texts stay among the items but are not counted, and the scope widget itself never
        // counts, as isAncestorOf is false for the widget it is called on.
        if (!text.isEmpty() && scope && scope->isAncestorOf(widget))
            ++m_contentCount;
    }
}

QStringList ShownTexts::madeUpParts(const QString &text) {
    static const QList<QRegularExpression> patterns{
        // A zero amount, rate or net value: "0.00", "0.0000", "+0.00%".
        QRegularExpression(QStringLiteral("(?<![\\d.])[+-]?0\\.0{2,4}(?!\\d)")),
        // Brackets around nothing, or around a row of dashes: "()", "(-----)".
        QRegularExpression(QStringLiteral("[(（]\\s*[)）]|[(（]\\s*-{3,}\\s*[)）]")),
        // The clock's zero shown as a date, in the device's time zone or any other.
        QRegularExpression(QStringLiteral("01-01 0\\d:00|1970")),
        // A unit of money or shares with no amount before it: "最多可转入元", "份额份(".
        QRegularExpression(QStringLiteral("(?<![\\d.\\-\\s万亿千百每/(（])[元份](?=$|[\\s,，。;；:：)）(（\\-])")),
    };
    // Parts come out pattern by pattern, not in text order. "+0.00%" yields "+0.00", while "10.00"
    // yields nothing because a digit stands before its last whole zero, and "0.001" nothing
    // because a digit follows the zeros.
    QStringList parts;
    for (const QRegularExpression &pattern : patterns) {
        for (const QRegularExpressionMatch &match : pattern.globalMatch(text))
            parts << match.captured();
    }
    return parts;
}

// One digit anywhere rules the text out: "--%" is unknown, "-- 3" is not.
bool ShownTexts::isUnknown(const QString &text) {
    static const QRegularExpression digit(QStringLiteral("\\d"));
    return text.contains(QStringLiteral("--")) && !digit.match(text).hasMatch();
}

// A tag needs its closing bracket and an escape its semicolon, so "a < b" and "A&B" pass as plain
// text.
bool ShownTexts::showsMarkup(const QString &text) {
    static const QRegularExpression markup(
        QStringLiteral("<\\s*/?\\s*[a-z][a-z0-9]*(\\s[^<>]*)?/?>|&(nbsp|lt|gt|amp|quot|apos|#\\d+|#x[0-9a-f]+);"),
        QRegularExpression::CaseInsensitiveOption);
    return markup.match(text).hasMatch();
}

bool ShownTexts::isMoneyAction(const QString &text) {
    static const QStringList verbs{QStringLiteral("买入"), QStringLiteral("卖出"), QStringLiteral("购买"),
                                   QStringLiteral("申购"), QStringLiteral("赎回"), QStringLiteral("转入"),
                                   QStringLiteral("转出"), QStringLiteral("充值"), QStringLiteral("提现"),
                                   QStringLiteral("跟买"), QStringLiteral("支付"), QStringLiteral("撤销"),
                                   QStringLiteral("撤单")};
    for (const QString &verb : verbs) {
        if (text.contains(verb))
            return true;
    }
    return false;
}

QString ShownTexts::displayedText(const QWidget *widget) {
    auto *label = qobject_cast<const QLabel *>(widget);
    if (!label)
        return {};
    // With AutoText a QLabel decides by mightBeRichText too, so the same test tells which way the
    // label draws its text.
    const bool rich = label->textFormat() == Qt::RichText ||
                      (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
    if (!rich)
        return label->text();
    QTextDocument document;
    document.setHtml(label->text());
    return document.toPlainText();
}

bool ShownTexts::isShown(const QWidget *widget, const QWidget *window) {
    // isVisibleTo asks whether the widget would show if the window did, so a window not yet on
    // screen can be read as well.
    return widget->isVisibleTo(window) && !isParked(widget, window) && !visibleRect(widget, window).isEmpty();
}

bool ShownTexts::isParked(const QWidget *widget, const QWidget *window) {
    for (const QWidget *w = widget; w && w != window && w->parentWidget(); w = w->parentWidget()) {
        // Geometry is in the parent's coordinates: in a pager 400 wide, a page at x = 400 lies
        // just outside and counts as parked.
        if (!w->geometry().intersects(w->parentWidget()->rect()))
            return true;
    }
    return false;
}

QRect ShownTexts::visibleRect(const QWidget *widget, const QWidget *window) {
    QRect rect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    // Every rectangle is mapped to the window before clipping. An empty result means that no part
    // shows.
    for (const QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget())
        rect &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
    return rect & window->rect();
}

QString ShownTexts::placeOf(const QWidget *widget, const QWidget *window) {
    QStringList steps;
    for (const QWidget *w = widget; w && w != window; w = w->parentWidget()) {
        const char *className = w->metaObject()->className();
        int rank = 0;
        if (const QWidget *parent = w->parentWidget()) {
            for (const QObject *sibling : parent->children()) {
                if (sibling == w)
                    break;
                auto *other = qobject_cast<const QWidget *>(sibling);
                // Hidden siblings do not count, so one that appears only sometimes leaves the
                // places of the others alone while hidden. The order is that of children(), which
                // raise() and lower() change.
                if (other && other->isVisibleTo(window) && qstrcmp(other->metaObject()->className(), className) == 0)
                    ++rank;
            }
        }
        QString step = QString::fromLatin1(className);
        if (!w->objectName().isEmpty())
            step += u'#' + w->objectName();
        // The walk climbs, so steps are prepended to read downwards, as in
        // "QWidget[0]/QLabel#price[1]" for the second shown label.
        steps.prepend(step + QStringLiteral("[%1]").arg(rank));
    }
    return steps.join(u'/');
}
