/*
 * Turns values of the trade books into the JSON objects that replies carry. Three independent
 * functions each build one object from one value, with no state and no lookups. Amounts pass
 * through the shared decimal writer, while rates and texts go out as the books hold them.
 */
#include "devserver/routes/TradeWire.h"

#include "devserver/money/DevMoney.h"

#include <QJsonArray>

using DevMoney::decimal;

QJsonObject TradeWire::asset(const DevTrade::CashAsset &asset) {
    // The unfirm and freezing amounts are fixed at "0.00" and the logo is empty, whatever the
    // account holds; just the cash, bank name, card tail and arrival time vary.
    return {{QStringLiteral("amount"), decimal(asset.cash)},
            {QStringLiteral("unfirm"), QStringLiteral("0.00")},
            {QStringLiteral("freezing_amount"), QStringLiteral("0.00")},
            {QStringLiteral("payment_name"), asset.bankName},
            {QStringLiteral("tail_nuber"), asset.cardTail},
            {QStringLiteral("logo"), QString()},
            {QStringLiteral("income_time"), QString::number(asset.arrives)}};
}

// A limit that is not kept gives "pass" "0" together with a message; a kept one gives "1" and an
// empty message.
QJsonObject TradeWire::limit(const DevTrade::PaymentLimit &limit) {
    return {{QStringLiteral("max_per_txn"), decimal(limit.perPayment)},
            {QStringLiteral("pass"), limit.kept ? QStringLiteral("1") : QStringLiteral("0")},
            {QStringLiteral("error_msg"), limit.kept ? QString() : QStringLiteral("超出银行卡单笔支付限额")}};
}

QJsonObject TradeWire::terms(const DevTrade::BuyTerms &terms) {
    return {{QStringLiteral("fundCode"), terms.fundCode},
            {QStringLiteral("min_price"), decimal(terms.minPrice)},
            {QStringLiteral("max_price"), decimal(terms.maxPrice)},
            {QStringLiteral("depict"),
             QJsonArray{QStringLiteral("15:00前买入,按当日净值确认份额"),
                        QStringLiteral("T+1日确认份额,T+2日可查看收益"), QStringLiteral("赎回到账时间以基金公司为准")}},
            {QStringLiteral("fee_rate"), terms.feeRate},
            {QStringLiteral("old_rate"), terms.oldRate},
            {QStringLiteral("discount"), terms.discount},
            {QStringLiteral("fund_net"), terms.net},
            {QStringLiteral("fund_status"), terms.status}};
}
