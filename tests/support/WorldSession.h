#pragma once

// Calls to the development server's routes, answered in process, as one signed-in account makes them.
#include "devserver/app/DevServer.h"

#include <QJsonDocument>
#include <QJsonObject>

struct WorldSession {
    using Params = QMap<QString, QString>;

    DevServer &server;
    QString userId;
    QString auth;

    // The `data.result` of a route's reply.
    static QJsonValue resultOf(DevServer &server, const QString &method, const QString &path, const Params &params) {
        const QJsonObject answer = QJsonDocument::fromJson(server.answer({method, path, params, {}}).body).object();
        return answer.value(QLatin1String("data")).toObject().value(QLatin1String("result"));
    }

    // Signed in by password, with the credential the sign-in hands out; a failed sign-in ends the test.
    static WorldSession signIn(DevServer &server, const QString &phone = QStringLiteral("13800138000"),
                               const QString &password = QStringLiteral("abc12345")) {
        const QJsonObject user = resultOf(server, QStringLiteral("POST"), QStringLiteral("account/login"),
                                          {{QStringLiteral("user_mobile"), phone}, {QStringLiteral("pwd"), password}})
                                     .toObject();
        const WorldSession session{server, user.value(QLatin1String("user_id")).toString(),
                                   user.value(QLatin1String("userAuthStr")).toString()};
        if (session.auth.isEmpty())
            qFatal("%s did not sign in to the development world", qPrintable(phone));
        return session;
    }

    // What binds a card to 13800138001, the world's account with no card, with its real name and `tradePassword`.
    static Params newAccountsCard(const QString &tradePassword) {
        return {{QStringLiteral("username"), QStringLiteral("林小岚")},
                {QStringLiteral("paymentType"), QStringLiteral("101")},
                {QStringLiteral("paymentNo"), QStringLiteral("6217000020002345678")},
                {QStringLiteral("id_number"), QStringLiteral("330106199202023456")},
                {QStringLiteral("user_mobile"), QStringLiteral("13800138001")},
                {QStringLiteral("verifyCode"), QStringLiteral("246810")},
                {QStringLiteral("trade_password"), tradePassword}};
    }

    QJsonObject reply(const QString &method, const QString &path, Params params = {}) const {
        params.insert(QStringLiteral("userId"), userId);
        params.insert(QStringLiteral("userAuthStr"), auth);
        return QJsonDocument::fromJson(server.answer({method, path, params, {}}).body).object();
    }
    QJsonValue result(const QString &path, const Params &params = {}) const {
        return reply(QStringLiteral("GET"), path, params)
            .value(QLatin1String("data"))
            .toObject()
            .value(QLatin1String("result"));
    }
    // The `data.result` of a POST's reply.
    QJsonValue posted(const QString &path, const Params &params) const {
        return reply(QStringLiteral("POST"), path, params)
            .value(QLatin1String("data"))
            .toObject()
            .value(QLatin1String("result"));
    }
    // The session that goes on after a change that retires the credential (a new password, number or card), with the
    // one the change hands out; a change refused ends the test.
    WorldSession renewedBy(const QString &path, const Params &params) const {
        const QString auth = posted(path, params).toObject().value(QLatin1String("userAuthStr")).toString();
        if (auth.isEmpty())
            qFatal("%s did not hand out a credential", qPrintable(path));
        return {server, userId, auth};
    }
    // "code message" of a POST's reply.
    QString post(const QString &path, const Params &params) const {
        const QJsonObject answer = reply(QStringLiteral("POST"), path, params);
        return answer.value(QLatin1String("code")).toString() + QLatin1Char(' ') +
               answer.value(QLatin1String("message")).toString();
    }
};
