/*
 * Works out what the progress page shows from two sources: side, amount and finish state come from
 * the order item, the rest from the optional detail. It keeps copies of both and computes every
 * answer on request, so a new detail needs a new object. Most answers hang on marking(), which
 * picks the reached steps, the red lines and the set of figures.
 */
#include "assets/records/OrderProgress.h"

#include "assets/records/DealState.h"
#include "core/net/ReplyCodes.h"
#include "core/toolbox/Utils.h"

namespace {
const QString Announced = QStringLiteral("以基金公司公告为准");
const QString ViewProfit = QStringLiteral("查看收益");
// Buys up to this amount carry the small-order notice.
constexpr double NoticeLimit = 500;
} // namespace

OrderProgress::OrderProgress(const DealItemModel &item, const std::optional<FundDealDetailModel> &detail)
    : m_item(item)
    , m_detail(detail) {}

// Takes a pointer to member, so this one check for a missing detail serves every field; callers
// then get empty text.
QString OrderProgress::field(QString FundDealDetailModel::*member) const {
    return m_detail ? (*m_detail).*member : QString();
}

ReplyCodes::OrderSide OrderProgress::side() const {
    return ReplyCodes::as<ReplyCodes::OrderSide>(m_item.amountType);
}

// Rests on the item alone, so it can answer before a detail has arrived.
bool OrderProgress::isBuy() const {
    return side() == ReplyCodes::OrderSide::Buy;
}

bool OrderProgress::isSubscription() const {
    return ReplyCodes::as<ReplyCodes::TradeType>(field(&FundDealDetailModel::trade_type)) ==
           ReplyCodes::TradeType::Subscription;
}

bool OrderProgress::isFailedOrCancelled() const {
    return DealState::isFailedOrCancelled(m_item.isFinish);
}

int OrderProgress::marking() const {
    // Empty or unreadable text gives 0, so without a detail no step counts as reached.
    return field(&FundDealDetailModel::marking_status).trimmed().toInt();
}

// All four conditions must hold. The limit is inclusive: 500 qualifies, 500.01 doesn't. An amount
// that can't be parsed counts as 0 and so passes that test.
bool OrderProgress::showsNotice() const {
    return m_item.amount.trimmed().toDouble() <= NoticeLimit && !DealState::isCancelled(m_item.isFinish) && isBuy() &&
           ReplyCodes::isSet(field(&FundDealDetailModel::is_message));
}

// The flag alone isn't enough: the side must also be known as Buy or Sale.
bool OrderProgress::allowsCancel() const {
    const ReplyCodes::OrderSide side = this->side();
    return ReplyCodes::isSet(field(&FundDealDetailModel::is_cancel)) &&
           (side == ReplyCodes::OrderSide::Buy || side == ReplyCodes::OrderSide::Sale);
}

QString OrderProgress::date(const QString &seconds, const QString &pattern) {
    // Without this, empty text would be read as 0 and shown as a day in 1970.
    if (seconds.trimmed().isEmpty())
        return {};
    return Utils::formatTimeInterval(seconds.trimmed().toDouble(), pattern);
}

QString OrderProgress::dateWithWeek(const QString &seconds, const QString &pattern) {
    // Checked here as well as in date(), or a weekday would follow an empty date.
    if (seconds.trimmed().isEmpty())
        return {};
    return date(seconds, pattern) + Utils::formatTimeWeek(seconds.trimmed().toDouble());
}

QString OrderProgress::netOfDay(const QString &net, const QString &seconds, const QString &fallback) {
    QString day = date(seconds, QStringLiteral("MM-dd"));
    // The fallback counts only when `seconds` gave no day. A day of 05-12 ends up as "(05-12)"
    // after the four-place value; with neither day the brackets go too.
    if (day.isEmpty())
        day = date(fallback, QStringLiteral("MM-dd"));
    const QString value = Utils::toFormatPrice4String(net);
    return day.isEmpty() ? value : QStringLiteral("%1(%2)").arg(value, day);
}

// An ordinary buy has four steps; a sale or a subscription ends with the third, which hides its
// bottom line for that reason.
QList<ProgressStep> OrderProgress::steps() const {
    QList<ProgressStep> steps{stepOne(), stepTwo(), stepThree()};
    if (isBuy() && !isSubscription())
        steps.append(stepFour());
    return steps;
}

ProgressStep OrderProgress::stepOne() const {
    const int s = marking();
    ProgressStep step;
    step.topLineHidden = true;
    step.title = QStringLiteral("申请已受理");
    step.time = date(field(&FundDealDetailModel::create_date), QStringLiteral("MM-dd HH:mm"));
    step.icon = QStringLiteral("申请已受理-红");
    step.reached = s >= 1;
    // The line between two steps is split between both: this threshold must equal the next step's
    // `topLineRed`, here 2, then 3 and 4 further down, or the line would change colour halfway.
    step.bottomLineRed = s >= 2;
    step.bankState = field(&FundDealDetailModel::status_msg);
    step.bankStateShown = !step.bankState.isEmpty();
    return step;
}

ProgressStep OrderProgress::stepTwo() const {
    const int s = marking();
    ProgressStep step;
    step.reached = s >= 2;
    step.topLineRed = s >= 2;
    step.bottomLineRed = s >= 3;
    step.icon = s >= 2 ? QStringLiteral("确认净值和预估份额-红-") : QStringLiteral("确认净值和预估份额-灰-");
    // Only a subscription keeps this time; the else branch below replaces it with the estimated
    // confirmation day.
    step.time =
        s >= 3 ? dateWithWeek(field(&FundDealDetailModel::establish_date), QStringLiteral("MM-dd ")) : Announced;
    if (isSubscription()) {
        step.title = QStringLiteral("基金成立,确认份额");
    } else {
        step.title = isBuy() ? QStringLiteral("确认净值和预估份额") : QStringLiteral("确认净值和预估金额");
        step.time = dateWithWeek(field(&FundDealDetailModel::reckon_confirm_date), QStringLiteral("MM-dd "));
    }
    return step;
}

ProgressStep OrderProgress::stepThree() const {
    const int s = marking();
    ProgressStep step;
    // A sale finishes here: the money's arrival is its last step, so the buy handling below never
    // sees it.
    if (!isBuy()) {
        step.bottomLineHidden = true;
        step.title = QStringLiteral("卖出金额到账(zev账号)");
        step.time = dateWithWeek(field(&FundDealDetailModel::profit_date), QStringLiteral("MM-dd "));
        step.reached = s >= 3;
        step.topLineRed = s >= 3;
        step.icon = s >= 3 ? QStringLiteral("查看收益-红") : QStringLiteral("查看收益-灰");
        return step;
    }
    if (isSubscription()) {
        // No title is set for a subscription, so the cell's own stays, except at marking 3.
        step.time = QStringLiteral("基金成立日");
        step.bottomLineHidden = true;
    } else {
        step.title = QStringLiteral("份额确认，开始计算收益");
        step.time = dateWithWeek(field(&FundDealDetailModel::reckon_profit_date), QStringLiteral("MM-dd "));
    }
    step.reached = s >= 3;
    step.topLineRed = s >= 3;
    step.bottomLineRed = s >= 4;
    step.icon = s >= 3 ? QStringLiteral("份额确认，开始计算收益-红-") : QStringLiteral("份额确认，开始计算收益-灰-");
    // These overrides must follow the branch above, because they replace what it set: at exactly 3
    // the title, from 4 on the time. At 4 the title is the branch's again.
    if (s == 3)
        step.title = ViewProfit;
    if (s >= 4)
        step.time = dateWithWeek(field(&FundDealDetailModel::reckon_income_date), QStringLiteral("MM-dd "));
    return step;
}

// Used only for a buy that isn't a subscription; it turns reached at 4, one marking after the
// third step.
ProgressStep OrderProgress::stepFour() const {
    const int s = marking();
    ProgressStep step;
    step.bottomLineHidden = true;
    step.title = ViewProfit;
    step.time = dateWithWeek(field(&FundDealDetailModel::reckon_income_date), QStringLiteral("MM-dd "));
    step.reached = s >= 4;
    step.topLineRed = s >= 4;
    step.icon = s >= 4 ? QStringLiteral("查看收益-红") : QStringLiteral("查看收益-灰");
    return step;
}

// Nothing before marking 2 or for a failed or cancelled order; at 2 the net value plus one
// estimate, in shares for a buy and money for a sale; from 3 on the four confirmed figures.
QList<std::pair<QString, QString>> OrderProgress::figures() const {
    const int s = marking();
    if (isFailedOrCancelled() || s < 2)
        return {};
    if (s == 2) {
        QList<std::pair<QString, QString>> rows{
            {QStringLiteral("确认净值"),
             netOfDay(field(&FundDealDetailModel::reckon_fund_net), field(&FundDealDetailModel::reckon_fund_net_date),
                      field(&FundDealDetailModel::reckon_confirm_date))}};
        if (isBuy())
            rows.append({QStringLiteral("预估份额"), QStringLiteral("%1份").arg(Utils::toFormatPriceString(
                                                         field(&FundDealDetailModel::reckon_fund_net_share)))});
        else
            rows.append({QStringLiteral("预估金额"), QStringLiteral("%1元").arg(Utils::toFormatPriceString(
                                                         field(&FundDealDetailModel::reckon_fund_money)))});
        return rows;
    }
    return {
        {QStringLiteral("确认金额"),
         QStringLiteral("%1元").arg(Utils::toFormatPriceString(field(&FundDealDetailModel::confirm_amount)))},
        {QStringLiteral("确认份额"),
         QStringLiteral("%1份").arg(Utils::toFormatPriceString(field(&FundDealDetailModel::confirm_share)))},
        // The net value with its own day, the trade day's: the shares are confirmed a trading day later.
        {QStringLiteral("确认净值"),
         netOfDay(field(&FundDealDetailModel::confirm_net), field(&FundDealDetailModel::fund_net_date),
                  field(&FundDealDetailModel::confirm_date))},
        {QStringLiteral("手续费"),
         Utils::toFormatPriceString(field(&FundDealDetailModel::poundage)) + QStringLiteral("元")},
    };
}
