/*
 * Checks the form of numbers and passwords typed by the user and masks numbers for display. Each
 * check keeps one compiled pattern, built by whole() on first use, and asks matchesWhole(), which
 * refuses empty text. The checks look at characters and length only.
 */
#include "core/toolbox/Utils.h"

#include <QRegularExpression>

namespace {

// The pattern must cover the whole text.
bool matchesWhole(const QString &text, const QRegularExpression &pattern) {
    return !text.isEmpty() && pattern.match(text).hasMatch();
}

// The anchoring groups the pattern first, so both sides of an alternative such as the one for
// identity cards must cover the whole text.
QRegularExpression whole(const char *pattern) {
    return QRegularExpression(QRegularExpression::anchoredPattern(QLatin1String(pattern)));
}

} // namespace

bool Utils::isMobileNumber(const QString &text) {
    static const QRegularExpression pattern = whole("1(3|4|5|7|8)[0-9]{9}");
    return matchesWhole(text, pattern);
}

bool Utils::checkPassword(const QString &text) {
    static const QRegularExpression pattern = whole("[@A-Za-z0-9!#$%^&*.~]{6,18}");
    return matchesWhole(text, pattern);
}

bool Utils::checkDealPassword(const QString &text) {
    static const QRegularExpression pattern = whole("[0-9]{6}");
    return matchesWhole(text, pattern);
}

bool Utils::checkUserIdCard(const QString &text) {
    // Either 15 digits, or 17 digits and a last place that is a digit or a capital X; a lower-case
    // x does not match.
    static const QRegularExpression pattern = whole("[0-9]{15}|[0-9]{17}[0-9X]");
    return matchesWhole(text, pattern);
}

QString Utils::getMaskPhoneNo(const QString &text) {
    if (!isMobileNumber(text))
        return QStringLiteral("号码不正确");
    return QString(text).replace(3, 5, QStringLiteral("****"));
}

namespace {

// The stars are a fixed run, so they do not show how many characters they replace: an 18-character
// text loses three.
QString maskMiddle(const QString &text, const QString &stars) {
    if (text.size() < 15)
        return text;
    return text.left(10) + stars + text.right(5);
}

} // namespace

QString Utils::getMaskUMNo(const QString &text) {
    return maskMiddle(text, QStringLiteral("***********"));
}

QString Utils::getMaskIDCardNo(const QString &text) {
    return maskMiddle(text, QStringLiteral("*******"));
}

QString Utils::printedCardNo(const QString &text) {
    if (text.isEmpty())
        return text;
    // Four characters or fewer would be the whole number.
    return QStringLiteral("**** **** **** ") + (text.size() > 4 ? text.right(4) : QStringLiteral("****"));
}
