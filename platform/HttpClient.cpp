#include "platform/HttpClient.h"

#include "platform/AppFolders.h"
#include "platform/ReplyGuard.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QHttpMultiPart>
#include <QNetworkDiskCache>
#include <QNetworkReply>
#include <QTimer>

HttpClient *HttpClient::shared()
{
    static HttpClient client;
    return &client;
}

HttpClient::HttpClient(QObject *parent)
    : QObject(parent)
{
    auto *cache = new QNetworkDiskCache(&m_manager);
    cache->setCacheDirectory(AppFolders::cacheFolder(QStringLiteral("http")));
    m_manager.setCache(cache);
    m_manager.setRedirectPolicy(QNetworkRequest::NoLessSafeRedirectPolicy);
}

QNetworkRequest HttpClient::makeRequest(const QUrl &url) const
{
    QNetworkRequest request(url);
    request.setTransferTimeout(m_transferTimeout);
    return request;
}

void HttpClient::get(const QUrl &url, QObject *context, Completion completion, Failure failure)
{
    if (deliverCachedCopy(url, context, completion))
        return;
    QNetworkRequest request = makeRequest(url);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute, QNetworkRequest::AlwaysNetwork);
    watch(m_manager.get(request), context, std::move(completion), std::move(failure));
}

// Hands the cached copy over on the next turn of the event loop; true when it is still fresh and no request
// needs to be sent.
bool HttpClient::deliverCachedCopy(const QUrl &url, QObject *context, const Completion &completion)
{
    QAbstractNetworkCache *cache = m_manager.cache();
    const QNetworkCacheMetaData metaData = cache->metaData(url);
    if (!metaData.isValid())
        return false;
    std::unique_ptr<QIODevice> device(cache->data(url));
    if (!device)
        return false;
    const QByteArray body = device->readAll();
    const QDateTime expires = metaData.expirationDate();
    const bool onlyAnswer = expires.isValid() && expires > QDateTime::currentDateTimeUtc();
    QTimer::singleShot(0, context, [this, url, completion, body, onlyAnswer, guard = QPointer<QObject>(context)] {
        if (!completion(body, true))
            m_manager.cache()->remove(url);
        if (onlyAnswer)
            finish(guard);
    });
    return onlyAnswer;
}

void HttpClient::finish(const QPointer<QObject> &context)
{
    if (context)
        Q_EMIT answered(context);
}

QByteArray HttpClient::formEncoded(const QVariantMap &fields)
{
    QByteArray encoded;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (!encoded.isEmpty())
            encoded += '&';
        encoded += QUrl::toPercentEncoding(it.key()) + '=' + QUrl::toPercentEncoding(it.value().toString());
    }
    return encoded;
}

void HttpClient::postForm(const QUrl &url, const QVariantMap &fields, QObject *context, Completion completion,
                          Failure failure)
{
    QNetworkRequest request = makeRequest(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    watch(m_manager.post(request, formEncoded(fields)), context, std::move(completion), std::move(failure));
}

void HttpClient::postMultipart(const QUrl &url, const QVariantMap &fields, const QString &fileField,
                               const QStringList &files, QObject *context, Completion completion, Failure failure)
{
    auto *multiPart = new QHttpMultiPart(QHttpMultiPart::FormDataType);
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"").arg(it.key()));
        part.setBody(it.value().toString().toUtf8());
        multiPart->append(part);
    }
    for (const QString &path : files) {
        auto *file = new QFile(path, multiPart);
        if (!file->open(QIODevice::ReadOnly)) {
            delete multiPart;
            QTimer::singleShot(0, context, [this, failure, path, guard = QPointer<QObject>(context)] {
                failure(QStringLiteral("cannot read %1").arg(path));
                finish(guard);
            });
            return;
        }
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"")
                           .arg(fileField, QFileInfo(path).fileName()));
        part.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/octet-stream"));
        part.setBodyDevice(file);
        multiPart->append(part);
    }
    QNetworkReply *reply = m_manager.post(makeRequest(url), multiPart);
    multiPart->setParent(reply);
    watch(reply, context, std::move(completion), std::move(failure));
}

void HttpClient::watch(QNetworkReply *reply, QObject *context, Completion completion, Failure failure)
{
    // The reply dies with its context, so a destroyed caller is never called back.
    QPointer<QNetworkReply> guard(reply);
    connect(context, &QObject::destroyed, reply, [guard] {
        if (guard)
            guard->abort();
    });
    const ReplyGuard *limits = ReplyGuard::watch(reply, m_deadline, MaxReplySize);
    connect(reply, &QNetworkReply::finished, reply, &QObject::deleteLater);
    connect(reply, &QNetworkReply::finished, context,
            [this, reply, limits, completion = std::move(completion), failure = std::move(failure),
             guard = QPointer<QObject>(context)] {
                const QUrl url = reply->request().url();
                if (limits->breach() != ReplyGuard::Breach::None) {
                    m_manager.cache()->remove(url);
                    failure(limits->breachText());
                } else if (reply->error() != QNetworkReply::NoError) {
                    failure(reply->errorString());
                } else if (!completion(reply->readAll(), false)) {
                    m_manager.cache()->remove(url);
                }
                finish(guard);
            });
}
