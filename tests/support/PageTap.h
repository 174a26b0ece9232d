#pragma once

#include "platform/WebView.h"
#include "tests/support/EventLoopWait.h"

#include <QPointF>
#include <QTest>

#include <memory>
#include <optional>

// A finger's tap on an element of a web page, found by its id: the engine lets a page leave for an app scheme, or
// a frame send the top page away, only after a user's gesture. The engine drops input it gets before the page can
// take it, so the pointer is moved over the page, which does nothing, until the page has seen it move, and only then
// the element is tapped, once. False when the page never saw the pointer or the tap.
namespace PageTap {

// Runs `script` and waits for its answer; null when none came. A late answer writes to shared state, never to a
// gone frame.
inline QVariant evaluated(WebView *view, const QString &script) {
    const auto answer = std::make_shared<std::optional<QVariant>>();
    view->evaluateJavaScript(script, [answer](const QVariant &value) { *answer = value; });
    return waitUntil([&answer] { return answer->has_value(); }) ? **answer : QVariant();
}

// Asks `script` of the page again each time it has answered, `before` done before each ask, until it answers true.
inline bool answersTrue(WebView *view, const QString &script, const std::function<void()> &before) {
    struct Asking {
        bool waiting = false;
        bool yes = false;
    };
    const auto asking = std::make_shared<Asking>();
    return waitUntil([&] {
        if (!asking->waiting && !asking->yes) {
            asking->waiting = true;
            before();
            view->evaluateJavaScript(script, [asking](const QVariant &value) {
                asking->waiting = false;
                asking->yes = value.toBool();
            });
        }
        return asking->yes;
    });
}

inline bool tap(WebView *view, const QString &id) {
    // The element's centre, and a corner of the page outside any frame, whose moves reach the page's own document.
    const QVariantList xy =
        evaluated(view, QStringLiteral(
                            "(function(){var r=document.getElementById('%1').getBoundingClientRect();"
                            "window.taps=0;window.moves=0;"
                            "document.addEventListener('click',function(){window.taps++;},true);"
                            "document.addEventListener('mousemove',function(){window.moves++;},true);"
                            "var x=r.left + r.width / 2, y=r.top + r.height / 2, w=innerWidth - 2, h=innerHeight - 2;"
                            "var corners=[[w,h],[0,h],[w,0],[0,0]].filter(function(p){"
                            "var e=document.elementFromPoint(p[0],p[1]);return e && e.tagName !== 'IFRAME';});"
                            "var probe=corners.length ? corners[0] : [x,y];"
                            "return [x, y, probe[0], probe[1]];})()")
                            .arg(id))
            .toList();
    QWidget *target = view->engineView()->focusProxy();
    if (xy.size() != 4 || !target)
        return false;
    const QPoint centre = QPointF(xy.at(0).toDouble(), xy.at(1).toDouble()).toPoint();
    const QPoint probe = QPointF(xy.at(2).toDouble(), xy.at(3).toDouble()).toPoint();
    // Each move a pixel off the last, so none is taken for the one before.
    int moves = 0;
    if (!answersTrue(view, QStringLiteral("window.moves > 0"),
                     [&] { QTest::mouseMove(target, probe + QPoint(++moves % 2, 0)); }))
        return false;
    QTest::mouseClick(target, Qt::LeftButton, {}, centre);
    // Seen once the page counted the click, a frame tapped took the focus, or the tap sent the page away.
    return answersTrue(view,
                       QStringLiteral("window.taps === undefined || window.taps > 0 || "
                                      "document.activeElement === document.getElementById('%1')")
                           .arg(id),
                       [] {});
}

} // namespace PageTap
