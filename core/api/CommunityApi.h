#pragma once

#include "core/api/ApiArea.h"

#include <optional>

// The community: posts and their praise, comments, questions and answers, follows and messages.
class CommunityApi : public ApiArea {
public:
    // Where a text the user sent shows once it is made, read back when the reply to its send was lost: the list,
    // where its items are in the result and their keys.
    struct ReadBack {
        NetRequest request;
        // The key of the list in the result; empty where the result is the list.
        QString listKey;
        QString idKey;
        QString writerKey;
        // A page of an oldest-first list that is full may not reach the newest item.
        int fullPage = 0;
    };
    // A text the user sends, and where it shows once made; a text that shows nowhere the app reads has no read-back.
    struct Text {
        NetRequest request;
        std::optional<ReadBack> readBack = {};
    };

    // What a critique is of: "1" a programme, "2" a fund.
    enum class Critique { OfProgramme, OfFund };
    static QString wire(Critique of);

    static const QString PraiseFeedPath;
    static const QString DelPraiseFeedPath;
    static const QString FollowPath;
    static const QString UnfollowPath;
    static const QString ExpertsPath;
    static const QString FollowListPath;
    static const QString OtherFollowListPath;
    static const QString FansListPath;
    static const QString OtherFansListPath;
    static const QString SuggestionsPath;
    static const QString FollowsPath;
    static const QString TimelinePath;
    static const QString UserFeedsPath;
    static const QString FundFeedsPath;
    static const QString FeedDetailPath;
    static const QString RestCommentsPath;
    static const QString ReportPath;
    static const QString DeleteFeedPath;
    static const QString MessagesPath;
    static const QString RepliesPath;
    static const QString AddPraisePath;
    static const QString DelPraisePath;
    static const QString PublishPath;
    static const QString FeedCommentPath;
    static const QString QuestionPath;
    static const QString AnswerPath;
    static const QString AddCommentPath;
    static const QString OtherUserInfoPath;
    static const QString UserHoldFundPath;
    static const QString ViewpointsPath;
    static const QString UserQuestionsPath;
    static const QString DeleteQuestionPath;

    // Praises a post, or takes the praise back.
    static NetRequest praiseFeed(const QString &feedId, bool praise);
    // Follows the user, or stops following.
    static NetRequest follow(const QString &fuserId, bool follow);
    // The fund experts, each saying whether the viewer follows them.
    static NetRequest experts();
    // Whom the signed-in user follows and who follows them; the "other" lists are another user's.
    static NetRequest followList(int page, int pageSize);
    static NetRequest otherFollowList(const QString &tuserId, int page, int pageSize);
    static NetRequest fansList(int page, int pageSize);
    static NetRequest otherFansList(const QString &tuserId, int page, int pageSize);
    // The users a new account is offered to follow, and following the ticked ones at once (ids joined by commas).
    static NetRequest suggestions();
    static NetRequest follows(const QString &fuserIds);
    // The stream of whom the user follows, a user's own posts, and a fund's critiques, a page each.
    static NetRequest timeline(int page, int pageSize);
    static NetRequest userFeeds(const QString &tuserId, int page, int pageSize);
    static NetRequest fundFeeds(const QString &fundCode, int page, int pageSize);
    static NetRequest feedDetail(const QString &feedId);
    // The replies of a comment not shown with the post.
    static NetRequest restComments(const QString &feedId);
    static NetRequest report(const QString &feedId, int reason);
    static NetRequest deleteFeed(const QString &feedId);
    // What a message tells of: "0" every kind, "1" a profit, "2" a deal, "3" a stop-loss, "5" the system.
    enum class MessageKind { All, Profit, Deal, StopLoss, System };
    static QString wire(MessageKind kind);
    // A page of what others did to the user's items, of one kind.
    static NetRequest messages(MessageKind kind, int page, int pageSize);
    static NetRequest replies(const QString &commentId, int page, int pageSize);
    // Praises a fund critique, or takes the praise back.
    static NetRequest praiseComment(const QString &commentId, bool praise);
    // A new post, which shows first among its writer's; with pictures it is marked as such and they travel as the
    // task's files.
    static Text publish(const QString &title, const QString &content, const QString &fundCodes, bool withPictures);
    // A comment on a post, which shows among the post's comments.
    static Text comment(const QString &feedId, const QString &content);
    // A question to the user named by `auserId`, or to anyone without one.
    static Text question(const std::optional<QString> &auserId, const QString &content);
    static Text answer(const QString &qid, const QString &content);
    // A critique of a fund or a programme; `reply` names the critique answered ("pid",
    // "replyCommentId") when it is one. A reply shows among the critique's replies and a fund's critique among the
    // fund's feeds; a programme's critique shows in no list the app reads.
    static Text addComment(Critique of, const QString &objId, const QVariantMap &reply, const QString &content);
    // A user's page as the viewer sees it: the profile with the relation, and the portfolio, named "userId" here
    // while the viewer goes as "myUserId".
    static NetRequest otherUserInfo(const QString &destId);
    static NetRequest userHoldFund(const QString &userId);
    // A user's titled posts: "userId" names the page's user too, only the auth string is the viewer's.
    static NetRequest viewpoints(const QString &tuserId, int page, int pageSize);
    // The questions put to a user, read as the viewer ("curUserId") without an auth string.
    static NetRequest userQuestions(const QString &userId, int page, int pageSize);
    static NetRequest deleteQuestion(const QString &qid);
};
