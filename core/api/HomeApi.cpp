/*
 * Builds the requests for the home pages, the articles and the searches. All but one go through
 * cached; findFund returns its request directly. The three text searches share searchFields, so a
 * change there reaches all of them.
 */
#include "core/api/HomeApi.h"

const QString HomeApi::HomeIndexPath = QStringLiteral("/home/index");
const QString HomeApi::IndexPath = QStringLiteral("/Index/index");
const QString HomeApi::ArticlesPath = QStringLiteral("/article/index");
const QString HomeApi::SearchPath = QStringLiteral("/search/index");
const QString HomeApi::SearchTagsPath = QStringLiteral("/Search/GetTag");
const QString HomeApi::SearchFundPath = QStringLiteral("search/Fund");

namespace {

// A search asks for ten hits.
QVariantMap searchFields(const QString &text) {
    // The size is fixed and no page field is set, so callers of these searches can't ask for
    // further hits.
    return {{QStringLiteral("text"), text}, {QStringLiteral("pageSize"), QStringLiteral("10")}};
}

} // namespace

NetRequest HomeApi::homeIndex(int page, int pageSize) {
    return cached(HomeIndexPath, paged(page, pageSize));
}

NetRequest HomeApi::index() {
    return cached(IndexPath, signedIn());
}

NetRequest HomeApi::articles(int page, int pageSize) {
    return cached(ArticlesPath, paged(page, pageSize));
}

NetRequest HomeApi::search(const QString &text) {
    return cached(SearchPath, signedIn(searchFields(text)));
}

NetRequest HomeApi::searchTags() {
    return cached(SearchTagsPath, {});
}

NetRequest HomeApi::searchFund(const QString &text) {
    return cached(SearchFundPath, signedIn(searchFields(text)));
}

// Shares its path and fields with searchFund but skips both signedIn and cached, and names POST
// explicitly.
NetRequest HomeApi::findFund(const QString &text) {
    return {SearchFundPath, searchFields(text), QStringLiteral("POST")};
}
