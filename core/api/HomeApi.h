#pragma once

#include "core/api/ApiArea.h"

// The home tab and search: the home pages, the articles, and the searches.
class HomeApi : public ApiArea {
public:
    static const QString HomeIndexPath;
    static const QString IndexPath;
    static const QString ArticlesPath;
    static const QString SearchPath;
    static const QString SearchTagsPath;
    static const QString SearchFundPath;

    static NetRequest homeIndex(int page, int pageSize);
    // The home tab's stream, as the signed-in user sees it.
    static NetRequest index();
    static NetRequest articles(int page, int pageSize);
    // Funds, programmes and users matching `text`; the hits say which the signed-in user watches and follows.
    static NetRequest search(const QString &text);
    static NetRequest searchTags();
    static NetRequest searchFund(const QString &text);
    // The same search without the user, as the group's fund picker asks it.
    static NetRequest findFund(const QString &text);
};
