#include "core/net/Communication.h"

#include "core/net/Config.h"
#include "platform/HttpClient.h"
#include "platform/Reachability.h"

#include <QJsonDocument>
#include <QJsonObject>

Communication *Communication::shareInstance()
{
    static Communication communication;
    return &communication;
}

Communication::Communication()
    : m_config(Config::shareInstance())
    , m_hostName(m_config->hostName())
{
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
    if (m_config->workModel() != Config::Development && !isNetWorkingReachable()) {
        response(offlineReply());
        if (isPost)
            return;
        // The transfer of an offline GET fails silently; only a cached copy may still arrive.
        error = [](const QString &) {};
    }
    auto completion = [response, error](const QByteArray &body, bool fromCache) {
        return handleBody(body, fromCache, response, error);
    };
    HttpClient *client = HttpClient::shared();
    QUrl url = addressForPath(path);
    if (isPost) {
        client->postForm(url, params, context, completion, error);
    } else {
        url.setQuery(QString::fromLatin1(HttpClient::formEncoded(params)), QUrl::StrictMode);
        client->get(url, context, completion, error);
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
