/*
 * Turns fund names written as $name$ into HTML links and reads such links back into fund records.
 * content() finds the tokens in the raw text and has link() write each anchor, whose path and
 * query fundForLink() later checks and parses. tokenBefore() serves editing by finding the whole
 * token that ends at a position. The emoji functions work on grapheme clusters, so a sequence of
 * several code points is kept or dropped as one.
 */
#include "community/FundLinkText.h"

#include "core/toolbox/Utils.h"
#include "core/web/HandOverModel.h"

#include <QTextBoundaryFinder>
#include <QUrl>

#include <algorithm>
#include <iterator>

// Shared by link() and fundForLink(), which compares the whole path exactly, so both change
// together.
const QString FundLinkText::LinkPath = QStringLiteral("/fundInfo/fundInfoPc");

namespace {

// Characters shown as emoji by default: the supplementary pictographs and the basic-plane ones with emoji
// presentation. Text symbols such as "★" or "→" count only when a variation selector asks for an emoji.
bool isPictographic(char32_t c) {
    static const char32_t bmp[] = {0x231A, 0x231B, 0x23E9, 0x23EA, 0x23EB, 0x23EC, 0x23F0, 0x23F3, 0x25FD, 0x25FE,
                                   0x2614, 0x2615, 0x267F, 0x2693, 0x26A1, 0x26AA, 0x26AB, 0x26BD, 0x26BE, 0x26C4,
                                   0x26C5, 0x26CE, 0x26D4, 0x26EA, 0x26F2, 0x26F3, 0x26F5, 0x26FA, 0x26FD, 0x2705,
                                   0x270A, 0x270B, 0x2728, 0x274C, 0x274E, 0x2753, 0x2754, 0x2755, 0x2757, 0x2795,
                                   0x2796, 0x2797, 0x27B0, 0x27BF, 0x2B1B, 0x2B1C, 0x2B50, 0x2B55};
    if (c >= 0x2648 && c <= 0x2653)
        return true;
    // Leaves out 0x1F100 to 0x1F18D: 0x1F170 counts only with a variation selector, while 0x1F18E
    // counts by itself.
    if ((c >= 0x1F000 && c <= 0x1FAFF) || (c >= 0xE0020 && c <= 0xE007F))
        return c < 0x1F100 || c >= 0x1F18E;
    return std::find(std::begin(bmp), std::end(bmp), c) != std::end(bmp);
}

QString escaped(const QString &text) {
    QString html = text.toHtmlEscaped();
    // Comes after the escaping, which would otherwise turn the tags into visible text.
    html.replace(u'\n', QLatin1String("<br>"));
    return html;
}

} // namespace

QString FundLinkText::token(const QString &fundName) {
    return u'$' + fundName + u'$';
}

QString FundLinkText::link(const QVariant &fund) {
    // The three values go in through one arg() call, so a percent sequence in the query, such as
    // %20, isn't taken for a placeholder as it could be in chained calls.
    return QStringLiteral("<a href=\"%1?%2\">%3</a>")
        .arg(LinkPath, Utils::toLinkPapamStringWihType(fund),
             token(HandOverModel::field(fund, QStringLiteral("fund_name"))).toHtmlEscaped());
}

QString FundLinkText::link(const InsertFundInfo &fund) {
    return link(QVariant::fromValue(fund));
}

QString FundLinkText::content(const QString &text, const QList<InsertFundInfo> &funds) {
    QVariantList records;
    for (const InsertFundInfo &fund : funds)
        records.append(QVariant::fromValue(fund));
    return content(text, records);
}

QString FundLinkText::content(const QString &text, const QVariantList &funds, bool alwaysEscape) {
    struct Used {
        QString token;
        QVariant fund;
    };
    QList<Used> used;
    for (const QVariant &fund : funds) {
        // An empty name is skipped because its token would be "$$", which matches any two adjacent
        // dollar signs.
        const QString name = HandOverModel::field(fund, QStringLiteral("fund_name"));
        if (!name.isEmpty() && text.contains(token(name)))
            used.append({token(name), fund});
    }
    // Here the text comes back as it was, unescaped and with its newlines. Text containing "href"
    // goes through the escaping even without a fund.
    if (used.isEmpty() && !alwaysEscape && !text.contains(QLatin1String("href")))
        return text;
    // Tokens are found in the user's text, not in HTML, so a name that escaping would change still matches.
    QString html;
    qsizetype position = 0;
    while (position < text.size()) {
        qsizetype best = -1;
        const Used *bestFund = nullptr;
        for (const Used &fund : used) {
            const qsizetype at = text.indexOf(fund.token, position);
            // The earliest token wins, and on a tie the fund listed first, so of two records with
            // the same name the first is linked.
            if (at >= 0 && (best < 0 || at < best)) {
                best = at;
                bestFund = &fund;
            }
        }
        if (!bestFund) {
            html += escaped(text.mid(position));
            break;
        }
        html += escaped(text.mid(position, best - position)) + link(bestFund->fund);
        // Continues after the closing dollar sign, which can't open another token: in "$A$B$" with
        // funds A and B, only A is linked.
        position = best + bestFund->token.size();
    }
    return html;
}

std::optional<std::pair<qsizetype, qsizetype>> FundLinkText::tokenBefore(const QString &text, qsizetype position,
                                                                         const QStringList &names) {
    // Below 2 there is no room for two dollar signs, and the search from position - 2 would get a
    // negative index, which Qt counts from the end.
    if (position < 2 || position > text.size() || text.at(position - 1) != u'$')
        return std::nullopt;
    const qsizetype start = text.lastIndexOf(u'$', position - 2);
    if (start < 0)
        return std::nullopt;
    // For "a$XY$" and position 5, start is 1, the name is the 2 characters from index 2, and the
    // result is (1, 4), both dollar signs included.
    const QString name = text.mid(start + 1, position - start - 2);
    if (!names.contains(name))
        return std::nullopt;
    return std::make_pair(start, position - start);
}

std::optional<DepositionPlan_FundInfo> FundLinkText::fundForLink(const QString &address) {
    const QUrl url(address);
    if (!url.isValid() || url.path() != LinkPath)
        return std::nullopt;
    const QVariantMap query = Utils::dictionaryFromQuery(url.query(QUrl::FullyEncoded));
    const QString code = query.value(QStringLiteral("code")).toString();
    // Only the code is required; the name and money type stay empty when the query lacks them.
    if (code.isEmpty())
        return std::nullopt;
    DepositionPlan_FundInfo fund;
    fund.fundCode = code;
    fund.fundName = query.value(QStringLiteral("fund_name")).toString();
    fund.fund_money_type = query.value(QStringLiteral("fund_money_type")).toString();
    return fund;
}

bool FundLinkText::isEmoji(QStringView grapheme) {
    for (char32_t c : grapheme.toUcs4()) {
        // One matching code point marks the whole cluster: the keycap "1" is a plain digit
        // followed by 0xFE0F and 0x20E3.
        if (isPictographic(c) || c == 0xFE0F || c == 0x20E3)
            return true;
    }
    return false;
}

QString FundLinkText::withoutEmoji(const QString &text, bool *removed) {
    QString kept;
    bool any = false;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    // Returns -1 past the last boundary, so empty text skips the loop and gives an empty result.
    while (finder.toNextBoundary() >= 0) {
        const qsizetype end = finder.position();
        const QStringView grapheme = QStringView(text).mid(start, end - start);
        if (isEmoji(grapheme))
            any = true;
        else
            kept += grapheme;
        start = end;
    }
    if (removed)
        *removed = any;
    return kept;
}

bool FundLinkText::fitsLimit(qsizetype currentLength, qsizetype replacedLength, qsizetype insertedLength) {
    // Subtracting the replaced part first lets a full text accept typing over a selection; a
    // result of exactly MaxLength still fits.
    return currentLength - replacedLength + insertedLength <= MaxLength;
}
