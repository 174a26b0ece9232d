#pragma once

#include "platform/WebView.h"
#include "tests/support/EventLoopWait.h"

#include <QElapsedTimer>
#include <QPointF>
#include <QTest>

#include <memory>
#include <optional>

// A finger's tap on an element of a web page, found by its id: the engine lets a page leave for an app scheme, or
// a frame send the top page away, only after a user's gesture. On a loaded machine the engine may drop a click it
// gets too early; a tap the page never saw is made again, up to three times. False when the page never saw one.
namespace PageTap {

// Runs `script` and waits for its answer; null when none came. A late answer writes to shared state, never to a
// gone frame.
inline QVariant evaluated(WebView *view, const QString &script) {
    const auto answer = std::make_shared<std::optional<QVariant>>();
    view->evaluateJavaScript(script, [answer](const QVariant &value) { *answer = value; });
    return waitUntil([&answer] { return answer->has_value(); }) ? **answer : QVariant();
}

// Whether the page saw a click within three seconds: it counted one, a frame tapped took the focus, or the tap
// sent the page away. The page is asked again as soon as it has answered.
inline bool sawTap(WebView *view, const QString &id) {
    const QString seen = QStringLiteral("window.taps === undefined || window.taps > 0 || "
                                        "document.activeElement === document.getElementById('%1')")
                             .arg(id);
    struct Asking {
        bool waiting = false;
        bool saw = false;
    };
    const auto asking = std::make_shared<Asking>();
    QElapsedTimer waited;
    waited.start();
    const bool ended = waitUntil([&] {
        if (!asking->waiting && !asking->saw) {
            asking->waiting = true;
            view->evaluateJavaScript(seen, [asking](const QVariant &value) {
                asking->waiting = false;
                asking->saw = value.toBool();
            });
        }
        return asking->saw || waited.elapsed() >= 3000;
    });
    return ended && asking->saw;
}

inline bool tap(WebView *view, const QString &id) {
    const QVariantList xy =
        evaluated(view, QStringLiteral("(function(){var r=document.getElementById('%1').getBoundingClientRect();"
                                       "window.taps=0;document.addEventListener('click',function(){window.taps++;},"
                                       "true);return [r.left + r.width / 2, r.top + r.height / 2];})()")
                            .arg(id))
            .toList();
    QWidget *target = view->engineView()->focusProxy();
    if (xy.size() != 2 || !target)
        return false;
    const QPoint centre = QPointF(xy.at(0).toDouble(), xy.at(1).toDouble()).toPoint();
    for (int attempt = 0; attempt < 3; ++attempt) {
        QTest::mouseClick(target, Qt::LeftButton, {}, centre);
        if (sawTap(view, id))
            return true;
    }
    return false;
}

} // namespace PageTap
