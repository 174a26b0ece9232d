#pragma once

#include "devserver/world/DevAccounts.h"

#include <QJsonArray>
#include <QJsonObject>

#include <optional>

namespace DevTrade {

struct Book;
class TradeBooks;

// The cash account's records, one for each of its movements as the books played them: transfers in ("1": top-ups,
// refunds of cancelled buys, sale money), transfers out ("2": withdraws, payments of buys, programmes and
// follow-buys) and income ("3"). Each is an `AmountRecordInfo` of the records pages.
class CashRecords {
public:
    CashRecords(const TradeBooks &books, const DevAccounts::Account &account, const Book &money)
        : m_books(books)
        , m_account(account)
        , m_money(money) {}

    // The records of a type, newest first.
    QJsonArray list(int type) const;
    // The record of any type with that id.
    std::optional<QJsonObject> find(const QString &recordId) const;

private:
    QJsonObject record(qsizetype movement) const;
    QJsonObject transfer(qsizetype order) const;

    const TradeBooks &m_books;
    const DevAccounts::Account &m_account;
    const Book &m_money;
};

} // namespace DevTrade
