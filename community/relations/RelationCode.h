#pragma once

#include <QString>

// The viewer's relation to another user as the server sends it ("is_follow", "relation"), read by its integer
// value: 0 and 1 not followed, 2 followed, 3 mutual.
class RelationCode {
public:
    RelationCode() = delete;

    static bool isFollowed(const QString &code) { return code.toInt() >= 2; }
    // The follow control's image in the lists; none outside 0 to 3.
    static QString imageName(const QString &code);
    // The words a follow picture shows, for a screen reader: without the page its picture belongs to, the marks
    // and the file type.
    static QString spokenName(const QString &image);
};
