#include "core/net/Communication.h"

#include "core/net/Config.h"
#include "platform/HttpClient.h"
#include "platform/Reachability.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

// Calls that change the server's state, money or not, whatever method a screen names: each is sent once, as a POST
// the HTTP layer never sends a second time, and none touches the cache.
const QSet<QString> StateChangingPaths{"account/bandcard",
                                       "account/changenick",
                                       "account/changepwd",
                                       "account/changesex",
                                       "account/changesign",
                                       "account/changetradepwd",
                                       "account/confirminvitecode",
                                       "account/feedback",
                                       "account/forgetpwd",
                                       "account/forgettradepwd",
                                       "account/getcodeforforget",
                                       "account/getcodeforregister",
                                       "account/login",
                                       "account/loginwx",
                                       "account/preparebandcard",
                                       "account/register",
                                       "account/uploadimage",
                                       "account/wxregisterstep2",
                                       "account/wxregisterstep3",
                                       "comment/add",
                                       "comment/addpraise",
                                       "comment/delpraise",
                                       "feed/comment",
                                       "feed/delfeed",
                                       "feed/delpraise",
                                       "feed/praisefeed",
                                       "feed/publish",
                                       "feed/report",
                                       "fundinfo/buyfundgroup",
                                       "fundinfo/redemptionfund",
                                       "fundinfo/userbuyfund",
                                       "money/recharge",
                                       "money/withdraw",
                                       "optional/addoptional",
                                       "optional/deloptional",
                                       "optional/editoptional",
                                       "programme/orderreducemessage",
                                       "programme/payprogrammefund",
                                       "programme/userbuyprogramme",
                                       "relate/follow",
                                       "relate/follows",
                                       "relate/unfollow",
                                       "simulation/redemptionfund",
                                       "simulation/userbuyfund",
                                       "userassets/cancel",
                                       "userassets/fraction",
                                       "userassets/postredemptionorderfund",
                                       "userassets/updateorder",
                                       "userqa/answer",
                                       "userqa/del",
                                       "userqa/question"};

// The only GETs whose replies are kept in the cache and delivered from it: the catalogue every user sees alike (funds,
// programmes, articles, search, the home page), nothing of a user's own. A path not listed here is never cached.
const QSet<QString> CacheablePaths{"account/normalquestion",
                                   "article/index",
                                   "bank/getallbanklist",
                                   "fund/fundfilter",
                                   "fund/getfundbasic",
                                   "fund/getfundinfo",
                                   "fund/gethisdata",
                                   "fund/gethisnet",
                                   "fund/getmanagerlist",
                                   "fund/getmoneyfundinfo",
                                   "fund/getportfolio",
                                   "fund/getsevenhisinfo",
                                   "fund/gettags",
                                   "fund/getvalue",
                                   "fundinfo/fundlist",
                                   "fundinfo/index",
                                   "home/index",
                                   "index/index",
                                   "programme/getprogramme",
                                   "programme/getprogrammelist",
                                   "programme/programmeprofit",
                                   "search/fund",
                                   "search/gettag",
                                   "search/index"};

// The server reads paths without regard to case or leading slashes.
QString pathKey(const QString &path) {
    qsizetype start = 0;
    while (start < path.size() && path.at(start) == u'/')
        ++start;
    return path.mid(start).toLower();
}

} // namespace

Communication *Communication::shareInstance() {
    static Communication communication;
    return &communication;
}

Communication::Communication()
    : m_config(Config::shareInstance())
    , m_hostName(m_config->hostName()) {
    // A reply does not depend on the session's secret, so cached replies are kept under addresses without it.
    HttpClient::shared()->setSecretQueryItems({QStringLiteral("userAuthStr")});
}

bool Communication::isStateChanging(const QString &path) {
    return StateChangingPaths.contains(pathKey(path));
}

bool Communication::isCacheable(const QString &path) {
    return CacheablePaths.contains(pathKey(path));
}

bool Communication::isNetWorkingReachable() const {
    return Reachability::shared()->isReachable();
}

QUrl Communication::addressForPath(const QString &path) const {
    const QString scheme = m_config->isSSL() ? QStringLiteral("https") : QStringLiteral("http");
    return QUrl(scheme + QStringLiteral("://") + m_hostName + QLatin1Char('/') + path);
}

QJsonObject Communication::offlineReply() {
    return {{QStringLiteral("isNetWorkReachable"), false}, {QStringLiteral("code"), QStringLiteral("-800")}};
}

bool Communication::requestWithParameter(const QVariantMap &params, const QString &path, QObject *context,
                                         ResponseBlock response, ErrorBlock error) {
    return requestWithParameter(params, QStringLiteral("GET"), path, context, {}, std::move(response),
                                std::move(error));
}

bool Communication::requestWithParameter(const QVariantMap &params, const QString &method, const QString &path,
                                         QObject *context, const RowMapping &rows, ResponseBlock response,
                                         ErrorBlock error) {
    const bool once = isStateChanging(path);
    const bool isPost = once || method.compare(QLatin1String("POST"), Qt::CaseInsensitive) == 0;
    const bool cached = !isPost && isCacheable(path);
    if (m_config->workModel() != Config::Development && !isNetWorkingReachable()) {
        // Answered on the next turn, as any reply is: a screen that asks as it loads is on screen to hear it.
        QMetaObject::invokeMethod(
            context,
            [response] {
                response({offlineReply(), {}});
            },
            Qt::QueuedConnection);
        // Only a cached copy may still follow the offline reply: a call without one, such as a change the user
        // was just told failed, is not sent at all.
        if (!cached)
            return false;
        error = [](const QString &) {};
    }
    const auto reader = [rows](const QByteArray &body, bool fromCache) { return readBody(body, fromCache, rows); };
    HttpClient *client = HttpClient::shared();
    QUrl url = addressForPath(path);
    if (once) {
        client->postFormOnce(url, params, context, reader, completion(std::move(response)), std::move(error));
    } else if (isPost) {
        client->postForm(url, params, context, reader, completion(std::move(response)), std::move(error));
    } else {
        url.setQuery(QString::fromLatin1(HttpClient::formEncoded(params)), QUrl::StrictMode);
        client->get(url, context, reader, completion(std::move(response)), std::move(error),
                    cached ? HttpClient::Caching::Use : HttpClient::Caching::Skip);
    }
    return true;
}

void Communication::uploadImagesFromFilePaths(const QStringList &filePaths, const QString &path,
                                              const QVariantMap &params, QObject *context, ResponseBlock completion,
                                              ErrorBlock error) {
    const QString field = params.value(QStringLiteral("keyForFile")).toString();
    HttpClient::shared()->postMultipart(
        addressForPath(path), params, field, filePaths, context,
        [](const QByteArray &body, bool fromCache) { return readBody(body, fromCache, {}); },
        Communication::completion(std::move(completion)), std::move(error));
}

HttpClient::Read Communication::readBody(const QByteArray &body, bool fromCache, const RowMapping &rows) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return {QVariant(), QStringLiteral("reply is not a JSON object")};
    NetReply reply{document.object(), {}};
    reply.datas.insert(QStringLiteral("isDataFromCache"), fromCache);
    reply.datas.insert(QStringLiteral("isNetWorkReachable"), true);
    if (rows)
        reply.rows = rows.take(reply.datas);
    return {QVariant::fromValue(std::move(reply)), QString()};
}

HttpClient::Completion Communication::completion(ResponseBlock response) {
    return [response = std::move(response)](const QVariant &value, bool) { response(value.value<NetReply>()); };
}
