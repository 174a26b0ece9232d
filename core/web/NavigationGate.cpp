#include "core/web/NavigationGate.h"

#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/web/WebAddress.h"

#include <QUrlQuery>

using Kind = WebView::Navigation::Kind;

bool NavigationGate::mayCall(const WebView::Navigation &navigation) {
    // The initiator, not the page: a frame of another site can send the top page somewhere too.
    return navigation.isMainFrame && navigation.kind != Kind::Redirect && WebAddress::isSitePage(navigation.page) &&
           WebAddress::isSitePage(navigation.initiator);
}

bool NavigationGate::leavesSite(const WebView::Navigation &navigation) {
    const QString scheme = navigation.url.scheme().toLower();
    if (!navigation.isMainFrame || (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
        return false;
    // The app's own loads, and going back to or reloading one of them, stay in the app.
    if (navigation.kind == Kind::Typed || navigation.kind == Kind::Reload || navigation.kind == Kind::BackForward)
        return false;
    return !WebAddress::isSitePage(navigation.url);
}

QUrl NavigationGate::withoutCredentials(const QUrl &url) {
    const QString authStr = MobileSession::shareInstance()->user()->userAuthStr;
    QUrlQuery kept;
    for (const auto &[key, value] : QUrlQuery(url).queryItems()) {
        const bool credential = key.compare(QLatin1String("userId"), Qt::CaseInsensitive) == 0 ||
                                key.compare(QLatin1String("userAuthStr"), Qt::CaseInsensitive) == 0 ||
                                (!authStr.isEmpty() && QUrl::fromPercentEncoding(value.toUtf8()).contains(authStr));
        if (!credential)
            kept.addQueryItem(key, value);
    }
    QUrl cleaned = url;
    cleaned.setUserInfo(QString());
    cleaned.setQuery(kept.isEmpty() ? QString() : kept.query(QUrl::FullyEncoded));
    return cleaned;
}
