/*
 * Holds the detail of an order as plain text, with each field also exposed as a gadget property of
 * the same name, so that code can fill or read it through the meta-object. Nothing is converted
 * here: OrderProgress and FundDealDetailViewController parse numbers, dates and codes when they
 * build what is shown. A new field therefore needs both a member and its Q_PROPERTY line.
 */
#pragma once

#include "core/toolbox/ModelClass.h"

#include <QMetaType>
#include <QString>

// The partner's detail of one single-fund order: what was ordered, how far it has got (`marking_status` 0 to 4)
// and the figures known so far. Times are seconds since 1970 as text.
struct FundDealDetailModel {
    Q_GADGET
    Q_PROPERTY(QString fund_code MEMBER fund_code)
    Q_PROPERTY(QString fund_name MEMBER fund_name)
    Q_PROPERTY(QString amount_type MEMBER amount_type)
    Q_PROPERTY(QString amount MEMBER amount)
    Q_PROPERTY(QString create_date MEMBER create_date)
    Q_PROPERTY(QString third_part_order_id MEMBER third_part_order_id)
    Q_PROPERTY(QString is_cancel MEMBER is_cancel)
    Q_PROPERTY(QString status MEMBER status)
    Q_PROPERTY(QString confirm_date MEMBER confirm_date)
    Q_PROPERTY(QString profit_date MEMBER profit_date)
    Q_PROPERTY(QString confirm_amount MEMBER confirm_amount)
    Q_PROPERTY(QString confirm_share MEMBER confirm_share)
    Q_PROPERTY(QString fund_net_date MEMBER fund_net_date)
    Q_PROPERTY(QString marking_status MEMBER marking_status)
    Q_PROPERTY(QString fund_net MEMBER fund_net)
    Q_PROPERTY(QString confirm_net MEMBER confirm_net)
    Q_PROPERTY(QString poundage MEMBER poundage)
    Q_PROPERTY(QString reckon_confirm_date MEMBER reckon_confirm_date)
    Q_PROPERTY(QString reckon_profit_date MEMBER reckon_profit_date)
    Q_PROPERTY(QString reckon_fund_net MEMBER reckon_fund_net)
    Q_PROPERTY(QString reckon_fund_net_date MEMBER reckon_fund_net_date)
    Q_PROPERTY(QString reckon_fund_net_share MEMBER reckon_fund_net_share)
    Q_PROPERTY(QString reckon_income_date MEMBER reckon_income_date)
    Q_PROPERTY(QString reckon_fund_money MEMBER reckon_fund_money)
    Q_PROPERTY(QString cancel_price_msg MEMBER cancel_price_msg)
    Q_PROPERTY(QString trade_type MEMBER trade_type)
    Q_PROPERTY(QString is_message MEMBER is_message)
    Q_PROPERTY(QString establish_date MEMBER establish_date)
    Q_PROPERTY(QString buy_fail_msg MEMBER buy_fail_msg)
    Q_PROPERTY(QString status_msg MEMBER status_msg)
    Q_PROPERTY(QString payType MEMBER payType)

public:
    QString fund_code;
    QString fund_name;
    // Read as a ReplyCodes::OrderSide for the compact page's summary; OrderProgress takes the side
    // from the order item instead.
    QString amount_type;
    QString amount;
    QString create_date;
    QString third_part_order_id;
    QString is_cancel;
    // Read as a ReplyCodes::OrderStatus; Cancelled cuts the compact page down to two rows.
    QString status;
    QString confirm_date;
    QString profit_date;
    QString confirm_amount;
    QString confirm_share;
    // The day put in brackets after the net value; `confirm_date` stands in when it is empty.
    QString fund_net_date;
    // Parsed as an integer, with empty or unreadable text counting as 0, which means no step
    // reached.
    QString marking_status;
    QString fund_net;
    QString confirm_net;
    QString poundage;
    QString reckon_confirm_date;
    QString reckon_profit_date;
    QString reckon_fund_net;
    QString reckon_fund_net_date;
    // Estimated shares of a buy, shown while the marking is 2; a sale shows `reckon_fund_money`
    // there.
    QString reckon_fund_net_share;
    QString reckon_income_date;
    QString reckon_fund_money;
    QString cancel_price_msg;
    QString trade_type;
    QString is_message;
    // Dates the second step of a subscription once the marking is 3 or more.
    QString establish_date;
    QString buy_fail_msg;
    QString status_msg;
    // How a buy was paid: "1" from the cash account, "2" by the bank card, where a cancel returns its money.
    QString payType;
};
ORBELUNE_MODEL(FundDealDetailModel);
