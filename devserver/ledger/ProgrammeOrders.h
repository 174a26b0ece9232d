#pragma once

#include "devserver/ledger/AccountState.h"

#include <QDate>
#include <QList>
#include <QMap>
#include <QString>

#include <optional>

class DevWorld;

// The development server's programme orders: each user's plan of a programme with the part of the planned amount
// that goes to every fund, and its reminder settings. Money in cents. What was paid and sold of them is the trade
// books'. They live in the development world, so a folder keeps them.
class ProgrammeOrders {
public:
    struct Part {
        QString code;
        QString name;
        double proportion = 0;
        qint64 cents = 0;
    };

    // Numbered by its row: 880000 and its seq, its serial "PO", the year it was made and its seq.
    struct Order {
        qint64 seq = 0;
        QString id;
        QString sn;
        QString userId;
        QString programmeId;
        QString programmeName;
        QString introduction;
        qint64 planned = 0;
        QList<Part> parts;
        QDate created;
        // The programme's expected yearly rate, percent.
        double programRate = 0;
        // The reminder settings the order page saves.
        QString isRemind = QStringLiteral("0");
        int reduce = 10;
        int rise = 20;
    };

    // Reads the orders the world keeps.
    explicit ProgrammeOrders(DevWorld &world);

    // Splits `cents` by the parts' proportions (percent); the rounding remainder goes to the largest part so the
    // parts add up to the whole.
    static void split(QList<Part> &parts, qint64 cents);
    // The parts an order of the programme for `cents` has, its funds as the programme has them now.
    QList<Part> parts(const QString &programmeId, qint64 cents) const;

    // A new order of the world's programme for `cents`, its funds and rate as the programme has them now; null for
    // a programme the world does not hold, or when the world could not keep it.
    Order *create(const QString &userId, const QString &programmeId, qint64 cents, const QDate &created);
    // Writes the order's reminder settings, the one thing of it that changes, back to the world.
    void saveReminder(const Order &order);
    // The user's order, or null; its reminder changes through saveReminder().
    Order *find(const QString &userId, const QString &orderId);
    // The user's orders, oldest first by the day they were made.
    QList<const Order *> ofUser(const QString &userId);

    // A part of an order with what the books hold of it: nothing before it is paid.
    struct PaidPart {
        Part part;
        std::optional<DevTrade::ProgrammePart> held;
    };
    // The order's parts in its order, each with what the books hold of it.
    static QList<PaidPart> paidParts(const Order &order, const QList<DevTrade::ProgrammePart> &paid);

private:
    void load();
    static void number(Order &order);

    DevWorld &m_world;
    QMap<QString, Order> m_orders;
};
