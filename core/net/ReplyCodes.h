#pragma once

#include <QString>

// The codes replies write as numbers in text, read by name: a yes/no flag, and the kinds and states below. Text
// that is no number reads as 0, which names none of them.
namespace ReplyCodes {

// A flag: "1" says yes; "0", empty or garbled says no.
inline bool isSet(const QString &flag) {
    return flag.trimmed().toInt() != 0;
}

// A field that carries one of `Code`'s values by its number.
template <class Code> Code as(const QString &field) {
    return Code(field.trimmed().toInt());
}

// Whether a new account is still to be shown whom to follow ("is_first"); once shown, the app writes 2.
enum class FirstSignIn : int { Due = 1, Welcomed = 2 };

// What an order does ("amount_type").
enum class OrderSide : int { Buy = 1, Sale = 2 };

// Where a fund order stands in its details ("status").
enum class OrderStatus : int { Standing = 1, Cancelled = 2 };

// How far an order's trade has come in the records ("isFinish").
enum class Confirmation : int { Failed = -2, Cancelled = -1, Confirming = 0, Confirmed = 1 };

// How a fund order was made ("trade_type"): in the fund's launch, or bought once it trades.
enum class TradeType : int { Subscription = 20, Purchase = 22 };

// A programme's fund once a sale began ("buyStatus").
enum class SaleStatus : int { Redeeming = 4, Redeemed = 5 };

// What a post is ("type"): a trade its author shares, or a text with pictures.
enum class PostType : int { Trade = 3, Pictures = 16 };

// The viewer's relation to another user ("is_follow" in lists, "relation" in a follow's reply): 0 and 1 not followed
// (drawn "+关注" and "√关注"), 2 followed, 3 each following the other.
enum class Relation : int { Unfollowed = 0, UnfollowedTicked = 1, Followed = 2, Mutual = 3 };

// Whether the viewer follows the user: any relation from Followed on.
inline bool isFollowed(const QString &relation) {
    return as<Relation>(relation) >= Relation::Followed;
}

// What a home banner opens ("type").
enum class BannerTarget : int { Fund = 1, Programme = 2, Article = 3, WebPage = 4 };

// What a cash account's record says its money did ("amount_type"): left the account, came in by a top-up, earned,
// came back in (a refund or a sale's money), or left on a withdraw still on its way to the card.
enum class CashRecordKind : int { PaidOut = 1, ToppedUp = 2, Income = 3, PaidIn = 4, Withdrawing = 5 };

// A user's sex as a profile gives it ("sex").
enum class Sex : int { Male = 1, Female = 2 };

} // namespace ReplyCodes
