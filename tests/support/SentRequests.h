#pragma once

#include "devserver/app/DevServer.h"
#include "platform/HttpClient.h"

#include <QList>
#include <QMap>
#include <QString>

#include <algorithm>

// Requests travel on connections of their own, so the server may record two of one path in either order, or record
// one that a screen of the test before sent after the next test began. A test finds its own request by the
// parameters that tell it apart, never by its place in the log. A parameter expected empty also matches one not sent.
inline bool carries(const DevServer::Request &request, const QMap<QString, QString> &params) {
    return std::all_of(params.keyValueBegin(), params.keyValueEnd(),
                       [&](const auto &param) { return request.params.value(param.first) == param.second; });
}

inline qsizetype countSent(const QList<DevServer::Request> &requests, const QMap<QString, QString> &params) {
    return std::count_if(requests.cbegin(), requests.cend(),
                         [&](const DevServer::Request &request) { return carries(request, params); });
}

inline bool wasSent(const QList<DevServer::Request> &requests, const QMap<QString, QString> &params) {
    return countSent(requests, params) > 0;
}

// The fields a request sent for its call: all but the request key every change carries besides.
inline QMap<QString, QString> ownFields(const DevServer::Request &request) {
    QMap<QString, QString> fields = request.params;
    fields.remove(DevServer::RequestKeyField);
    return fields;
}

// Replies to `path` the app still waits for. A screen served from the cache shows its data while its fresh request
// is still on the wire, so a test counts the server's log only once this is 0.
inline qsizetype pendingReplies(const QString &path) {
    const QList<QUrl> transfers = HttpClient::shared()->openTransfers();
    return std::count_if(transfers.cbegin(), transfers.cend(),
                         [&](const QUrl &transfer) { return transfer.path() == u'/' + path; });
}

// Whether the server has received `count` requests for `path` and the app has been handed the reply to each (or
// their failure). The server records a request before its route answers it, and a screen takes the reply later
// still: a test that goes on from what a reply did (a change's outcome, the screen it shows, a tap the screen only
// takes once it has its reply) waits for this, not for the request to have been received.
inline bool answered(const DevServer &server, const QString &path, qsizetype count = 1) {
    if (server.requestsFor(path).size() < count)
        return false;
    const QList<QUrl> waiting = HttpClient::shared()->addressesUnderWay();
    return std::none_of(waiting.cbegin(), waiting.cend(),
                        [&](const QUrl &address) { return address.path() == u'/' + path; });
}
