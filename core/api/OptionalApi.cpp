#include "core/api/OptionalApi.h"

const QString OptionalApi::AddPath = QStringLiteral("optional/addoptional");
const QString OptionalApi::RemovePath = QStringLiteral("optional/delOptional");
const QString OptionalApi::EditPath = QStringLiteral("optional/editOptional");
const QString OptionalApi::FundsPath = QStringLiteral("optional/getOptionalFund");
const QString OptionalApi::ProgrammesPath = QStringLiteral("optional/getOptionalProgramme");

NetRequest OptionalApi::add(const QString &code, const QString &type) {
    return {AddPath, signedIn({{QStringLiteral("code"), code}, {QStringLiteral("type"), type}}),
            QStringLiteral("POST")};
}

NetRequest OptionalApi::remove(const QString &code, const QString &type) {
    return {RemovePath, signedIn({{QStringLiteral("code"), code}, {QStringLiteral("type"), type}}),
            QStringLiteral("POST")};
}

NetRequest OptionalApi::edit(const QString &codes, const QString &type) {
    return {EditPath, signedIn({{QStringLiteral("codes"), codes}, {QStringLiteral("type"), type}}),
            QStringLiteral("POST")};
}

NetRequest OptionalApi::funds(const QString &userId) {
    return {FundsPath, viewerAuth({{QStringLiteral("userId"), userId}})};
}

NetRequest OptionalApi::programmes(const QString &userId) {
    return {ProgrammesPath, viewerAuth({{QStringLiteral("userId"), userId}})};
}
