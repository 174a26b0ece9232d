/*
 * Turns fund codes into HTML rows and, beside them, into the JSON arrays that the rows' links
 * index. Both ways of adding a row look the fund up in the catalogue, settle its figure and
 * caption, and meet in one private step that appends the data and the markup together. The markup
 * gathers until the caller takes it, while the arrays keep growing for the whole page. A code the
 * catalogue lacks adds neither a row nor data.
 */
#include "devserver/site/SiteFunds.h"

#include "devserver/money/DevMoney.h"
#include "devserver/site/SitePage.h"
#include "devserver/world/DevCatalogue.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/FundHistory.h"

#include <QJsonObject>

void SiteFunds::addRow(const QString &code, const QString &id, bool buyable) {
    const std::optional<DevCatalogue::Fund> fund = DevCatalogue::fund(m_world, code);
    if (!fund)
        return;
    // The figures the fund's own page shows.
    if (fund->isMoneyFund()) {
        // The yield as the fund's page shows it, four decimals, shown here with two; a fund without one yet shows
        // none, as its page does.
        const std::optional<FundHistory::YieldDay> latest = FundHistory(m_world, code).latestYield();
        // A latest yield that reads 2.3456 with four decimals is shown as 2.35%.
        const QString yield = latest ? QString::number(DevMoney::fourDecimals(latest->yield7).toDouble(), 'f', 2) + u'%'
                                     : QStringLiteral("--");
        add(*fund, id, yield, QStringLiteral("七日年化"), buyable);
        return;
    }
    const QString &rise = fund->yearIncome;
    // A rise of 12.3 reads +12.3%, while -4.5 keeps its own minus and 0 gets no sign.
    add(*fund, id,
        rise.isEmpty() ? QStringLiteral("--") : (rise.toDouble() > 0 ? QStringLiteral("+") : QString()) + rise + u'%',
        QStringLiteral("近一年"), buyable);
}

void SiteFunds::addRow(const QString &code, const QString &id, const QString &figure, const QString &caption) {
    if (const std::optional<DevCatalogue::Fund> fund = DevCatalogue::fund(m_world, code))
        add(*fund, id, figure, caption, false);
}

void SiteFunds::add(const DevCatalogue::Fund &fund, const QString &id, const QString &figure, const QString &caption,
                    bool buyable) {
    const QString &code = fund.code;
    const QString &name = fund.name;
    const QString &moneyType = fund.moneyType;
    const QString typeName = DevCatalogue::typeName(m_world, fund.type, moneyType);
    // Read before the append, so it is the index of the entry added next: the first row links to
    // page.funds[0].
    const QString n = QString::number(m_funds.size());
    m_funds.append(QJsonObject{
        {QStringLiteral("fundCode"), code},
        {QStringLiteral("fundName"), name},
        {QStringLiteral("fund_money_type"), moneyType},
        {QStringLiteral("changeDate"), moneyType == QLatin1String("1") ? QStringLiteral("1") : QStringLiteral("12")}});
    // One arg call fills all the places in a single pass, so a percent sign in a name or figure is
    // not taken for a marker.
    QString row =
        QStringLiteral("<div class=\"row\">\n<a class=\"name\" id=\"%1\" href=\"%2\">%3<small>%4 · %5</small></a>\n"
                       "<div class=\"rate\">%6<small>%7</small></div>\n")
            .arg(id, SitePage::hybridLink(QStringLiteral("goFundDetail"), QStringLiteral("page.funds[%1]").arg(n)),
                 SitePage::escaped(name), code, SitePage::escaped(typeName), figure, caption);
    if (buyable) {
        // Counted apart from the funds, since only rows with a button add here: after one row
        // without a button, the second fund is page.funds[1] but page.buys[0].
        const QString buy = QString::number(m_buys.size());
        m_buys.append(QJsonObject{{QStringLiteral("fundCode"), code},
                                  {QStringLiteral("fundName"), name},
                                  {QStringLiteral("fund_money_type"), moneyType}});
        // A reader hears which fund each of the list's buttons buys.
        row += QStringLiteral("<a class=\"btn\" id=\"buy%1\" href=\"%2\" aria-label=\"购买%3\">购买</a>\n")
                   .arg(QString(id).remove(QStringLiteral("fund")),
                        SitePage::hybridLink(QStringLiteral("buyFundInput"), QStringLiteral("page.buys[%1]").arg(buy)),
                        name.toHtmlEscaped());
    }
    m_html += row + QStringLiteral("</div>\n");
}
