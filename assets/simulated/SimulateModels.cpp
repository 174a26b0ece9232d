/*
 * Turns an account reply into a SimulateAccount whose holdings are typed, and a holding into the
 * record handed to the detail screen.
 */
#include "assets/simulated/SimulateModels.h"

#include "core/toolbox/Utils.h"

SimulateAccount SimulateAccount::fromResult(const QVariant &result) {
    return Utils::objectWithDictionaryKind<SimulateAccount>(
        result, {{QStringLiteral("fund_list"), QStringLiteral("SimulateFundModel")}});
}

MyRichFundModel MyRichFundModel::fromHolding(const SimulateFundModel &holding) {
    MyRichFundModel model;
    model.name = holding.fund_name;
    model.code = holding.fund_code;
    model.amount = holding.amount;
    // The holding's one amount fills both fields; share, fund_net and others not assigned here
    // stay empty.
    model.hold_price = holding.amount;
    model.fund_money_type = holding.fund_money_type;
    model.fund_last_profit = holding.fund_last_profit;
    model.confirm_price = holding.confirm_price;
    return model;
}
