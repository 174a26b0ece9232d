#pragma once

#include "devserver/world/DevAccounts.h"

#include <QList>
#include <QString>

#include <optional>

namespace DevTrade {

struct Book;
class TradeBooks;

// What a record of the cash account says its money did.
enum class CashRecordKind {
    // Left the account: a payment of a buy, a programme or a follow-buy, or a withdraw that has reached the card.
    PaidOut,
    ToppedUp,
    Income,
    // Came back or in: a refund of a cancelled buy, or a sale's money.
    PaidIn,
    // A withdraw on its way to the card.
    Withdrawing,
};

// The three lists of the records: money in, money out, and income.
enum class CashFlow { In, Out, Income };

// One record of the cash account, in cents and seconds since 1970. A record's timeline has up to two steps after its
// making; an income has none.
struct CashRecord {
    QString id;
    CashRecordKind kind = CashRecordKind::PaidOut;
    qint64 created = 0;
    qint64 cents = 0;
    // Its title in the list, and its name on its own page.
    QString title;
    QString name;
    std::optional<qint64> firstStep;
    std::optional<qint64> secondStep;
    // How many of its steps it has reached, its making counted.
    std::optional<int> stepsReached;
    // The card a withdraw goes to.
    QString bank;
};

// The cash account's records, one for each of its movements as the books played them: money in (top-ups, refunds of
// cancelled buys, sale money), money out (withdraws, payments of buys, programmes and follow-buys) and income.
class CashRecords {
public:
    CashRecords(const TradeBooks &books, const DevAccounts::Account &account, const Book &money)
        : m_books(books)
        , m_account(account)
        , m_money(money) {}

    // The records of a list, newest first.
    QList<CashRecord> list(CashFlow flow) const;
    // The record of any list with that id.
    std::optional<CashRecord> find(const QString &recordId) const;

private:
    CashRecord record(qsizetype movement) const;
    CashRecord transfer(qsizetype order) const;

    const TradeBooks &m_books;
    const DevAccounts::Account &m_account;
    const Book &m_money;
};

} // namespace DevTrade
