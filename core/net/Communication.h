#pragma once

#include "core/net/NetReply.h"
#include "core/net/NetRequest.h"
#include "core/net/RowMapping.h"
#include "platform/HttpClient.h"

#include <QJsonObject>
#include <QObject>
#include <QStringList>
#include <QUrl>
#include <QVariantMap>

#include <functional>

class Config;

// The app's HTTP layer towards the API host: form requests and multi-file uploads whose replies are parsed (and, by a
// RowMapping, their list read into rows) on the HTTP client's workers and arrive as NetReply values, their
// dictionaries marked "isDataFromCache" and "isNetWorkReachable".
class Communication : public QObject {
    Q_OBJECT
public:
    using ResponseBlock = std::function<void(const NetReply &reply)>;
    using ErrorBlock = std::function<void(const QString &error)>;

    static Communication *shareInstance();

    Config *config() const { return m_config; }
    bool isNetWorkingReachable() const;
    QUrl addressForPath(const QString &path) const;

    // While the app's own server is starting, a request waits for it (RequestHold) and counts as sent.
    // Offline in production and pre-release the response block gets the offline reply on the next turn; a GET that may
    // use the cache is still sent so its cached copy can follow, any other call is not sent at all. True when the
    // request left for the server.
    // A call sent once goes as a POST that the HTTP layer cannot send twice, whatever its method says; only a GET of a
    // cacheable call is answered from the cache or kept in it.
    bool requestWithParameter(const NetRequest &request, QObject *context, const RowMapping &rows,
                              ResponseBlock response, ErrorBlock error);
    // Multipart POST, sent once: the files go under the field named by params["keyForFile"].
    void uploadImagesFromFilePaths(const QStringList &filePaths, const QString &path, const QVariantMap &params,
                                   QObject *context, ResponseBlock completion, ErrorBlock error);

    static QJsonObject offlineReply();

private:
    Communication();
    // On a worker: anything but a JSON object is refused, so a caller waiting on the reply always hears back and the
    // body is not kept in the cache.
    static HttpClient::Read readBody(const QByteArray &body, bool fromCache, const RowMapping &rows);
    static HttpClient::Completion completion(ResponseBlock response);
    static HttpClient::Failure failure(ErrorBlock error);

    Config *m_config;
    QString m_hostName;
};
