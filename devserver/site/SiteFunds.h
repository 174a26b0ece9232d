#pragma once

#include "devserver/world/DevCatalogue.h"

#include <QJsonArray>
#include <QString>

#include <utility>

class DevWorld;

// Rows of funds on the site's pages, as the world holds them: each names the fund, its code and type and a figure,
// opens the fund's page and may offer to buy it. The rows' bridge calls name the page's data: `page.funds[n]` and
// `page.buys[n]`, which the rows fill.
class SiteFunds {
public:
    explicit SiteFunds(const DevWorld &world)
        : m_world(world) {}

    // A row of the fund with its year's rise (a money fund: its seven-day yield); `id` names the row's links.
    void addRow(const QString &code, const QString &id, bool buyable = true);
    // A row with a figure of the caller's.
    void addRow(const QString &code, const QString &id, const QString &figure, const QString &caption);

    // The rows added since the last call, for one section of the page.
    QString takeHtml() { return std::exchange(m_html, QString()); }
    QJsonArray funds() const { return m_funds; }
    QJsonArray buys() const { return m_buys; }

private:
    void add(const DevCatalogue::Fund &fund, const QString &id, const QString &figure, const QString &caption,
             bool buyable);

    const DevWorld &m_world;
    QString m_html;
    QJsonArray m_funds;
    QJsonArray m_buys;
};
