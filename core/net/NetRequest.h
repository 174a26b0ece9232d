#pragma once

#include <QString>
#include <QVariantMap>

// What a screen asks of the server: a path, the fields it sends and how it sends them. The area classes of
// core/api build these; NetTask copies one, so the asker's fields are never changed.
struct NetRequest {
    QString path;
    QVariantMap params;
    QString method = QStringLiteral("GET");

    // The same call sent as a form POST, as some screens ask a query.
    NetRequest posted() const {
        NetRequest request = *this;
        request.method = QStringLiteral("POST");
        return request;
    }
};
