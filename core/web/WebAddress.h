#pragma once

#include <QList>
#include <QString>
#include <QUrl>

#include <utility>

// Addresses of the maker's mobile web site, as configured for the current work mode.
class WebAddress {
public:
    using Query = QList<std::pair<QString, QString>>;

    WebAddress() = delete;

    // The site's host, lower case; the host a bridge address names must be this one.
    static QString siteHost();
    // True when `page` is on the configured site: same scheme, host and port, and https in production and
    // pre-release. Only such pages may call the app.
    static bool isSitePage(const QUrl &page);

    // "<web base path>/<path>" followed by the query, every value percent-encoded. A path beginning with "/"
    // gives a double slash after the base path, as the site's own links have it.
    static QString sitePage(const QString &path, const Query &query = {});
    // The signed-in user's "userId" and "userAuthStr", for pages of the site only.
    static Query credentials();

    // The what-to-buy page.
    static QString whatToBuyPage();
    // The usage agreement.
    static QString agreementPage();
    // The authentication agreement of the real-name form.
    static QString authenticationAgreementPage();
    // A post's page as the signed-in user sees it: the post's id, then `more`, then the credentials.
    static QString feedPage(const QString &feedId, const Query &more = {});
    // The signed-in user's messages.
    static QString messagePage();
    // Whether the address carries credentials, and the address with those of the user signed in now.
    static bool hasCredentials(const QString &address);
    static QString withCredentials(QString address);

    // Appends "?src=ios", or "&src=ios" when the address has a query, unless the marker is already there.
    static QString withSourceMarker(const QString &address);

    // A path on the site as a page may hand it over: no scheme, no "//", no ".." segment, no backslash.
    static bool isSitePath(const QString &path);
};
