/*
 * Translates between the ledger's order and cash types and the short texts that stand for them in
 * requests and replies. Each type has one table of pairs, which nameOf() searches by value on the
 * way out and typeOf() by text on the way in, so a row serves both directions. An unmatched text
 * gives nullopt and leaves the refusal to the caller.
 */
#include "devserver/routes/OrderWire.h"

#include <cstddef>
#include <utility>

using namespace DevTrade;

namespace {

// Each type's values with the texts the app uses for them.
template <class Type> using Name = std::pair<Type, const char *>;

constexpr Name<OrderKind> Kinds[]{
    {OrderKind::Buy, "1"}, {OrderKind::Sale, "2"}, {OrderKind::TopUp, "3"}, {OrderKind::Withdraw, "4"}};
constexpr Name<PaySource> PaySources[]{{PaySource::None, ""}, {PaySource::Cash, "1"}, {PaySource::Card, "2"}};
constexpr Name<OrderState> States[]{{OrderState::Failed, "-2"},
                                    {OrderState::Cancelled, "-1"},
                                    {OrderState::Confirming, "0"},
                                    {OrderState::Confirmed, "1"}};
constexpr Name<OrderStep> Steps[]{
    {OrderStep::Accepted, "1"}, {OrderStep::Priced, "2"}, {OrderStep::Settled, "3"}, {OrderStep::ProfitCounted, "4"}};
constexpr Name<CashFlow> CashFlows[]{{CashFlow::In, "1"}, {CashFlow::Out, "2"}, {CashFlow::Income, "3"}};
constexpr Name<CashRecordKind> CashRecordKinds[]{{CashRecordKind::PaidOut, "1"},
                                                 {CashRecordKind::ToppedUp, "2"},
                                                 {CashRecordKind::Income, "3"},
                                                 {CashRecordKind::PaidIn, "4"},
                                                 {CashRecordKind::Withdrawing, "5"}};

// Each value of the type needs a row in its table: one without a row runs past the loop into
// Q_UNREACHABLE(), which is undefined behaviour in a release build. Extend the table together with
// the enum.
template <class Type, std::size_t Count> QString nameOf(const Name<Type> (&names)[Count], Type value) {
    for (const auto &[typed, name] : names) {
        if (typed == value)
            return QString::fromLatin1(name);
    }
    Q_UNREACHABLE();
}

// The whole text must match exactly: "1" is found, "01" is not. The first matching row wins, so
// the texts within a table must differ.
template <class Type, std::size_t Count>
std::optional<Type> typeOf(const Name<Type> (&names)[Count], const QString &wire) {
    for (const auto &[typed, name] : names) {
        if (wire == QLatin1String(name))
            return typed;
    }
    return std::nullopt;
}

} // namespace

std::optional<OrderKind> OrderWire::kind(const QString &wire) {
    return typeOf(Kinds, wire);
}

std::optional<PaySource> OrderWire::paySource(const QString &wire) {
    const std::optional<PaySource> source = typeOf(PaySources, wire);
    // The None row exists for text() alone. A request text that matches it is turned into nullopt,
    // so callers are not handed None; an unmatched text is nullopt already and passes through.
    return source == PaySource::None ? std::nullopt : source;
}

QString OrderWire::text(OrderKind kind) {
    return nameOf(Kinds, kind);
}

QString OrderWire::text(PaySource source) {
    return nameOf(PaySources, source);
}

QString OrderWire::text(OrderState state) {
    return nameOf(States, state);
}

QString OrderWire::text(OrderStep step) {
    return nameOf(Steps, step);
}

std::optional<CashFlow> OrderWire::cashFlow(const QString &wire) {
    return typeOf(CashFlows, wire);
}

QString OrderWire::text(CashRecordKind kind) {
    return nameOf(CashRecordKinds, kind);
}

// Shares the code 201 with unknownPaySource(), so only the message tells the two apart.
DevHttp::Reply OrderWire::unknownKind() {
    return DevHttp::Reply::failure(QStringLiteral("201"), QStringLiteral("交易类型错误"));
}

DevHttp::Reply OrderWire::unknownPaySource() {
    return DevHttp::Reply::failure(QStringLiteral("201"), QStringLiteral("支付方式错误"));
}
