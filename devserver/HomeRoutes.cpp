#include "devserver/HomeRoutes.h"

#include "devserver/DevServer.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Fixtures name pictures on the default web port; a server on another port serves them itself.
const QByteArray DefaultWebHost = "http://127.0.0.1:8081/";

DevServer::Reply onOwnWebPort(const DevServer &server, DevServer::Reply reply) {
    const QByteArray ownHost = QByteArray("http://127.0.0.1:") + QByteArray::number(server.webPort()) + QByteArray("/");
    reply.body.replace(DefaultWebHost, ownHost);
    return reply;
}

QJsonValue fixtureResult(const DevServer &server, const QString &path) {
    const DevServer::Reply reply = onOwnWebPort(server, server.fixtureReply(path, {}));
    return QJsonDocument::fromJson(reply.body)
        .object()
        .value(QLatin1String("data"))
        .toObject()
        .value(QLatin1String("result"));
}

// A hit matches when one of its name, code or pinyin fields holds the text, letters in any case.
QJsonArray matching(const QJsonArray &hits, const QString &text, const QStringList &fields) {
    QJsonArray found;
    for (const QJsonValue &hit : hits) {
        for (const QString &field : fields) {
            if (hit.toObject().value(field).toString().contains(text, Qt::CaseInsensitive)) {
                found.append(hit);
                break;
            }
        }
    }
    return found;
}

const QStringList FundFields{QStringLiteral("fund_name"), QStringLiteral("code"), QStringLiteral("fund_name_pinyin"),
                             QStringLiteral("notion")};

} // namespace

void installHomeRoutes(DevServer &server) {
    server.route(QStringLiteral("Index/index"), [&server](const DevServer::Request &request) {
        return onOwnWebPort(server, server.fixtureReply(request.path, request.params));
    });
    server.route(QStringLiteral("search/index"), [&server](const DevServer::Request &request) {
        const QString text = request.params.value(QStringLiteral("text")).trimmed();
        const QJsonObject all = fixtureResult(server, request.path).toObject();
        const QJsonObject result{
            {QStringLiteral("data_user"),
             matching(all.value(QLatin1String("data_user")).toArray(), text, {QStringLiteral("nickname")})},
            {QStringLiteral("data_fund"), matching(all.value(QLatin1String("data_fund")).toArray(), text, FundFields)},
            {QStringLiteral("data_programme"),
             matching(all.value(QLatin1String("data_programme")).toArray(), text,
                      {QStringLiteral("name"), QStringLiteral("name_pinyin"), QStringLiteral("descriptions")})}};
        return DevServer::Reply::success(result);
    });
    server.route(QStringLiteral("search/Fund"), [&server](const DevServer::Request &request) {
        const QString text = request.params.value(QStringLiteral("text")).trimmed();
        return DevServer::Reply::success(matching(fixtureResult(server, request.path).toArray(), text, FundFields));
    });
}
