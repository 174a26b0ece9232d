/*
 * Turns a NetRequest or an upload into an HttpClient call and hands the answer back as a NetReply.
 * A request passes the hold first, then the offline check, and then goes out as a send-once POST,
 * a plain POST or a GET; an upload passes the hold alone. readBody parses on the client's workers,
 * while completion() and failure() wrap the caller's blocks, so that a failed transfer is also
 * announced through RequestHold.
 */
#include "core/net/Communication.h"

#include "core/net/Config.h"
#include "core/net/NetTask.h"
#include "core/net/RequestHold.h"
#include "platform/HttpClient.h"
#include "platform/Reachability.h"

#include <QJsonDocument>
#include <QJsonObject>

Communication *Communication::shareInstance() {
    static Communication communication;
    return &communication;
}

// The host name is copied once, here: a later Config::setHostName() does not move requests to
// another host, whereas isSSL() is read anew for each address.
Communication::Communication()
    : m_config(Config::shareInstance())
    , m_hostName(m_config->hostName()) {
    // A reply does not depend on the session's secret, so cached replies are kept under addresses without it.
    HttpClient::shared()->setSecretQueryItems({QStringLiteral("userAuthStr")});
}

bool Communication::isNetWorkingReachable() const {
    return Reachability::shared()->isReachable();
}

QUrl Communication::addressForPath(const QString &path) const {
    const QString scheme = m_config->isSSL() ? QStringLiteral("https") : QStringLiteral("http");
    return QUrl(scheme + QStringLiteral("://") + m_hostName + QLatin1Char('/') + path);
}

QJsonObject Communication::offlineReply() {
    return {{QStringLiteral("isNetWorkReachable"), false}, {QStringLiteral("code"), NetTask::UnansweredCode}};
}

bool Communication::requestWithParameter(const NetRequest &request, QObject *context, const RowMapping &rows,
                                         ResponseBlock response, ErrorBlock error) {
    // Checked before anything else, so that a held request runs this whole method again after the
    // release and reachability is judged then. The lambda copies the arguments, as the caller's
    // references are gone by that time.
    if (RequestHold::shared()->isHolding()) {
        RequestHold::shared()->afterRelease(
            context, [=, this] { requestWithParameter(request, context, rows, response, error); });
        return true;
    }
    // `once` outranks the other rules: with once, method "GET" and cacheable all set, isPost is
    // true and cached false, so the cache is left alone.
    const bool once = request.once;
    const bool isPost = once || request.method.compare(QLatin1String("POST"), Qt::CaseInsensitive) == 0;
    const bool cached = !isPost && request.cacheable;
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
        // The caller has just had the offline reply, so a failure of this GET must not reach it as
        // a second answer; only requestFailed() still tells of it.
        error = [](const QString &) {};
    }
    const auto reader = [rows](const QByteArray &body, bool fromCache) { return readBody(body, fromCache, rows); };
    HttpClient *client = HttpClient::shared();
    QUrl url = addressForPath(request.path);
    // Tested before isPost, which is true for a send-once call too and would send it by the plain
    // POST.
    if (once) {
        client->postFormOnce(url, request.params, context, reader, completion(std::move(response)), failure(error));
    } else if (isPost) {
        client->postForm(url, request.params, context, reader, completion(std::move(response)), failure(error));
    } else {
        url.setQuery(QString::fromLatin1(HttpClient::formEncoded(request.params)), QUrl::StrictMode);
        client->get(url, context, reader, completion(std::move(response)), failure(error),
                    cached ? HttpClient::Caching::Use : HttpClient::Caching::Skip);
    }
    return true;
}

void Communication::uploadImagesFromFilePaths(const QStringList &filePaths, const QString &path,
                                              const QVariantMap &params, QObject *context, ResponseBlock completion,
                                              ErrorBlock error) {
    if (RequestHold::shared()->isHolding()) {
        RequestHold::shared()->afterRelease(
            context, [=, this] { uploadImagesFromFilePaths(filePaths, path, params, context, completion, error); });
        return;
    }
    // Without "keyForFile" in `params` the field name is empty.
    const QString field = params.value(QStringLiteral("keyForFile")).toString();
    HttpClient::shared()->postMultipart(
        addressForPath(path), params, field, filePaths, context,
        [](const QByteArray &body, bool fromCache) { return readBody(body, fromCache, {}); },
        Communication::completion(std::move(completion)), failure(error));
}

HttpClient::Read Communication::readBody(const QByteArray &body, bool fromCache, const RowMapping &rows) {
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(body, &parseError);
    if (parseError.error != QJsonParseError::NoError || !document.isObject())
        return {QVariant(), QStringLiteral("reply is not a JSON object")};
    NetReply reply{document.object(), {}};
    // Written after parsing, so these marks replace fields of the same name in the server's reply.
    reply.datas.insert(QStringLiteral("isDataFromCache"), fromCache);
    reply.datas.insert(QStringLiteral("isNetWorkReachable"), true);
    if (rows)
        reply.rows = rows.take(reply.datas);
    return {QVariant::fromValue(std::move(reply)), QString()};
}

HttpClient::Completion Communication::completion(ResponseBlock response) {
    return [response = std::move(response)](const QVariant &value, bool) { response(value.value<NetReply>()); };
}

// The signal goes out before the caller's block: if a listener answers it directly with hold(), a
// retry made from `error` already waits for the release.
HttpClient::Failure Communication::failure(ErrorBlock error) {
    return [error = std::move(error)](const QString &text) {
        Q_EMIT RequestHold::shared()->requestFailed();
        error(text);
    };
}
