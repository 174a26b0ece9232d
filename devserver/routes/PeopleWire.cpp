#include "devserver/routes/PeopleWire.h"

QJsonObject PeopleWire::counts(const std::optional<DevPeople::Counts> &counts) {
    if (!counts)
        return {};
    return {{QStringLiteral("publicCnt"), QString::number(counts->posts)},
            {QStringLiteral("fansCnt"), QString::number(counts->fans)},
            {QStringLiteral("followCnt"), QString::number(counts->follows)}};
}
