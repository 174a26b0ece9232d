/*
 * Builds the community's requests, and for texts the user writes also the request that can find
 * the text again. Reads are plain requests with the signed-in pair in most cases; writes go
 * through change(), which makes them POSTs sent once and names the kind of change to announce.
 * Because a write is not repeated, publish, comment and some addComment calls return a Text whose
 * ReadBack reuses one of the reads here, with the keys under which items, ids and writers are
 * found. The session's user id is read while the request is built, so the user must already be
 * signed in by then.
 */
#include "core/api/CommunityApi.h"

#include "core/session/User.h"

const QString CommunityApi::PraiseFeedPath = QStringLiteral("feed/praisefeed");
const QString CommunityApi::DelPraiseFeedPath = QStringLiteral("feed/delpraise");
const QString CommunityApi::FollowPath = QStringLiteral("relate/follow");
const QString CommunityApi::UnfollowPath = QStringLiteral("relate/unfollow");
const QString CommunityApi::ExpertsPath = QStringLiteral("Account/FundDaren");
const QString CommunityApi::FollowListPath = QStringLiteral("relate/followlist");
const QString CommunityApi::OtherFollowListPath = QStringLiteral("relate/tafollowlist");
const QString CommunityApi::FansListPath = QStringLiteral("relate/fanslist");
const QString CommunityApi::OtherFansListPath = QStringLiteral("relate/tafanslist");
const QString CommunityApi::SuggestionsPath = QStringLiteral("/account/GetDefaultFollow");
const QString CommunityApi::FollowsPath = QStringLiteral("/Relate/Follows");
const QString CommunityApi::TimelinePath = QStringLiteral("feed/selfFeed");
const QString CommunityApi::UserFeedsPath = QStringLiteral("feed/getFeedByUserId");
const QString CommunityApi::FundFeedsPath = QStringLiteral("comment/getFeedByFundCode");
const QString CommunityApi::FeedDetailPath = QStringLiteral("feed/detail");
const QString CommunityApi::RestCommentsPath = QStringLiteral("feed/getRestOfSecondCommentList");
const QString CommunityApi::ReportPath = QStringLiteral("feed/report");
const QString CommunityApi::DeleteFeedPath = QStringLiteral("feed/delfeed");
const QString CommunityApi::MessagesPath = QStringLiteral("message/list");
const QString CommunityApi::RepliesPath = QStringLiteral("/comment/GetListByCommentId");
const QString CommunityApi::AddPraisePath = QStringLiteral("comment/addpraise");
const QString CommunityApi::DelPraisePath = QStringLiteral("comment/delpraise");
const QString CommunityApi::PublishPath = QStringLiteral("feed/publish");
const QString CommunityApi::FeedCommentPath = QStringLiteral("feed/comment");
const QString CommunityApi::QuestionPath = QStringLiteral("userqa/question");
const QString CommunityApi::AnswerPath = QStringLiteral("userqa/answer");
const QString CommunityApi::AddCommentPath = QStringLiteral("comment/add");
const QString CommunityApi::OtherUserInfoPath = QStringLiteral("account/OtherUserInfo");
const QString CommunityApi::UserHoldFundPath = QStringLiteral("/account/GetUserHoldFund");
const QString CommunityApi::ViewpointsPath = QStringLiteral("feed/getviewpoint");
const QString CommunityApi::UserQuestionsPath = QStringLiteral("userqa/getlist");
const QString CommunityApi::DeleteQuestionPath = QStringLiteral("userqa/del");

namespace {

// The writer's own items come first in a page of ten; a critique's replies come oldest first, fifty at most.
constexpr int NewestPage = 10;
// Serves as both the page size asked of replies() and ReadBack::fullPage, and the two must stay
// equal: with 50 items returned the newest reply may lie on a later page, with 49 the list is
// complete.
constexpr int RepliesPage = 50;
const QString ListKey = QStringLiteral("list");
const QString FeedIdKey = QStringLiteral("fid");
const QString WriterKey = QStringLiteral("user_id");

} // namespace

// The flag picks the path and the fields stay the same, so praising and taking it back differ in
// nothing else.
NetRequest CommunityApi::praiseFeed(const QString &feedId, bool praise) {
    return change(praise ? PraiseFeedPath : DelPraiseFeedPath, signedIn({{QStringLiteral("feedId"), feedId}}),
                  ChangeNotice::Feeds);
}

NetRequest CommunityApi::follow(const QString &fuserId, bool follow) {
    return change(follow ? FollowPath : UnfollowPath, signedIn({{QStringLiteral("fuserId"), fuserId}}),
                  ChangeNotice::Follows);
}

NetRequest CommunityApi::experts() {
    return {ExpertsPath, signedIn()};
}

NetRequest CommunityApi::followList(int page, int pageSize) {
    return {FollowListPath, signedIn(paged(page, pageSize))};
}

NetRequest CommunityApi::otherFollowList(const QString &tuserId, int page, int pageSize) {
    return {OtherFollowListPath, signedIn(paged(page, pageSize, {{QStringLiteral("tuserId"), tuserId}}))};
}

NetRequest CommunityApi::fansList(int page, int pageSize) {
    return {FansListPath, signedIn(paged(page, pageSize))};
}

// A read although it is a POST: it is built directly and not through change(), so it is neither
// marked as sent once nor given a change to announce.
NetRequest CommunityApi::otherFansList(const QString &tuserId, int page, int pageSize) {
    return {OtherFansListPath, signedIn(paged(page, pageSize, {{QStringLiteral("tuserId"), tuserId}})),
            QStringLiteral("POST")};
}

// Carries no user id or auth string, so it can be built without a session.
NetRequest CommunityApi::suggestions() {
    return {SuggestionsPath, {}};
}

NetRequest CommunityApi::follows(const QString &fuserIds) {
    return change(FollowsPath, signedIn({{QStringLiteral("fuserIds"), fuserIds}}), ChangeNotice::Follows);
}

NetRequest CommunityApi::timeline(int page, int pageSize) {
    return {TimelinePath, signedIn(paged(page, pageSize))};
}

NetRequest CommunityApi::userFeeds(const QString &tuserId, int page, int pageSize) {
    return {UserFeedsPath, signedIn(paged(page, pageSize, {{QStringLiteral("tuserId"), tuserId}}))};
}

NetRequest CommunityApi::fundFeeds(const QString &fundCode, int page, int pageSize) {
    return {FundFeedsPath, signedIn(paged(page, pageSize, {{QStringLiteral("fundCode"), fundCode}}))};
}

NetRequest CommunityApi::feedDetail(const QString &feedId) {
    return {FeedDetailPath, signedIn({{QStringLiteral("feedId"), feedId}})};
}

// Asked by the post's id; no comment id is sent.
NetRequest CommunityApi::restComments(const QString &feedId) {
    return {RestCommentsPath, signedIn({{QStringLiteral("feedId"), feedId}})};
}

// Names no kind of change, so a successful report announces none. The reason's number goes as text
// under "type".
NetRequest CommunityApi::report(const QString &feedId, int reason) {
    return change(ReportPath,
                  signedIn({{QStringLiteral("feedId"), feedId}, {QStringLiteral("type"), QString::number(reason)}}));
}

NetRequest CommunityApi::deleteFeed(const QString &feedId) {
    return change(DeleteFeedPath, signedIn({{QStringLiteral("feedId"), feedId}}), ChangeNotice::Feeds);
}

// The texts are not the enumerators' positions: System is at position 4 but goes as "5". A cast in
// place of this switch would send the wrong kind.
QString CommunityApi::wire(MessageKind kind) {
    switch (kind) {
    case MessageKind::All:
        return QStringLiteral("0");
    case MessageKind::Profit:
        return QStringLiteral("1");
    case MessageKind::Deal:
        return QStringLiteral("2");
    case MessageKind::StopLoss:
        return QStringLiteral("3");
    case MessageKind::System:
        break;
    }
    return QStringLiteral("5");
}

NetRequest CommunityApi::messages(MessageKind kind, int page, int pageSize) {
    return {MessagesPath, signedIn(paged(page, pageSize, {{QStringLiteral("type"), wire(kind)}}))};
}

NetRequest CommunityApi::replies(const QString &commentId, int page, int pageSize) {
    return {RepliesPath, signedIn(paged(page, pageSize, {{QStringLiteral("commentId"), commentId}}))};
}

// The comment's id is named "cid" here, while replies() sends it as "commentId"; the two keys are
// not interchangeable.
NetRequest CommunityApi::praiseComment(const QString &commentId, bool praise) {
    return change(praise ? AddPraisePath : DelPraisePath, signedIn({{QStringLiteral("cid"), commentId}}),
                  ChangeNotice::Feeds);
}

QString CommunityApi::wire(Critique of) {
    return of == Critique::OfFund ? QStringLiteral("2") : QStringLiteral("1");
}

// The read-back asks for page "1" of "10" of the user's own posts, with the session's id as
// "tuserId". That list starts with the newest, so the first page is enough and fullPage stays 0.
CommunityApi::Text CommunityApi::publish(const QString &title, const QString &content, const QString &fundCodes,
                                         bool withPictures) {
    QVariantMap fields{{QStringLiteral("title"), title},
                       {QStringLiteral("content"), content},
                       {QStringLiteral("fundCodes"), fundCodes}};
    // Without pictures the "type" key is left out altogether, not sent with another value.
    if (withPictures)
        fields.insert(QStringLiteral("type"), QStringLiteral("16"));
    return {change(PublishPath, signedIn(fields), ChangeNotice::Feeds),
            ReadBack{userFeeds(User::shareInstance()->userId, 1, NewestPage), ListKey, FeedIdKey, WriterKey}};
}

// Reads back the post itself and not a paged list, so the comments are looked up under
// "comment_list" in its detail.
CommunityApi::Text CommunityApi::comment(const QString &feedId, const QString &content) {
    return {change(FeedCommentPath,
                   signedIn({{QStringLiteral("feedId"), feedId}, {QStringLiteral("content"), content}}),
                   ChangeNotice::Feeds),
            ReadBack{feedDetail(feedId), QStringLiteral("comment_list"), FeedIdKey, WriterKey}};
}

// An absent `auserId` leaves the key out, whereas a present but empty string would still be sent
// as an empty "auserId". The asker's id goes twice, as "quserId" and as the "userId" of the
// signed-in pair. The result has no read-back, so a lost reply leaves nothing to look the question
// up by.
CommunityApi::Text CommunityApi::question(const std::optional<QString> &auserId, const QString &content) {
    QVariantMap fields{{QStringLiteral("quserId"), User::shareInstance()->userId},
                       {QStringLiteral("content"), content}};
    if (auserId)
        fields.insert(QStringLiteral("auserId"), *auserId);
    return {change(QuestionPath, signedIn(fields), ChangeNotice::Feeds)};
}

CommunityApi::Text CommunityApi::answer(const QString &qid, const QString &content) {
    return {change(AnswerPath, signedIn({{QStringLiteral("qid"), qid}, {QStringLiteral("content"), content}}),
                   ChangeNotice::Feeds)};
}

// Sends one critique or reply and chooses its read-back by what it answers. A reply with "pid" "7"
// is looked for in replies("7", 1, 50), a new critique of a fund in the first ten of fundFeeds,
// and a new critique of a programme gets no read-back.
CommunityApi::Text CommunityApi::addComment(Critique of, const QString &objId, const QVariantMap &reply,
                                            const QString &content) {
    // The reply's fields are copied first, so the "type", "objId" and "content" set below replace
    // equal keys in `reply`.
    QVariantMap fields = reply;
    fields.insert(QStringLiteral("type"), wire(of));
    fields.insert(QStringLiteral("objId"), objId);
    fields.insert(QStringLiteral("content"), content);
    Text text{change(AddCommentPath, signedIn(fields), ChangeNotice::Feeds)};
    // Tested before the kind of critique, since a reply shows under its parent whether that is
    // about a fund or a programme. Its items use "comment_id" and "uid", not the feeds' keys.
    if (reply.contains(QStringLiteral("pid")))
        text.readBack = ReadBack{replies(reply.value(QStringLiteral("pid")).toString(), 1, RepliesPage), QString(),
                                 QStringLiteral("comment_id"), QStringLiteral("uid"), RepliesPage};
    else if (of == Critique::OfFund)
        text.readBack = ReadBack{fundFeeds(objId, 1, NewestPage), ListKey, FeedIdKey, WriterKey};
    return text;
}

// The viewer's id goes under both "loginId" and "userId"; "destId" is the user looked at.
NetRequest CommunityApi::otherUserInfo(const QString &destId) {
    return {OtherUserInfoPath,
            signedIn({{QStringLiteral("loginId"), User::shareInstance()->userId}, {QStringLiteral("destId"), destId}})};
}

NetRequest CommunityApi::userHoldFund(const QString &userId) {
    return {UserHoldFundPath, viewerAuth({{QStringLiteral("userId"), userId},
                                          {QStringLiteral("myUserId"), User::shareInstance()->userId}})};
}

// For `tuserId` "42" both "tuserId" and "userId" are "42"; viewerAuth adds no id of its own, so
// the viewer's id is not sent.
NetRequest CommunityApi::viewpoints(const QString &tuserId, int page, int pageSize) {
    return {
        ViewpointsPath,
        viewerAuth(paged(page, pageSize, {{QStringLiteral("tuserId"), tuserId}, {QStringLiteral("userId"), tuserId}}))};
}

// Calls paged() directly, so neither part of the signed-in pair is added. "curUserId" is sent even
// when the session's id is empty.
NetRequest CommunityApi::userQuestions(const QString &userId, int page, int pageSize) {
    return {UserQuestionsPath,
            paged(page, pageSize,
                  {{QStringLiteral("userId"), userId}, {QStringLiteral("curUserId"), User::shareInstance()->userId}})};
}

NetRequest CommunityApi::deleteQuestion(const QString &qid) {
    return change(DeleteQuestionPath, signedIn({{QStringLiteral("qid"), qid}}), ChangeNotice::Feeds);
}
