#pragma once

#include "home/search/SearchHistInfo.h"

#include <QList>
#include <QString>

// The search history of the search screen and the fund picker, kept in the app's local store, newest first.
class SearchHistoryStore {
public:
    SearchHistoryStore() = delete;

    static QList<SearchHistInfo> list();
    // Stores the text with the current time; a text stored before moves to the top. False when the store
    // refused the write.
    static bool save(const QString &text);
    static void remove(const QString &text);
    static void clear();

    // What a hit's action button stores: the first 8 characters of a longer text.
    static QString actionText(const QString &text);
};
