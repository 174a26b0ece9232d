#pragma once

#include <QMap>
#include <QString>

class DevHttp;

// The fund-sales partner's page where one fund of a programme order is redeemed: it shows the fund and its shares
// and asks the trade password, which it sends with the redemption to the API. Made from what the API answers the
// user the address names.
namespace RedemptionPage {

// The page's address for the user's redemption of `fundCode` from the order: "orderId", "fundCode", "orderFundId",
// "userId" and "userAuthStr".
QString address(const DevHttp &server, const QMap<QString, QString> &redemption);

void install(DevHttp &server);

} // namespace RedemptionPage
