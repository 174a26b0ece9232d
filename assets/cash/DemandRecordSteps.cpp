/*
 * Turns one record into a list of steps that the page draws row by row, without touching a widget.
 * The kind of movement picks the steps, and the progress number decides which are reached, which
 * icon each gets and which line pieces are red. The result depends on the record alone, so the
 * page can call this again for each row count, height and cell.
 */
#include "assets/cash/DemandRecordSteps.h"

#include "core/net/ReplyCodes.h"
#include "core/toolbox/Utils.h"

namespace DemandRecordSteps {

namespace {
const QString Done = QStringLiteral("交易记录红√");

QString date(const QString &seconds, const QString &pattern) {
    // Text that is no number converts to 0 and is then formatted as time 0.
    return Utils::formatTimeInterval(double(seconds.toLongLong()), pattern);
}

// "MM-dd" and the weekday.
QString day(const QString &seconds) {
    return QStringLiteral("%1 %2").arg(date(seconds, QStringLiteral("MM-dd")),
                                       Utils::formatTimeWeek(double(seconds.toLongLong())));
}

// A stretch not reached is still drawn, in the colour its cell gives it. Hidden is the default in
// Step and stays for the ends of the timeline.
Line redWhen(bool reached) {
    return reached ? Line::Red : Line::Layout;
}

// Fills the %1 of an icon name: "查看收益-%1" becomes "查看收益-红" when reached and "查看收益-灰" when not.
QString mark(const QString &name, bool reached) {
    return name.arg(reached ? QStringLiteral("红") : QStringLiteral("灰"));
}
} // namespace

QList<Step> steps(const AmountRecordInfo &record) {
    // Anything that does not parse as a number counts as 0, which leaves only the first step
    // reached.
    const int n = record.newhere.toInt();
    switch (ReplyCodes::as<ReplyCodes::CashRecordKind>(record.amount_type)) {
    case ReplyCodes::CashRecordKind::PaidOut: {
        Step out;
        out.title = QStringLiteral("转出");
        out.time = QStringLiteral("实际到账 %1").arg(date(record.t1, QStringLiteral("MM-dd HH:mm")));
        out.image = Done;
        out.reached = true;
        return {out};
    }
    case ReplyCodes::CashRecordKind::Withdrawing: {
        Step request;
        request.bankCell = true;
        request.title = QStringLiteral("提交转出申请");
        request.time = date(record.create_date, QStringLiteral("MM-dd"));
        request.bank = record.bankname;
        request.image = Done;
        request.reached = true;
        // The line between two steps has two halves with separate thresholds: at n = 1 this lower
        // half is red while the upper half of the next step waits for n = 2.
        request.lower = redWhen(n >= 1);
        request.height = 75;
        Step arrival;
        arrival.title = QStringLiteral("到账时间");
        arrival.time = day(record.t1);
        arrival.reached = n >= 2;
        arrival.image = mark(QStringLiteral("查看收益-%1"), arrival.reached);
        arrival.upper = redWhen(n >= 2);
        arrival.upperTop = -1;
        return {request, arrival};
    }
    case ReplyCodes::CashRecordKind::ToppedUp:
    case ReplyCodes::CashRecordKind::PaidIn: {
        Step in;
        in.title = QStringLiteral("%1 转入").arg(date(record.create_date, QStringLiteral("MM-dd")));
        in.titleTop = 14;
        in.timeHidden = true;
        in.image = Done;
        in.reached = true;
        // With n = 2 this line and the shares step with its upper line are red, while the line
        // onward and the income step are not; n = 3 turns those red too.
        in.lower = redWhen(n >= 1);
        Step shares;
        shares.title = day(record.t1);
        shares.time = QStringLiteral("开始计算收益");
        shares.reached = n >= 2;
        shares.image = mark(QStringLiteral("份额确认，开始计算收益-%1-"), shares.reached);
        shares.upper = redWhen(n >= 2);
        shares.lower = redWhen(n >= 3);
        Step income;
        income.title = day(record.t2);
        income.time = QStringLiteral("第一笔收益到账");
        income.reached = n >= 3;
        income.image = mark(QStringLiteral("查看收益-%1"), income.reached);
        income.upper = redWhen(n >= 3);
        return {in, shares, income};
    }
    default: {
        Step layout;
        // The unfilled step still counts as a row, so the page shows its summary and one untouched
        // step cell.
        layout.filled = false;
        return {layout};
    }
    }
}

} // namespace DemandRecordSteps
