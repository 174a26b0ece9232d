#pragma once

#include <QDate>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>

class DevWorld;

// The development server's programme orders: each user's orders with the part of the planned amount that goes to
// every fund, and which parts are paid. Money in cents. They live in the development world, so a folder keeps them.
class ProgrammeOrders {
public:
    struct Part {
        QString code;
        QString name;
        double proportion = 0;
        qint64 cents = 0;
        bool paid = false;
        // 0 held, 4 redemption in progress, 5 redeemed.
        int redemption = 0;
        // When the redemption was asked, seconds since 1970; 0 when it never was.
        qint64 redemptionAsked = 0;
    };

    struct Order {
        QString id;
        QString sn;
        QString userId;
        QString programmeId;
        QString programmeName;
        QString introduction;
        qint64 planned = 0;
        QList<Part> parts;
        // Backdated a week so the profit pages have days to show.
        QDate created;
        // The programme's expected yearly rate, percent.
        double programRate = 0;
        // The reminder settings the order page saves.
        QString isRemind = QStringLiteral("0");
        int reduce = 10;
        int rise = 20;
    };

    static constexpr int HeldDays = 7;

    // Reads the orders the world keeps.
    explicit ProgrammeOrders(DevWorld &world);

    // Splits `cents` by the parts' proportions (percent); the rounding remainder goes to the largest part so the
    // parts add up to the whole.
    static void split(QList<Part> &parts, qint64 cents);

    Order &create(const QString &userId, const QString &programmeId, const QString &programmeName,
                  const QString &introduction, QList<Part> parts, qint64 cents);
    // Writes what changed in an order back to the world.
    void save(const Order &order);
    // The user's order as of the server's clock, or null; change it through save().
    Order *find(const QString &userId, const QString &orderId);
    // The user's orders as of the server's clock, oldest first.
    QList<const Order *> ofUser(const QString &userId);

    // Pays the part of `fundCode`, or every unpaid part when it is empty; the parts paid.
    static QList<Part> pay(Order &order, const QString &fundCode);

    // Starts the redemption of the paid part of `fundCode`, or of every paid part still held when it is empty, at
    // `now`; the parts whose redemption started.
    static QList<Part> redeem(Order &order, const QString &fundCode, qint64 now);

    // The order as its detail and record replies carry it; a redemption's record lists what is redeemed.
    static QJsonObject detail(const Order &order, bool redemption = false);
    // The order's funds as the redemption list shows them: "status" 3 redeemable, 4 in progress, 5 redeemed.
    static QJsonObject redemptionList(const Order &order);

private:
    void load();
    void write(const Order &order);
    // Ends the redemptions whose sale the trading calendar has settled, as the trade books do.
    void settle(Order &order);

    DevWorld &m_world;
    QMap<QString, Order> m_orders;
};
