#pragma once

#include "community/models/InsertFundInfo.h"
#include "funds/models/DepositionPlan_FundInfo.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <utility>

// Fund references in the editors' text: "$name$" while editing, an HTML link to the fund's page once sent. The
// sent text is the user's own words made HTML, so everything but the links is escaped, and the link query is
// percent-encoded so names with "&", "=" or quotes read back exactly.
class FundLinkText {
public:
    static constexpr int MaxLength = 5000;
    static const QString LinkPath;

    FundLinkText() = delete;

    static QString token(const QString &fundName);
    // The anchor of one fund record (InsertFundInfo, or the fund picker's record): "<a href="/fundInfo/fundInfoPc?
    // query">$name$</a>", the query every text field of the record.
    static QString link(const QVariant &fund);
    static QString link(const InsertFundInfo &fund);
    // The content to send: the text HTML-escaped with line breaks kept, every token of an inserted fund a link.
    // Without a link and without "href" the text goes as it is, since readers show such text unchanged, unless
    // `alwaysEscape` asks for the escaped form whatever the text holds.
    static QString content(const QString &text, const QVariantList &funds, bool alwaysEscape = false);
    static QString content(const QString &text, const QList<InsertFundInfo> &funds);

    // Deleting backwards at `position` right after the token of an inserted fund removes the whole token: its
    // start and length, when the text before `position` ends with "$name$" for one of `names`.
    static std::optional<std::pair<qsizetype, qsizetype>> tokenBefore(const QString &text, qsizetype position,
                                                                      const QStringList &names);

    // The fund a tapped link in a feed opens: only the fund page path with a non-empty "code".
    static std::optional<DepositionPlan_FundInfo> fundForLink(const QString &address);

    // Emoji out, whatever their length (flags, keycaps, joined sequences, modifiers); every other character,
    // supplementary-plane ideographs and combining marks included, stays.
    static QString withoutEmoji(const QString &text, bool *removed = nullptr);
    static bool isEmoji(QStringView grapheme);

    // Whether a change keeps the text within the limit, counted on the text after the change.
    static bool fitsLimit(qsizetype currentLength, qsizetype replacedLength, qsizetype insertedLength);
};
