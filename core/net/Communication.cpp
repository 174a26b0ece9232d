#include "core/net/Communication.h"

#include "core/net/Config.h"
#include "platform/HttpClient.h"
#include "platform/Reachability.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>

namespace {

// Calls that change the server's state, whatever method a screen sends them with: never answered from the cache
// nor kept in it, so a repeated change cannot show an earlier success.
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
                                       "optional/addoptional",
                                       "optional/deloptional",
                                       "optional/editoptional",
                                       "programme/orderreducemessage",
                                       "relate/follow",
                                       "relate/follows",
                                       "relate/unfollow",
                                       "userassets/fraction",
                                       "userassets/updateorder",
                                       "userqa/answer",
                                       "userqa/del",
                                       "userqa/question"};

// Calls that move money or make an order: besides never touching the cache, the HTTP layer never sends them twice.
const QSet<QString> MoneyPaths{"fundinfo/userbuyfund",
                               "fundinfo/redemptionfund",
                               "fundinfo/buyfundgroup",
                               "programme/userbuyprogramme",
                               "programme/payprogrammefund",
                               "userassets/postredemptionorderfund",
                               "userassets/cancel",
                               "money/recharge",
                               "money/withdraw",
                               "simulation/userbuyfund",
                               "simulation/redemptionfund"};

// Replies that hold the user's identity and card numbers stay off the disk.
const QSet<QString> PrivatePaths{"account/userinfo", "money/getwithdrawdata", "money/getbanklimit",
                                 "money/mergebuyapi"};

// The server reads paths without regard to case or leading slashes.
QString pathKey(const QString &path)
{
    qsizetype start = 0;
    while (start < path.size() && path.at(start) == u'/')
        ++start;
    return path.mid(start).toLower();
}

} // namespace

Communication *Communication::shareInstance()
{
    static Communication communication;
    return &communication;
}

Communication::Communication()
    : m_config(Config::shareInstance())
    , m_hostName(m_config->hostName())
{
    // A reply does not depend on the session's secret, so cached replies are kept under addresses without it.
    HttpClient::shared()->setSecretQueryItems({QStringLiteral("userAuthStr")});
}

bool Communication::isMoneyPath(const QString &path)
{
    return MoneyPaths.contains(pathKey(path));
}

bool Communication::mayUseCache(const QString &method, const QString &path)
{
    const QString key = pathKey(path);
    return method.compare(QLatin1String("POST"), Qt::CaseInsensitive) != 0 && !StateChangingPaths.contains(key) &&
           !MoneyPaths.contains(key) && !PrivatePaths.contains(key);
}

bool Communication::isNetWorkingReachable() const
{
    return Reachability::shared()->isReachable();
}

QUrl Communication::addressForPath(const QString &path) const
{
    const QString scheme = m_config->isSSL() ? QStringLiteral("https") : QStringLiteral("http");
    return QUrl(scheme + QStringLiteral("://") + m_hostName + QLatin1Char('/') + path);
}

QJsonObject Communication::offlineReply()
{
    return {{QStringLiteral("isNetWorkReachable"), false}, {QStringLiteral("code"), QStringLiteral("-800")}};
}

void Communication::requestWithParameter(const QVariantMap &params, const QString &path, QObject *context,
                                         ResponseBlock response, ErrorBlock error)
{
    requestWithParameter(params, QStringLiteral("GET"), path, context, std::move(response), std::move(error));
}

void Communication::requestWithParameter(const QVariantMap &params, const QString &method, const QString &path,
                                         QObject *context, ResponseBlock response, ErrorBlock error)
{
    const bool isPost = method.compare(QLatin1String("POST"), Qt::CaseInsensitive) == 0;
    const bool cached = mayUseCache(method, path);
    if (m_config->workModel() != Config::Development && !isNetWorkingReachable()) {
        // Answered on the next turn, as any reply is: a screen that asks as it loads is on screen to hear it.
        QMetaObject::invokeMethod(context, [response] { response(offlineReply()); }, Qt::QueuedConnection);
        // Only a cached copy may still follow the offline reply: a call without one, such as a change the user
        // was just told failed, is not sent at all.
        if (!cached)
            return;
        error = [](const QString &) {};
    }
    auto completion = [response, error](const QByteArray &body, bool fromCache) {
        return handleBody(body, fromCache, response, error);
    };
    HttpClient *client = HttpClient::shared();
    QUrl url = addressForPath(path);
    if (isPost && isMoneyPath(path)) {
        client->postFormOnce(url, params, context, completion, error);
    } else if (isPost) {
        client->postForm(url, params, context, completion, error);
    } else {
        url.setQuery(QString::fromLatin1(HttpClient::formEncoded(params)), QUrl::StrictMode);
        client->get(url, context, completion, error, cached ? HttpClient::Caching::Use : HttpClient::Caching::Skip);
    }
}

void Communication::uploadImagesFromFilePaths(const QStringList &filePaths, const QString &path,
                                              const QVariantMap &params, QObject *context,
                                              ResponseBlock completion, ErrorBlock error)
{
    const QString field = params.value(QStringLiteral("keyForFile")).toString();
    HttpClient::shared()->postMultipart(
        addressForPath(path), params, field, filePaths, context,
        [completion, error](const QByteArray &body, bool fromCache) {
            return handleBody(body, fromCache, completion, error);
        },
        error);
}

// Anything but a JSON object fails, so a caller waiting on the reply always hears back; the body is refused, so
// it is not kept in the cache.
bool Communication::handleBody(const QByteArray &body, bool fromCache, const ResponseBlock &response,
                               const ErrorBlock &error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject()) {
        error(QStringLiteral("reply is not a JSON object"));
        return false;
    }
    QJsonObject reply = document.object();
    reply.insert(QStringLiteral("isDataFromCache"), fromCache);
    reply.insert(QStringLiteral("isNetWorkReachable"), true);
    response(reply);
    return true;
}
