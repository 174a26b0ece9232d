#pragma once

#include <QString>

// How the fund page writes its header figures and row texts: the pure rules, testable without a screen.
class FundFigures {
public:
    struct Status {
        QString title; // the title's second line; empty leaves the line as it is
        bool canBuy = false;
    };

    // Trading state by `fund_status`: only 0, 1 and 6 allow buying; unknown codes keep the line unchanged.
    static Status status(const QString &fundStatus);

    // "单位净值(MM-dd)" from a yyyyMMdd date, "--" in a slot that has nothing, "单位净值(--)" without a date.
    static QString netValueCaption(const QString &fundNetTime);
    static QString ranking(const QString &current, const QString &max);
    static QString founded(const QString &yearNum);
    static QString lastRiseCaption(const QString &lastRiseName);
    static QString orDash(const QString &value);
    // A figure the server did not give is unknown: "--", never a zero.
    static QString percent(const QString &value);
    static QString fourDecimals(const QString &value);
    static QString feeRate(const QString &feeRate);
    // "(原:1.50%)": the old rate, struck through by the page between the parentheses.
    static QString oldRate(const QString &oldRate);
    // "熊市", "震荡市" or "牛市"; empty for any other value, which keeps the row's own text.
    static QString phaseFeature(const QString &feature);
    // Market-phase rows are white and light grey by turns, the first phase white.
    static QString phaseRowBackground(int row);

    // "查看测评" is offered only for funds founded at least 0.6 years ago.
    static bool showsScoreButton(const QString &yearNum);
    static bool isOnWatchList(const QString &attention);
    static QString watchListTitle(const QString &attention);

    // Rows of the market-phase section for n phases: a header and every phase while n < 4, otherwise the
    // header, three phases and an unfold row, or every phase and a fold row when expanded.
    static int phaseRowCount(int phases, bool expanded);
    static QString archiveText(bool moneyFund);
};
