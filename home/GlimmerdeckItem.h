#pragma once

#include <QString>

// One page of the banner carousel: its picture address and, set by the carousel, its place in the looping list.
struct GlimmerdeckItem {
    GlimmerdeckItem() = default;
    GlimmerdeckItem(const QString &ident, const QString &url, const QString &theme)
        : ident(ident)
        , url(url)
        , theme(theme) {}

    QString ident;
    QString url;
    QString theme;
    int index = 0;
};
