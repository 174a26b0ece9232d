/*
 * Turns the JSON replies of the fund page's requests into typed fields. The header replies fill
 * page 0 of the periods together with the header model of the fund's kind; the history replies
 * fill the later pages, found through the month count they carry. Ordinary funds keep their trend
 * in a period's profits and money funds in its yields, and hasPeriod looks at the one that fits
 * the fund.
 */
#include "funds/detail/FundDetailData.h"

#include "core/net/ReplyModels.h"
#include "funds/detail/TrendPeriod.h"

#include "core/toolbox/Utils.h"

namespace {

// Goes through a QVariant because QJsonValue::toString would give an empty string for a value sent
// as a number.
QString text(const QJsonObject &map, const char *key) {
    return Utils::getNotNilString(map.value(QLatin1StringView(key)).toVariant());
}

} // namespace

FundDetailData::FundDetailData(const DepositionPlan_FundInfo &info)
    : fundInfo(info) {}

// Writes to the same model that header() reads for this kind of fund, so the page sees the new
// value at once.
void FundDetailData::setAttention(const QString &attention) {
    if (FundMoneyType::isMoneyFund(fundInfo.fund_money_type))
        moneyFundTypeInfo.attention = attention;
    else
        fundTypeInfo.attention = attention;
}

bool FundDetailData::hasPeriod(int page) const {
    // at() throws for a page outside 0 to 3, while the operator[] used by the apply methods does
    // not check.
    const Period &period = periods.at(page);
    return FundMoneyType::isMoneyFund(fundInfo.fund_money_type) ? !period.yields.isEmpty() : !period.profits.isEmpty();
}

int FundDetailData::pageOfReply(const QJsonObject &result) {
    bool ok = false;
    const int months = text(result, "changeDate").toInt(&ok);
    // Page 0 counts as no match, just like text that is no number: the one-month period comes with
    // the header reply, so a history reply must not overwrite it.
    const int page = ok ? TrendPeriod::pageForMonths(months) : 0;
    return page > 0 ? page : -1;
}

int FundDetailData::applyHisData(const QJsonObject &result) {
    const int page = pageOfReply(result);
    // Leaves before anything is written, so a reply with an unknown period changes no data.
    if (page < 0)
        return page;
    Period &period = periods[page];
    period.hsChangeProfit = text(result, "hsChangeProfit");
    period.tlChangeProfit = text(result, "tlChangeProfit");
    period.ljChangeProfit = text(result, "ljChangeProfit");
    period.profits = ReplyModels::listOf<Funt_profitInfo>(result.value(QStringLiteral("profitArr")));
    return page;
}

int FundDetailData::applySevenHisInfo(const QJsonObject &result) {
    const int page = pageOfReply(result);
    if (page >= 0)
        periods[page].yields = ReplyModels::listOf<MoneyFundInfo>(result.value(QStringLiteral("moneyFundInfo")));
    return page;
}

// Besides returning the tags, this replaces fundCowInfoArray, so each call needs the full header
// reply and not just its fundTypeInfo part.
QStringList FundDetailData::tagsOf(const QJsonObject &result) {
    fundCowInfoArray = ReplyModels::listOf<FundCowInfo>(result.value(QStringLiteral("fundCowInfo")));
    QStringList tags;
    const QJsonArray list =
        result.value(QLatin1StringView("fundTypeInfo")).toObject().value(QLatin1StringView("type")).toArray();
    for (const QJsonValue &tag : list)
        tags.append(Utils::getNotNilString(tag.toVariant()));
    return tags;
}

void FundDetailData::applyFundInfo(const QJsonObject &result) {
    const QJsonObject oneMonth = result.value(QLatin1StringView("oneMonthData")).toObject();
    Period &period = periods[0];
    period.hsChangeProfit = text(oneMonth, "hsChangeProfit");
    period.tlChangeProfit = text(oneMonth, "tlChangeProfit");
    period.ljChangeProfit = text(oneMonth, "ljChangeProfit");
    period.profits = ReplyModels::listOf<Funt_profitInfo>(oneMonth.value(QStringLiteral("profitArr")));
    fundTypeInfo = Utils::objectWithDictionary<FundTypeInfo>(result.value(QStringLiteral("fundTypeInfo")));
    // Must follow the assignment above, which replaces the whole model and would wipe out tags set
    // earlier.
    fundTypeInfo.type = tagsOf(result);
}

void FundDetailData::applyMoneyFundInfo(const QJsonObject &result) {
    moneyFundTypeInfo = Utils::objectWithDictionary<MoneyFundTypeInfo>(result.value(QStringLiteral("fundTypeInfo")));
    moneyFundTypeInfo.type = tagsOf(result);
    sevenRateInfo = Utils::objectWithDictionary<SevenRateInfo>(result.value(QStringLiteral("sevenRateInfo")));
    // Only the yields are filled, since hasPeriod asks for nothing else on a money fund.
    periods[0].yields = ReplyModels::listOf<MoneyFundInfo>(
        result.value(QLatin1StringView("oneMonthData")).toObject().value(QLatin1StringView("moneyFundInfo")));
}

void FundDetailData::applyEstimate(const QJsonObject &result) {
    currentValue = text(result, "currentValue");
    currentRate = text(result, "currentRate");
    date = text(result, "date");
    netValueArray = ReplyModels::listOf<DetailEvalueInfo>(result.value(QStringLiteral("list")));
}
