#pragma once

#include "devserver/world/DevCatalogue.h"
#include "devserver/world/FundPeers.h"

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

class DevWorld;

// A fund's pages as the world holds it: the detail page's header and market phases, the profile, the portfolio
// and the managers.
class FundProfile {
public:
    // A fund's place among the funds of its type, the largest figure first, and how many were compared; both empty
    // when the fund has no such figure.
    struct Place {
        QString place;
        QString count;
    };
    // What places an ordinary fund among its type on its page.
    struct Standing {
        Place income;
        QString monthRiseChance;
        Place chance;
        // The deepest fall, as a positive figure.
        QString maxDrawdown;
        // In yuan.
        double scale = 0;
    };
    // The header of the detail page, ordinary or money fund alike: the fund as the catalogue holds it, whole, and what
    // the page adds to it.
    struct Header {
        DevCatalogue::Fund fund;
        QStringList labels;
        // The years since the fund was founded.
        double years = 0;
        // None for a money fund, which is not ranked and keeps its value.
        std::optional<Standing> standing;
    };
    // A market phase of the year and the fund's rise in it, in percent, with its place among its type.
    struct MarketPhase {
        QDate from;
        QDate to;
        QString feature;
        QString rise;
        Place place;
    };
    // A band of a fee: the amount or the time held it applies to and its rate, in percent; a purchase's from five
    // million on is a fixed sum in yuan.
    struct Fee {
        QString range;
        QString rate;
        // A purchase fee after the discount.
        QString paid;
    };
    struct Basic {
        QString fullName;
        QDate founded;
        // In yuan.
        double scale = 0;
        QString company;
        QString custodian;
        QString idea;
        QString strategy;
        // The type's yearly fees, in percent; empty for a type the world does not know.
        QString managementFee;
        QString custodyFee;
        // None for a money fund.
        QList<Fee> purchase;
        QList<Fee> redemption;
    };
    // A stock, bond or industry the fund holds and its share of the fund, in percent; only a stock has a security
    // code.
    struct Holding {
        QString name;
        QString security;
        double share = 0;
    };
    // The quarter's report the fund last published: its shares of stocks and bonds in percent, and its size and
    // their values in yuan.
    struct AssetReport {
        QDate end;
        QString title;
        double stockShare = 0;
        double bondShare = 0;
        double scale = 0;
        double stocks = 0;
        double bonds = 0;
    };
    struct Portfolio {
        QList<Holding> stocks;
        QList<Holding> industries;
        AssetReport report;
        QList<Holding> bonds;
    };
    struct Manager {
        QString id;
        QString name;
        // The start of the first day the world holds of the fund, when the managers took it over.
        qint64 since = 0;
        // The fund's rise since then, in percent.
        QString yield;
    };

    FundProfile(const DevWorld &world, FundPeers &peers, const QString &code);

    // What the world holds of the fund and its place among its type.
    Header header() const;
    QList<MarketPhase> marketPhases() const;
    Basic basic() const;
    Portfolio portfolio() const;
    QList<Manager> managers() const;

    // The fund's size as its header shows it, in 亿.
    static QString scaleText(double yuan);

private:
    // What the world holds of the fund beside its row: sizes in yuan, shares in percent.
    struct Facts {
        QString fullName;
        QDate founded;
        double scale = 0;
        QString custodian;
        QString idea;
        QString strategy;
        double stockShare = 0;
        double bondShare = 0;
    };
    static Facts factsOf(const DevWorld &world, const QString &code);
    QList<Holding> holdings(const QString &kind) const;
    AssetReport assetReport() const;

    const DevWorld &m_world;
    FundPeers &m_peers;
    QString m_code;
    DevCatalogue::Fund m_fund;
    Facts m_facts;
};
