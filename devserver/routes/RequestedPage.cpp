/*
 * Turns a request's page and pageSize into a start and a length, then cuts that slice from a list.
 * One reading adjusts numbers out of bounds, the other refuses them, and exactReply joins the
 * strict reading with the cut.
 */
#include "devserver/routes/RequestedPage.h"

#include "devserver/money/DevNumber.h"

namespace {

// The fallback 0 lies below both lower bounds, so exact refuses it and the lenient reading raises
// it to 1.
qint64 number(const DevHttp::Request &request, const char *key) {
    return DevNumber::wholeOr(request.params.value(QLatin1String(key)), 0);
}

} // namespace

RequestedPage RequestedPage::of(const DevHttp::Request &request, int maxSize) {
    // Page 0 with size 80 becomes first 0, size 50.
    const qint64 size = qBound(qint64(1), number(request, "pageSize"), qint64(maxSize));
    return {(qMax<qint64>(1, number(request, "page")) - 1) * size, size};
}

std::optional<RequestedPage> RequestedPage::exact(const DevHttp::Request &request, int maxSize) {
    const qint64 page = number(request, "page");
    const qint64 size = number(request, "pageSize");
    if (page < 1 || size < 1 || size > maxSize)
        return std::nullopt;
    return RequestedPage{(page - 1) * size, size};
}

DevHttp::Reply RequestedPage::exactReply(const DevHttp::Request &request, const QJsonArray &all) {
    const std::optional<RequestedPage> page = exact(request);
    if (!page)
        return DevHttp::Reply::failure(QStringLiteral("-3"), QStringLiteral("分页参数错误"));
    return DevHttp::Reply::success(page->of(all));
}

QJsonArray RequestedPage::of(const QJsonArray &all) const {
    QJsonArray items;
    // With 25 items, page 3 of size 10 yields items 20 to 24.
    for (qint64 i = first; i < all.size() && i - first < size; ++i)
        items.append(all.at(i));
    return items;
}
