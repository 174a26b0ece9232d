#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>
#include <QVariantList>

// Records of the simulated account, as the server sends them: every field a decimal or display text.

// One fund held in a simulated account.
struct SimulateFundModel {
    Q_GADGET
    Q_PROPERTY(QString fund_code MEMBER fund_code)
    Q_PROPERTY(QString fund_name MEMBER fund_name)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString profit_rate MEMBER profit_rate)
    Q_PROPERTY(QString confirm_price MEMBER confirm_price)
    Q_PROPERTY(QString fund_last_profit MEMBER fund_last_profit)
    Q_PROPERTY(QString fund_money_type MEMBER fund_money_type)

public:
    QString fund_code;
    QString fund_name;
    QString amount;
    QString profit_rate;
    QString confirm_price;
    QString fund_last_profit;
    QString fund_money_type;

    // Part of the holding still waits for confirmation: any amount above zero.
    bool isUnconfirmed() const { return confirm_price.toDouble() > 0; }
};
ORBELUNE_MODEL(SimulateFundModel);

// The summary of one user's simulated account; `fund_list` holds SimulateFundModel values.
struct SimulateAccount {
    Q_GADGET
    Q_PROPERTY(QString assets MEMBER assets)
    Q_PROPERTY(QString last_profit MEMBER last_profit)
    Q_PROPERTY(QString month_profit MEMBER month_profit)
    Q_PROPERTY(QString count_profit MEMBER count_profit)
    Q_PROPERTY(QString av_money MEMBER av_money)
    Q_PROPERTY(QVariantList fund_list MEMBER fund_list)

public:
    QString assets;
    QString last_profit;
    QString month_profit;
    QString count_profit;
    QString av_money;
    QVariantList fund_list;

    // The "result" of an account reply, holdings included.
    static SimulateAccount fromResult(const QVariant &result);
    SimulateFundModel holding(qsizetype index) const { return fund_list.value(index).value<SimulateFundModel>(); }
};
ORBELUNE_MODEL(SimulateAccount);

// One simulated holding in detail.
struct MyRichFundModel {
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString hold_price MEMBER hold_price)
    Q_PROPERTY(QString confirm_price MEMBER confirm_price)
    Q_PROPERTY(QString fund_last_profit MEMBER fund_last_profit)
    Q_PROPERTY(QString sum_profit MEMBER sum_profit)
    Q_PROPERTY(QString share MEMBER share)
    Q_PROPERTY(QString fund_net MEMBER fund_net)
    Q_PROPERTY(QString funt_net_date MEMBER funt_net_date)
    Q_PROPERTY(QString last_profit_rate MEMBER last_profit_rate)
    Q_PROPERTY(QString fundStatus MEMBER fundStatus)
    Q_PROPERTY(QString fund_money_type MEMBER fund_money_type)
    Q_PROPERTY(QString fid MEMBER fid)
    Q_PROPERTY(QString funt_net MEMBER funt_net)

public:
    QString name;
    QString code;
    QString amount;
    QString hold_price;
    QString confirm_price;
    QString fund_last_profit;
    QString sum_profit;
    QString share;
    QString fund_net;
    QString funt_net_date;
    QString last_profit_rate;
    QString fundStatus;
    QString fund_money_type;
    QString fid;
    QString funt_net;

    // What the account row knows of a holding, until the detail reply arrives. The row carries no daily change
    // of the fund, so that field stays empty rather than taking the yuan profit.
    static MyRichFundModel fromHolding(const SimulateFundModel &holding);
};
ORBELUNE_MODEL(MyRichFundModel);

// One simulated order.
struct SimulateDealItem {
    Q_GADGET
    Q_PROPERTY(QString fund_code MEMBER fund_code)
    Q_PROPERTY(QString fund_name MEMBER fund_name)
    Q_PROPERTY(QString amount_type MEMBER amount_type)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString create_date MEMBER create_date)
    Q_PROPERTY(QString confirm_status MEMBER confirm_status)
    Q_PROPERTY(QString confirm_status_name MEMBER confirm_status_name)
    Q_PROPERTY(QString fund_money_type MEMBER fund_money_type)

public:
    QString fund_code;
    QString fund_name;
    QString amount_type;
    QString amount;
    QString create_date;
    QString confirm_status;
    QString confirm_status_name;
    QString fund_money_type;

    // The paged lists tell a page they already hold by its items.
    friend bool operator==(const SimulateDealItem &, const SimulateDealItem &) = default;
};
ORBELUNE_MODEL(SimulateDealItem);

// One position change in another user's simulated portfolio.
struct HoldShareModifyInfo {
    Q_GADGET
    Q_PROPERTY(QString create_date MEMBER create_date)
    Q_PROPERTY(QString fund_code MEMBER fund_code)
    Q_PROPERTY(QString fund_name MEMBER fund_name)
    Q_PROPERTY(QString amount_type MEMBER amount_type)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString old_rate MEMBER old_rate)
    Q_PROPERTY(QString now_rate MEMBER now_rate)
    Q_PROPERTY(QString net MEMBER net)
    Q_PROPERTY(QString fund_money_type MEMBER fund_money_type)

public:
    QString create_date;
    QString fund_code;
    QString fund_name;
    QString amount_type;
    QString amount;
    QString old_rate;
    QString now_rate;
    QString net;
    QString fund_money_type;
};
ORBELUNE_MODEL(HoldShareModifyInfo);

// Simulated-account keys some replies carry flat.
struct ViraulAccountModel {
    Q_GADGET
    Q_PROPERTY(QString assets MEMBER assets)
    Q_PROPERTY(QString last_profit MEMBER last_profit)
    Q_PROPERTY(QString month_profit MEMBER month_profit)
    Q_PROPERTY(QString count_profit MEMBER count_profit)
    Q_PROPERTY(QString fund_code MEMBER fund_code)
    Q_PROPERTY(QString fund_name MEMBER fund_name)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString profit_rate MEMBER profit_rate)
    Q_PROPERTY(QString confirm_price MEMBER confirm_price)
    Q_PROPERTY(QString fund_last_profit MEMBER fund_last_profit)

public:
    QString assets;
    QString last_profit;
    QString month_profit;
    QString count_profit;
    QString fund_code;
    QString fund_name;
    QString amount;
    QString profit_rate;
    QString confirm_price;
    QString fund_last_profit;
};
ORBELUNE_MODEL(ViraulAccountModel);

// The simulated account's rates as the personal centre's reply carries them.
struct VirtualAssets {
    Q_GADGET
    Q_PROPERTY(QString TotalProfitRate MEMBER TotalProfitRate)
    Q_PROPERTY(QString MonthProfitRate MEMBER MonthProfitRate)

public:
    QString TotalProfitRate;
    QString MonthProfitRate;
};
ORBELUNE_MODEL(VirtualAssets);
