#pragma once

#include <QString>

// The viewer's relation to another user as the lists draw it; whether the viewer follows is
// ReplyCodes::isFollowed.
class RelationCode {
public:
    RelationCode() = delete;

    // The follow control's image in the lists; none outside 0 to 3.
    static QString imageName(const QString &code);
    // The words a follow picture shows, for a screen reader: without the page its picture belongs to, the marks
    // and the file type.
    static QString spokenName(const QString &image);
};
