#pragma once

#include "assets/records/FundDealDetailModel.h"
#include "core/net/ReplyCodes.h"
#include "trading/models/DealItemModel.h"

#include <QList>
#include <QString>

#include <optional>
#include <utility>

// How one step of the timeline looks. An empty title keeps the cell's own.
struct ProgressStep {
    QString title;
    QString time;
    QString icon;
    bool reached = false;
    bool topLineHidden = false;
    bool bottomLineHidden = false;
    bool topLineRed = false;
    bool bottomLineRed = false;
    bool bankStateShown = false;
    QString bankState;
};

// What the order progress page shows of a single-fund order: the order as its opener knew it and the partner's
// last detail, if one has arrived.
class OrderProgress {
public:
    OrderProgress(const DealItemModel &item, const std::optional<FundDealDetailModel> &detail);

    bool isBuy() const;
    bool isSubscription() const;
    // The opener knew the order had failed or been cancelled: no figures, one explaining row.
    bool isFailedOrCancelled() const;
    int marking() const;
    int sectionCount() const { return isFailedOrCancelled() ? 2 : 3; }
    // The small-order notice above the summary.
    bool showsNotice() const;
    bool allowsCancel() const;
    QList<ProgressStep> steps() const;
    // Title and value of each figure row.
    QList<std::pair<QString, QString>> figures() const;

    // Seconds since 1970 as text in `pattern`; nothing for an empty text.
    static QString date(const QString &seconds, const QString &pattern);
    // The date in `pattern` followed by its weekday.
    static QString dateWithWeek(const QString &seconds, const QString &pattern);
    // A net value with the day it is of in brackets, that of `seconds`, else of `fallback`; alone without either.
    static QString netOfDay(const QString &net, const QString &seconds, const QString &fallback);

private:
    QString field(QString FundDealDetailModel::*member) const;
    ReplyCodes::OrderSide side() const;
    ProgressStep stepOne() const;
    ProgressStep stepTwo() const;
    ProgressStep stepThree() const;
    ProgressStep stepFour() const;

    DealItemModel m_item;
    std::optional<FundDealDetailModel> m_detail;
};
