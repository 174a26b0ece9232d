#pragma once

#include "devserver/http/DevHttp.h"

#include <QJsonArray>

#include <optional>

// The page of a list a request asks for by "page", from 1, and "pageSize": where it begins among the list's items and
// how many it holds at most, counted in 64 bits, so the largest page number lies past the end as any other does.
struct RequestedPage {
    qint64 first = 0;
    qint64 size = 0;

    // A page below 1 read as the first, a size held to 1 to `maxSize`.
    static RequestedPage of(const DevHttp::Request &request, int maxSize = 50);
    // Nothing when the page is below 1 or the size outside 1 to `maxSize`.
    static std::optional<RequestedPage> exact(const DevHttp::Request &request, int maxSize = 50);
    // The page of `all` as the lists answer it, and the words of a page asked for outside the bounds.
    static DevHttp::Reply exactReply(const DevHttp::Request &request, const QJsonArray &all);

    // Its items of `all`: none past the end.
    QJsonArray of(const QJsonArray &all) const;
    // Whether the `index`th item of a list lies on it.
    bool holds(qint64 index) const { return index >= first && index - first < size; }
};
