#include "core/api/OptionalApi.h"

const QString OptionalApi::AddPath = QStringLiteral("optional/addoptional");
const QString OptionalApi::RemovePath = QStringLiteral("optional/delOptional");
const QString OptionalApi::EditPath = QStringLiteral("optional/editOptional");
const QString OptionalApi::FundsPath = QStringLiteral("optional/getOptionalFund");
const QString OptionalApi::ProgrammesPath = QStringLiteral("optional/getOptionalProgramme");

NetRequest OptionalApi::add(const QString &code, const QString &type) {
    return change(AddPath, signedIn({{QStringLiteral("code"), code}, {QStringLiteral("type"), type}}),
                  ChangeNotice::WatchList);
}

NetRequest OptionalApi::remove(const QString &code, const QString &type) {
    return change(RemovePath, signedIn({{QStringLiteral("code"), code}, {QStringLiteral("type"), type}}),
                  ChangeNotice::WatchList);
}

NetRequest OptionalApi::edit(const QString &codes, const QString &type) {
    return change(EditPath, signedIn({{QStringLiteral("codes"), codes}, {QStringLiteral("type"), type}}),
                  ChangeNotice::WatchList);
}

NetRequest OptionalApi::funds(const QString &userId) {
    return {FundsPath, viewerAuth({{QStringLiteral("userId"), userId}})};
}

NetRequest OptionalApi::programmes(const QString &userId) {
    return {ProgrammesPath, viewerAuth({{QStringLiteral("userId"), userId}})};
}
