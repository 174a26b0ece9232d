#include "devserver/routes/OrderWire.h"

using namespace DevTrade;

std::optional<OrderKind> OrderWire::kind(const QString &wire) {
    for (const OrderKind kind : {OrderKind::Buy, OrderKind::Sale, OrderKind::TopUp, OrderKind::Withdraw}) {
        if (wire == text(kind))
            return kind;
    }
    return std::nullopt;
}

std::optional<PaySource> OrderWire::paySource(const QString &wire) {
    for (const PaySource source : {PaySource::Cash, PaySource::Card}) {
        if (wire == text(source))
            return source;
    }
    return std::nullopt;
}

QString OrderWire::text(OrderKind kind) {
    switch (kind) {
    case OrderKind::Buy:
        return QStringLiteral("1");
    case OrderKind::Sale:
        return QStringLiteral("2");
    case OrderKind::TopUp:
        return QStringLiteral("3");
    case OrderKind::Withdraw:
        return QStringLiteral("4");
    }
    Q_UNREACHABLE();
}

QString OrderWire::text(PaySource source) {
    switch (source) {
    case PaySource::None:
        return QString();
    case PaySource::Cash:
        return QStringLiteral("1");
    case PaySource::Card:
        return QStringLiteral("2");
    }
    Q_UNREACHABLE();
}

QString OrderWire::text(OrderState state) {
    switch (state) {
    case OrderState::Failed:
        return QStringLiteral("-2");
    case OrderState::Cancelled:
        return QStringLiteral("-1");
    case OrderState::Confirming:
        return QStringLiteral("0");
    case OrderState::Confirmed:
        return QStringLiteral("1");
    }
    Q_UNREACHABLE();
}

QString OrderWire::text(OrderStep step) {
    switch (step) {
    case OrderStep::Accepted:
        return QStringLiteral("1");
    case OrderStep::Priced:
        return QStringLiteral("2");
    case OrderStep::Settled:
        return QStringLiteral("3");
    case OrderStep::ProfitCounted:
        return QStringLiteral("4");
    }
    Q_UNREACHABLE();
}

DevServer::Reply OrderWire::unknownKind() {
    return DevServer::Reply::failure(QStringLiteral("201"), QStringLiteral("交易类型错误"));
}

DevServer::Reply OrderWire::unknownPaySource() {
    return DevServer::Reply::failure(QStringLiteral("201"), QStringLiteral("支付方式错误"));
}
