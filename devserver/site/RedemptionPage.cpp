/*
 * Lets a user redeem one fund of an order with the trade password. Opening the page asks the API
 * for the order's funds and shows a form for the chosen one; the form posts back to the same path,
 * which passes the sale to the API. A refused sale leads back to the form with the reason, an
 * accepted one to a plain notice. The same five values are carried through the address, the form
 * and the API calls, so the page keeps no state between requests.
 */
#include "devserver/site/RedemptionPage.h"

#include "devserver/http/DevHttp.h"
#include "devserver/site/PageTable.h"
#include "devserver/site/SitePage.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>
#include <QUrlQuery>

namespace {

using Request = DevHttp::Request;
using Reply = DevHttp::Reply;

// Used for the route, the form's action and the address given out, so the three stay the same.
constexpr char Path[] = "redeem/confirm";
const QString Title = QStringLiteral("赎回确认");
// The page asks the API on the server that serves it.
struct Partner {
    DevHttp &server;
};

// What the page carries from its address to the API, and back in its form.
const char *const Carried[] = {"orderId", "fundCode", "orderFundId", "userId", "userAuthStr"};

// A key the request lacks is still entered, with an empty value, so the form has all five fields.
// The password is not among them and so is not written back into the page.
QMap<QString, QString> carried(const Request &request) {
    QMap<QString, QString> values;
    for (const char *key : Carried)
        values.insert(QLatin1String(key), request.params.value(QLatin1String(key)));
    return values;
}

// The API's reply to what the page asks for the one who asked it: a password it tries counts for that source.
QJsonObject answer(DevHttp &server, const QString &method, const QString &path, const QMap<QString, QString> &params,
                   const QString &peer) {
    return QJsonDocument::fromJson(server.answer({method, path, params, {}, peer}).body).object();
}

// A missing value or one that is not a string reads as empty, so the API's codes and statuses
// match only when sent as strings.
QString field(const QJsonObject &object, const char *key) {
    return object.value(QLatin1String(key)).toString();
}

Reply notice(const QString &text) {
    return SitePage::document(Title,
                              QStringLiteral("<p class=\"empty\" id=\"notice\">%1</p>\n").arg(SitePage::escaped(text)));
}

// The fund as the user's order lists it, with the form that redeems it, sent once a tap; `said` is the last
// attempt's refusal.
Reply confirmation(DevHttp &server, const QMap<QString, QString> &redemption, const QString &peer,
                   const QString &said) {
    QMap<QString, QString> listed{{QStringLiteral("orderId"), redemption.value(QStringLiteral("orderId"))},
                                  {QStringLiteral("userId"), redemption.value(QStringLiteral("userId"))},
                                  {QStringLiteral("userAuthStr"), redemption.value(QStringLiteral("userAuthStr"))}};
    const QJsonObject list =
        answer(server, QStringLiteral("GET"), QStringLiteral("userAssets/redemptionOrderFundList"), listed, peer);
    if (field(list, "code") != QLatin1String("100"))
        return notice(field(list, "message"));
    // Stays empty when the order does not list the fund; its status then reads as empty and the
    // page answers that it cannot be redeemed. If the code is listed twice, the later entry is
    // used.
    QJsonObject fund;
    for (const QJsonValue &value : list.value(QLatin1String("data"))
                                       .toObject()
                                       .value(QLatin1String("result"))
                                       .toObject()
                                       .value(QLatin1String("fundList"))
                                       .toArray()) {
        if (field(value.toObject(), "fundCode") == redemption.value(QStringLiteral("fundCode")))
            fund = value.toObject();
    }
    // Status 3: held, and not being sold.
    if (field(fund, "status") != QLatin1String("3"))
        return notice(QStringLiteral("该基金当前不可赎回"));
    // The values come from the request, so they are escaped for the attribute; the names are the
    // fixed keys of Carried.
    QString hidden;
    for (auto it = redemption.cbegin(); it != redemption.cend(); ++it)
        hidden += QStringLiteral("<input type=\"hidden\" name=\"%1\" value=\"%2\">\n")
                      .arg(it.key(), it.value().toHtmlEscaped());
    const QString refusal =
        said.isEmpty() ? QString()
                       : QStringLiteral("<p class=\"note\" id=\"refusal\">%1</p>\n").arg(SitePage::escaped(said));
    return SitePage::document(
        Title, QStringLiteral("<div class=\"section\">\n<h2>赎回基金</h2>\n<div class=\"row\"><span class=\"name\">%1"
                              "<small>%2</small></span><span>%3份</span></div>\n</div>\n"
                              "<form class=\"form\" method=\"post\" action=\"/%4\" "
                              "onsubmit=\"document.getElementById('confirm').disabled = true\">\n%5"
                              "<input type=\"password\" name=\"password\" id=\"password\" inputmode=\"numeric\" "
                              "maxlength=\"6\" autocomplete=\"off\" placeholder=\"请输入6位交易密码\">\n%6"
                              "<button type=\"submit\" id=\"confirm\" class=\"btn blue\">确认赎回</button>\n</form>\n"
                              "<p class=\"note\">赎回份额按T日净值确认,资金T+1日到账zev账户</p>\n")
                   .arg(SitePage::escaped(field(fund, "fundName")), SitePage::escaped(field(fund, "fundCode")),
                        SitePage::escaped(field(fund, "share")), QLatin1String(Path), hidden, refusal));
}

// The page shows the confirmation; its form posts back here with the trade password.
Reply redemption(Partner &partner, const Request &request) {
    DevHttp &server = partner.server;
    const QMap<QString, QString> redemption = carried(request);
    // Any method other than POST only shows the form; nothing is sold.
    if (request.method != QLatin1String("POST"))
        return confirmation(server, redemption, request.peer, QString());
    // The password goes into a copy, so the map handed back to the form after a refusal does not
    // hold it.
    QMap<QString, QString> sale = redemption;
    sale.insert(QStringLiteral("password"), request.params.value(QStringLiteral("password")));
    const QJsonObject sold = answer(server, QStringLiteral("POST"),
                                    QStringLiteral("userAssets/postRedemptionOrderFund"), sale, request.peer);
    // The order is listed afresh after a refusal. If the fund can no longer be redeemed, the
    // viewer gets that notice instead of the form.
    if (field(sold, "code") != QLatin1String("100"))
        return confirmation(server, redemption, request.peer, field(sold, "message"));
    return notice(field(sold, "message"));
}

const PageTable::Page<Partner> Pages[] = {
    {Path, redemption},
};

} // namespace

// Writes the same keys that carried reads, with empty values for those the map lacks. The port is
// read at the call, so the server must already have its web port.
QString RedemptionPage::address(const DevHttp &server, const QMap<QString, QString> &redemption) {
    QUrlQuery query;
    for (const char *key : Carried)
        query.addQueryItem(QLatin1String(key), redemption.value(QLatin1String(key)));
    QUrl page(QStringLiteral("http://127.0.0.1:%1/%2").arg(QString::number(server.webPort()), QLatin1String(Path)));
    page.setQuery(query);
    return page.toString(QUrl::FullyEncoded);
}

// The context holds only a reference to the server, which must outlive the handler.
void RedemptionPage::install(DevHttp &server) {
    PageTable::install(server, std::make_shared<Partner>(Partner{server}), Pages);
}
