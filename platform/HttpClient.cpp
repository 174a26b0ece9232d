#include "platform/HttpClient.h"

#include "platform/AppFolders.h"

HttpClient *HttpClient::shared() {
    static HttpClient client;
    return &client;
}

HttpClient::HttpClient()
    : m_network(Network::shared()) {
    m_network->startHttp(AppFolders::cacheFolder(QStringLiteral("http")),
                         [this](QObject *context) { Q_EMIT answered(context); });
}

void HttpClient::get(const QUrl &url, QObject *context, Completion completion, Failure failure, Caching caching) {
    m_network->get(url, caching == Caching::Use, limits(), context, std::move(completion), std::move(failure));
}

QByteArray HttpClient::formEncoded(const QVariantMap &fields) {
    QByteArray encoded;
    for (auto it = fields.cbegin(); it != fields.cend(); ++it) {
        if (!encoded.isEmpty())
            encoded += '&';
        encoded += QUrl::toPercentEncoding(it.key()) + '=' + QUrl::toPercentEncoding(it.value().toString());
    }
    return encoded;
}

void HttpClient::postForm(const QUrl &url, const QVariantMap &fields, QObject *context, Completion completion,
                          Failure failure) {
    m_network->postForm(url, formEncoded(fields), limits(), context, std::move(completion), std::move(failure));
}

void HttpClient::postFormOnce(const QUrl &url, const QVariantMap &fields, QObject *context, Completion completion,
                              Failure failure) {
    m_network->postFormOnce(url, formEncoded(fields), limits(), context, std::move(completion), std::move(failure));
}

void HttpClient::postMultipart(const QUrl &url, const QVariantMap &fields, const QString &fileField,
                               const QStringList &files, QObject *context, Completion completion, Failure failure) {
    m_network->postMultipart(url, fields, fileField, files, limits(), context, std::move(completion),
                             std::move(failure));
}

QNetworkAccessManager *HttpClient::manager() {
    return m_network->manager();
}

HttpDiskCache *HttpClient::cache() {
    return m_network->cache();
}

void HttpClient::setSecretQueryItems(const QStringList &keys) {
    m_network->setSecretQueryItems(keys);
}

void HttpClient::clearCache() {
    m_network->clearCache();
}
