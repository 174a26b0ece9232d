/*
 * Normalises the text and cursor in place, then judges it, never as Intermediate: a half-typed
 * "12." is Acceptable.
 */
#include "trading/AmountValidator.h"

#include "trading/TradeAmount.h"

AmountValidator::AmountValidator(QObject *parent)
    : QValidator(parent) {}

QValidator::State AmountValidator::validate(QString &input, int &position) const {
    input = TradeAmount::normalised(input, &position);
    m_refusal = TradeAmount::refusal(input);
    return m_refusal.isEmpty() ? Acceptable : Invalid;
}
