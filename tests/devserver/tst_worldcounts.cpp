/*
 * Lets three signed-in accounts act at random on a fresh DevServer, then reads the results back
 * and compares each shown number with the length of the list behind it. The run only sends
 * requests and keeps the ids it needs for later steps; the checking starts once it has finished,
 * going from users to their posts and from posts to their comments and replies. The random
 * generator has a fixed seed, so the same steps happen each time and a failure can be repeated.
 * Two smaller tests on servers of their own cover fund search and praise.
 */
#include "devserver/app/DevServer.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevWorld.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldReading.h"
#include "tests/support/WorldSession.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QRandomGenerator>
#include <QSet>

using WorldReading::field;

// Every count the world shows equals the list it counts, after a seeded run of follows, posts, critiques, comments,
// praise and deletions by several accounts: a user's posts, fans and follows, a post's comments and praise, a
// comment's replies and a fund's critiques.
class tst_WorldCounts : public QObject {
    Q_OBJECT

    using Params = WorldSession::Params;

    // Every item of a paged list, page by page; the feed lists answer {"list": [...]}, the others the array.
    static QJsonArray everyPage(const WorldSession &viewer, const QString &path, Params params) {
        // Stops at the first page with fewer than 7 items: 10 items come as 7 and 3, while 14 come
        // as 7, 7 and an empty page. The small page makes longer lists span several requests, so
        // an item lost or repeated at a page boundary changes the total. `params` is a copy, so
        // the caller's map keeps its own values.
        QJsonArray all;
        params.insert(QStringLiteral("pageSize"), QStringLiteral("7"));
        for (int page = 1;; ++page) {
            params.insert(QStringLiteral("page"), QString::number(page));
            const QJsonValue result = viewer.result(path, params);
            const QJsonArray items =
                result.isObject() ? result.toObject().value(QLatin1String("list")).toArray() : result.toArray();
            for (const QJsonValue &item : items)
                all.append(item);
            if (items.size() < 7)
                return all;
        }
    }

    // Goes through registration as a user would: ask for a code, register with it, then sign in
    // with the number. The replies of the first two requests are not looked at here. This gives
    // the run an account that the world did not start with.
    static WorldSession newcomer(DevServer &server) {
        const QString phone = QStringLiteral("13912345678");
        WorldSession::resultOf(server, QStringLiteral("POST"), QStringLiteral("account/GetCodeForRegister"),
                               {{QStringLiteral("user_mobile"), phone}});
        WorldSession::resultOf(server, QStringLiteral("POST"), QStringLiteral("account/register"),
                               {{QStringLiteral("user_mobile"), phone},
                                {QStringLiteral("code"), DevAccounts::DevelopmentSmsCode},
                                {QStringLiteral("pwd"), QStringLiteral("abc12345")}});
        return WorldSession::signIn(server, phone);
    }

    // The posts the run may touch: the ones the world starts with and those the accounts write.
    QStringList m_posts{QStringLiteral("50000"), QStringLiteral("50001"), QStringLiteral("50013"),
                        QStringLiteral("70001"), QStringLiteral("70012"), QStringLiteral("90001")};
    // The run writes critiques only on these funds, and the final check goes through the same
    // list, so a fund added here is covered by both.
    const QStringList m_funds{QStringLiteral("000001"), QStringLiteral("960004"), QStringLiteral("960003")};

    // Everything random comes from the one generator, in a fixed order. Adding, removing or moving
    // a draw changes all the steps after it, and with them the state the checks see.
    void run(QList<WorldSession> &sessions, QRandomGenerator &random) {
        const QStringList people{QStringLiteral("30001"), QStringLiteral("30002"), QStringLiteral("2001"),
                                 QStringLiteral("2004"), QStringLiteral("30007")};
        // Each account's own posts, oldest first. Only these may be deleted, because the deletion
        // below must succeed and is asked for by the author.
        QMap<QString, QStringList> written;
        for (int step = 0; step < 80; ++step) {
            const WorldSession &actor = sessions.at(random.bounded(int(sessions.size())));
            // Posts deleted by the run stay in m_posts, so a later step can also pick one that is
            // gone. The counts have to hold after such requests too.
            const QString post = m_posts.at(random.bounded(int(m_posts.size())));
            // The actor is left out, so nobody is asked to follow themselves. With three accounts
            // this gives seven people to choose from: the five fixed ones and the two other
            // accounts.
            QStringList others = people;
            for (const WorldSession &session : std::as_const(sessions)) {
                if (session.userId != actor.userId)
                    others.append(session.userId);
            }
            // Actor, post and person are drawn at every step, even when the chosen action has no
            // use for them.
            const QString person = others.at(random.bounded(int(others.size())));
            // Nine equally likely values, of which following has two and unfollowing one, so
            // relations build up over the run. Follow and unfollow replies are not checked:
            // following someone twice or leaving someone never followed is part of the mix, and
            // must not upset the counts.
            switch (random.bounded(9)) {
            case 0:
            case 1:
                actor.post(QStringLiteral("relate/follow"), {{QStringLiteral("fuserId"), person}});
                break;
            case 2:
                actor.post(QStringLiteral("relate/unfollow"), {{QStringLiteral("fuserId"), person}});
                break;
            case 3: {
                const QString fid = field(actor.posted(QStringLiteral("feed/publish"),
                                                       {{QStringLiteral("content"), QStringLiteral("第%1步").arg(step)},
                                                        {QStringLiteral("type"), QStringLiteral("0")}}),
                                          "fid");
                // The new post goes into both lists: m_posts lets any account comment on it or
                // praise it, `written` lets its author delete it.
                m_posts.append(fid);
                written[actor.userId].append(fid);
                break;
            }
            // Type 2 with a fund code as objId makes this a critique of the fund, which
            // comment/getFeedByFundCode lists in the final check.
            case 4:
                actor.post(QStringLiteral("comment/add"),
                           {{QStringLiteral("type"), QStringLiteral("2")},
                            {QStringLiteral("objId"), m_funds.at(random.bounded(int(m_funds.size())))},
                            {QStringLiteral("content"), QStringLiteral("点评%1").arg(step)}});
                break;
            case 5: {
                // A comment on a post, or a reply to one of its comments.
                const QJsonArray comments =
                    actor.result(QStringLiteral("feed/detail"), {{QStringLiteral("feedId"), post}})
                        .toObject()
                        .value(QLatin1String("comment_list"))
                        .toArray();
                // The same request takes a post's id or a comment's id, and the target decides
                // which of the two is made. With comments present, half the draws still go to the
                // post. Without any, the second draw is skipped and the post is the only choice.
                const QString target = comments.isEmpty() || random.bounded(2)
                                           ? post
                                           : field(comments.at(random.bounded(int(comments.size()))), "fid");
                actor.post(QStringLiteral("feed/comment"),
                           {{QStringLiteral("feedId"), target},
                            {QStringLiteral("content"), QStringLiteral("说%1").arg(step)}});
                break;
            }
            case 6:
                // Two draws in three praise and one withdraws. The reply is ignored, as the actor
                // may already have praised the post or have nothing to withdraw.
                actor.post(random.bounded(3) ? QStringLiteral("feed/praisefeed") : QStringLiteral("feed/delpraise"),
                           {{QStringLiteral("feedId"), post}});
                break;
            case 7:
                // takeFirst() removes the id as it is used, so no post is deleted twice and
                // success can be demanded. An account with nothing left to delete lets the step
                // pass.
                if (!written.value(actor.userId).isEmpty())
                    QCOMPARE(actor.post(QStringLiteral("feed/delfeed"),
                                        {{QStringLiteral("feedId"), written[actor.userId].takeFirst()}}),
                             QStringLiteral("100 删除成功"));
                break;
            default: {
                // One's own comment goes with its replies.
                for (const QJsonValue &comment :
                     actor.result(QStringLiteral("feed/detail"), {{QStringLiteral("feedId"), post}})
                         .toObject()
                         .value(QLatin1String("comment_list"))
                         .toArray()) {
                    if (field(comment, "user_id") == actor.userId) {
                        QCOMPARE(actor.post(QStringLiteral("feed/delfeed"),
                                            {{QStringLiteral("feedId"), field(comment, "fid")}}),
                                 QStringLiteral("100 删除成功"));
                        // Leaves the loop, not the switch: at most one comment goes per step, the
                        // first of the actor's on the drawn post. If there is none, nothing
                        // happens.
                        break;
                    }
                }
            }
            }
        }
    }

    // A post counts what its detail lists: its comments, each comment its replies, and the praise the lists show.
    static void checkPost(const WorldSession &viewer, const QJsonObject &listed) {
        // `listed` is the post as some list showed it, and the detail is fetched anew, so both
        // places are held to the same comments. Only direct comments count for the post: two
        // comments with three replies each make its comment_cnt 2, not 8. Critiques of a fund are
        // checked this way as well.
        const QString fid = field(listed, "fid");
        const QJsonObject detail =
            viewer.result(QStringLiteral("feed/detail"), {{QStringLiteral("feedId"), fid}}).toObject();
        const QJsonObject post = detail.value(QLatin1String("detail")).toObject();
        const QJsonArray comments = detail.value(QLatin1String("comment_list")).toArray();
        QCOMPARE(field(listed, "comment_cnt"), QString::number(comments.size()));
        QCOMPARE(field(post, "comment_cnt"), QString::number(comments.size()));
        // There is no list of praise to count here, so the two places are only required to agree
        // with each other. praiseIsOnePerPerson checks the number itself.
        QCOMPARE(field(post, "praise_cnt"), field(listed, "praise_cnt"));
        QCOMPARE(field(post, "is_praise"), field(listed, "is_praise"));
        for (const QJsonValue &comment : comments) {
            // The detail carries some of a comment's replies and a second request gives the
            // others. With 2 shown and 3 in the rest, the count must be 5; a reply appearing in
            // both parts would make the sum too high.
            const qsizetype shown = comment.toObject().value(QLatin1String("second_list")).toArray().size();
            const qsizetype rest = viewer
                                       .result(QStringLiteral("feed/getRestOfSecondCommentList"),
                                               {{QStringLiteral("feedId"), field(comment, "fid")}})
                                       .toArray()
                                       .size();
            QCOMPARE(field(comment, "comment_cnt"), QString::number(shown + rest));
        }
    }

    // Reads the user through the viewer's session, since the follow state in the rows depends on
    // who is looking. The three profile counts are compared with complete lists, not with their
    // first pages.
    static void checkUser(const WorldSession &viewer, const QString &user) {
        const QJsonObject profile =
            viewer.result(QStringLiteral("account/OtherUserInfo"), {{QStringLiteral("destId"), user}}).toObject();
        const QJsonArray posts =
            everyPage(viewer, QStringLiteral("feed/getFeedByUserId"), {{QStringLiteral("tuserId"), user}});
        const QJsonArray fans =
            everyPage(viewer, QStringLiteral("relate/tafanslist"), {{QStringLiteral("tuserId"), user}});
        const QJsonArray follows =
            everyPage(viewer, QStringLiteral("relate/tafollowlist"), {{QStringLiteral("tuserId"), user}});
        QCOMPARE(field(profile, "publicCnt"), QString::number(posts.size()));
        QCOMPARE(field(profile, "fansCnt"), QString::number(fans.size()));
        QCOMPARE(field(profile, "followCnt"), QString::number(follows.size()));
        // Each row's button is the viewer's relation to that person, as the viewer's own lists hold it.
        QSet<QString> followed;
        for (const QJsonValue &row : everyPage(viewer, QStringLiteral("relate/followlist"), {}))
            followed.insert(field(row, "user_id"));
        QSet<QString> followers;
        for (const QJsonValue &row : everyPage(viewer, QStringLiteral("relate/fanslist"), {}))
            followers.insert(field(row, "user_id"));
        for (const QJsonArray &list : {fans, follows}) {
            for (const QJsonValue &row : list) {
                const QString id = field(row, "user_id");
                // 3 when each follows the other, 2 when only the viewer follows, otherwise 0.
                // Someone who follows the viewer without being followed back is also 0, and so is
                // the viewer when appearing in another person's list.
                const int relation = followed.contains(id) ? (followers.contains(id) ? 3 : 2) : 0;
                QCOMPARE(field(row, "is_follow"), QString::number(relation));
            }
        }
        // Each of the user's posts is then checked in turn, using the row the list gave.
        for (const QJsonValue &post : posts)
            checkPost(viewer, post.toObject());
    }

private Q_SLOTS:
    void everyCountEqualsItsListAfterASeededRun() {
        DevServer server;
        QList<WorldSession> sessions{WorldSession::signIn(server),
                                     WorldSession::signIn(server, QStringLiteral("13800138001")), newcomer(server)};
        // The fixed seed makes the run repeatable; another value gives another sequence of steps
        // and another end state.
        QRandomGenerator random(48);
        run(sessions, random);

        // Each account first compares its own profile with its own lists. These come from
        // different requests than the ones checkUser makes about other people.
        for (const WorldSession &viewer : std::as_const(sessions)) {
            const QJsonObject own = viewer.result(QStringLiteral("account/userInfo")).toObject();
            QCOMPARE(field(own, "followCnt"),
                     QString::number(everyPage(viewer, QStringLiteral("relate/followlist"), {}).size()));
            QCOMPARE(field(own, "fansCnt"),
                     QString::number(everyPage(viewer, QStringLiteral("relate/fanslist"), {}).size()));
        }
        // From here on one viewer looks at everyone, including itself, through the requests meant
        // for viewing any user.
        const WorldSession &viewer = sessions.first();
        for (const QString &user : {sessions.at(0).userId, sessions.at(1).userId, sessions.at(2).userId,
                                    QStringLiteral("30001"), QStringLiteral("30002"), QStringLiteral("2001")})
            checkUser(viewer, user);
        // The timeline shows each post as the lists count it.
        for (const QJsonValue &post : everyPage(viewer, QStringLiteral("feed/selfFeed"), {}))
            checkPost(viewer, post.toObject());
        for (const QString &code : m_funds) {
            const QJsonObject header =
                viewer.result(QStringLiteral("fund/getFundInfo"), {{QStringLiteral("fCode"), code}})
                    .toObject()
                    .value(QLatin1String("fundTypeInfo"))
                    .toObject();
            const QJsonArray critiques =
                everyPage(viewer, QStringLiteral("comment/getFeedByFundCode"), {{QStringLiteral("fundCode"), code}});
            // The fund's header must count exactly the critiques that paging through them gives,
            // and each critique is then checked like any other post.
            QCOMPARE(field(header, "messageNum"), QString::number(critiques.size()));
            for (const QJsonValue &critique : critiques)
                checkPost(viewer, critique.toObject());
        }
    }

    // Every fund of the world is found by its code, its name, part of its name and its initials, on the search
    // screen and in the fund picker; the whole code or name comes first.
    void everyFundIsFoundByCodeNameAndPartOfItsName() {
        DevServer server;
        const WorldSession me = WorldSession::signIn(server);
        // The two searches answer in different shapes, an object with data_fund or a plain array,
        // and both are reduced to a list of codes. At most ten hits are asked for, so a fund has
        // to rank among them to be found.
        const auto codes = [&me](const QString &path, const QString &text) {
            const QJsonValue result =
                me.result(path, {{QStringLiteral("text"), text}, {QStringLiteral("pageSize"), "10"}});
            QStringList found;
            for (const QJsonValue &hit :
                 result.isObject() ? result.toObject().value(QLatin1String("data_fund")).toArray() : result.toArray())
                found.append(field(hit, "code"));
            return found;
        };
        // Read directly from the world's table, not through a request, so the search is not
        // measured against itself. The size check keeps the loop from passing on an empty or
        // nearly empty table.
        const QList<QJsonObject> funds = server.world().rows("SELECT code, name, pinyin FROM funds");
        QVERIFY(funds.size() > 200);
        for (const QJsonObject &fund : funds) {
            const QString code = fund.value(QLatin1String("code")).toString();
            const QString name = fund.value(QLatin1String("name")).toString();
            for (const QString &path : {QStringLiteral("search/index"), QStringLiteral("search/Fund")}) {
                // The code must bring its fund in first place; value(0) gives an empty string when
                // nothing is found, so that case fails the comparison. The three searches below
                // only need the fund somewhere among the hits.
                QCOMPARE(codes(path, code).value(0), code);
                QVERIFY2(codes(path, name).contains(code), qPrintable(name));
                // Drops the first two characters, so 澄岚医疗创新混合 is searched as 医疗创新混合 and a match on
                // the beginning of the name alone would not be enough.
                QVERIFY2(codes(path, name.mid(2)).contains(code), qPrintable(name));
                QVERIFY2(codes(path, fund.value(QLatin1String("pinyin")).toString().toLower()).contains(code),
                         qPrintable(name));
            }
        }
    }

    // A post's praise is one per person: praising twice counts once, and withdrawing it takes it back everywhere.
    void praiseIsOnePerPerson() {
        DevServer server;
        const WorldSession me = WorldSession::signIn(server);
        const auto praiseOf = [&me] {
            return field(me.result(QStringLiteral("feed/detail"), {{QStringLiteral("feedId"), QStringLiteral("70001")}})
                             .toObject()
                             .value(QLatin1String("detail")),
                         "praise_cnt")
                .toInt();
        };
        // Measured against the starting value, so the test does not depend on how much praise the
        // world begins with. From 12, two praises must give 13 and the withdrawal 12 again. It
        // does need an account that has not yet praised this post.
        const int before = praiseOf();
        me.post(QStringLiteral("feed/praisefeed"), {{QStringLiteral("feedId"), QStringLiteral("70001")}});
        me.post(QStringLiteral("feed/praisefeed"), {{QStringLiteral("feedId"), QStringLiteral("70001")}});
        QCOMPARE(praiseOf(), before + 1);
        // One withdrawal has to undo both requests above; had the second been stored as well, the
        // count would stay one too high.
        me.post(QStringLiteral("feed/delpraise"), {{QStringLiteral("feedId"), QStringLiteral("70001")}});
        QCOMPARE(praiseOf(), before);
    }
};

ORBELUNE_TEST_MAIN(tst_WorldCounts)
#include "tst_worldcounts.moc"
