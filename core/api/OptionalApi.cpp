/*
 * Builds the requests that read and edit the watch list. The three edits go through change with
 * the WatchList notice, while the two reads are returned directly, without cached. Edits wrap
 * their fields in signedIn, reads in viewerAuth.
 */
#include "core/api/OptionalApi.h"

const QString OptionalApi::AddPath = QStringLiteral("optional/addoptional");
const QString OptionalApi::RemovePath = QStringLiteral("optional/delOptional");
const QString OptionalApi::EditPath = QStringLiteral("optional/editOptional");
const QString OptionalApi::FundsPath = QStringLiteral("optional/getOptionalFund");
const QString OptionalApi::ProgrammesPath = QStringLiteral("optional/getOptionalProgramme");

// Anything other than Fund becomes 1, so a further Item value would need its own branch here.
QString OptionalApi::wire(Item item) {
    return item == Item::Fund ? QStringLiteral("2") : QStringLiteral("1");
}

NetRequest OptionalApi::add(const QString &code, Item item) {
    return change(AddPath, signedIn({{QStringLiteral("code"), code}, {QStringLiteral("type"), wire(item)}}),
                  ChangeNotice::WatchList);
}

NetRequest OptionalApi::remove(const QString &code, Item item) {
    return change(RemovePath, signedIn({{QStringLiteral("code"), code}, {QStringLiteral("type"), wire(item)}}),
                  ChangeNotice::WatchList);
}

// The field is codes, plural, and holds one ready-made string; joining and ordering are the
// caller's part.
NetRequest OptionalApi::edit(const QString &codes, Item item) {
    return change(EditPath, signedIn({{QStringLiteral("codes"), codes}, {QStringLiteral("type"), wire(item)}}),
                  ChangeNotice::WatchList);
}

// The userId field is put in the map even when the argument is empty.
NetRequest OptionalApi::funds(const QString &userId) {
    return {FundsPath, viewerAuth({{QStringLiteral("userId"), userId}})};
}

NetRequest OptionalApi::programmes(const QString &userId) {
    return {ProgrammesPath, viewerAuth({{QStringLiteral("userId"), userId}})};
}
