/*
 * Builds the addresses of the site's pages and decides whether an address or path belongs to the
 * site. The base path is read from the configuration on every call and the credentials from the
 * current session, so nothing here goes stale when either changes. withCredentials() refreshes
 * values already in an address, while feedPage() and messagePage() put them in from the start.
 */
#include "core/web/WebAddress.h"

#include "core/net/Config.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"

#include <QRegularExpression>

namespace {

QUrl siteBase() {
    return QUrl(Config::shareInstance()->webBasePath());
}

} // namespace

QString WebAddress::siteHost() {
    return siteBase().host().toLower();
}

bool WebAddress::isSitePage(const QUrl &page) {
    const QUrl base = siteBase();
    if (!page.isValid() || !base.isValid())
        return false;
    const QString scheme = page.scheme().toLower();
    // Plain http is accepted only in development, and the comparison below still requires the
    // scheme of the configured base.
    if (Config::shareInstance()->workModel() != Config::Development && scheme != QLatin1String("https"))
        return false;
    const int defaultPort = scheme == QLatin1String("https") ? 443 : 80;
    return scheme == base.scheme().toLower() && page.host().compare(base.host(), Qt::CaseInsensitive) == 0 &&
           page.port(defaultPort) == base.port(defaultPort);
}

QString WebAddress::sitePage(const QString &path, const Query &query) {
    QString address = Config::shareInstance()->webBasePath() + QLatin1Char('/') + path;
    QChar separator = QLatin1Char('?');
    for (const auto &[key, value] : query) {
        // Only the value is encoded; the key goes in as it stands and must need no encoding.
        address += separator + key + QLatin1Char('=') + Utils::URLEncodedString(value);
        separator = QLatin1Char('&');
    }
    return address;
}

WebAddress::Query WebAddress::credentials() {
    const User *user = MobileSession::shareInstance()->user();
    return {{QStringLiteral("userId"), user->userId}, {QStringLiteral("userAuthStr"), user->userAuthStr}};
}

QString WebAddress::whatToBuyPage() {
    return Config::shareInstance()->webBasePath() + QStringLiteral("/Recommend/index");
}

QString WebAddress::agreementPage() {
    return Config::shareInstance()->webBasePath() + QStringLiteral("/Wx/Agreement");
}

QString WebAddress::authenticationAgreementPage() {
    return Config::shareInstance()->webBasePath() + QStringLiteral("/wx/ymagreement");
}

QString WebAddress::feedPage(const QString &feedId, const Query &more) {
    return sitePage(QStringLiteral("/dynamic/index"), Query{{QStringLiteral("feedId"), feedId}} + more + credentials());
}

QString WebAddress::messagePage() {
    const User *user = MobileSession::shareInstance()->user();
    // The site's message page takes its credentials after a doubled "&".
    return sitePage(QStringLiteral("message/index"), {{QStringLiteral("userId"), user->userId}}) +
           QStringLiteral("&&userAuthStr=") + Utils::URLEncodedString(user->userAuthStr);
}

namespace {

// Group one keeps the "?" or "&" with the key, and the value runs up to the next "&" or "#". The
// leading separator stops a longer key that merely ends in this one from matching.
QRegularExpression credentialPattern(const QString &key) {
    return QRegularExpression(QStringLiteral("([?&]%1=)[^&#]*").arg(key));
}

} // namespace

// Only "userAuthStr" is looked for, so an address with just a "userId" does not count.
bool WebAddress::hasCredentials(const QString &address) {
    return address.contains(credentialPattern(QStringLiteral("userAuthStr")));
}

// Values are replaced where their key already stands. A key that is missing is not added.
QString WebAddress::withCredentials(QString address) {
    for (const auto &[key, value] : credentials())
        address.replace(credentialPattern(key), QStringLiteral("\\1") + Utils::URLEncodedString(value));
    return address;
}

QString WebAddress::withSourceMarker(const QString &address) {
    if (!address.contains(QLatin1Char('?')))
        return address + QStringLiteral("?src=ios");
    if (!address.contains(QLatin1String("src=ios")))
        return address + QStringLiteral("&src=ios");
    return address;
}

bool WebAddress::isSitePath(const QString &path) {
    static const QRegularExpression scheme(QStringLiteral("^\\s*[A-Za-z][A-Za-z0-9+.-]*:"));
    static const QRegularExpression queryOrFragment(QStringLiteral("[?#]"));
    // Decoded once as well, since the engine reads "%2e%2e" as "..".
    const QString decoded = Utils::URLDecodedString(path);
    // Both forms must pass: "%2e%2e/x" looks harmless as written but decodes to "../x", which is
    // refused.
    for (const QString &text : {path, decoded}) {
        // Without a query or fragment indexOf() gives -1, and left(-1) keeps the whole text. What
        // follows "?" or "#" is not checked, so a query may contain "//".
        const QString pathPart = text.left(text.indexOf(queryOrFragment));
        // Only a whole segment of ".." is refused; a name such as "a..b" passes. An empty path, or
        // one that is only a query, is refused too.
        if (pathPart.isEmpty() || scheme.match(pathPart).hasMatch() || pathPart.contains(QLatin1String("//")) ||
            pathPart.contains(QLatin1Char('\\')) || pathPart.split(QLatin1Char('/')).contains(QStringLiteral("..")))
            return false;
    }
    return true;
}
