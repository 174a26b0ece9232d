/*
 * Runs the development server in process and checks that posts, comments, praises, questions,
 * messages and accounts written through its routes read back the same from other routes and from
 * the site's pages. Qt Test calls the private slots as tests, and a slot ending in `_data`
 * supplies the rows of the slot it is named after. Each test builds its own DevServer, signs in
 * one or two sessions and compares answers as "code message" strings or single JSON fields.
 * `change` and `changed` are a pair: the first writes, the second reads back, either on the same
 * server or on a second one opened on the same folder.
 */
#include "devserver/app/DevServer.h"
#include "devserver/world/DevFeeds.h"
#include "devserver/world/DevPeople.h"
#include "devserver/world/DevWorld.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WebPort.h"
#include "tests/support/WorldReading.h"
#include "tests/support/WorldSession.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <QUrlQuery>

#include <functional>

#include <sys/stat.h>

using WorldReading::field;

namespace {

// `posts` critiques of 960004 by user 2001 within the last day, fids from 900000 up, the newest last.
void addCritiques(DevWorld &world, int posts) {
    // The clock is read once, so the rows keep their exact spacing however long the inserts take.
    const qint64 now = world.now();
    // Fid and time rise together, so ordering by either gives the same rows. With 2000 posts the
    // last has n = 1999, fid 901999 and a time of now - 60000 + 59970, which is 30 before now.
    // Beyond 2001 posts the times would pass the world's clock.
    for (int n = 0; n < posts; ++n)
        world.addPost({{QStringLiteral("fid"), QString::number(900000 + n)},
                       {QStringLiteral("user"), QStringLiteral("2001")},
                       {QStringLiteral("created"), now - 60000 + n * 30},
                       {QStringLiteral("content"), QStringLiteral("又加了一点")},
                       {QStringLiteral("critique"), QStringLiteral("960004")}});
}

} // namespace

// What people write and mark in the development world: every route that reads it reports it, and a world kept in a
// folder keeps it.
class tst_WorldSocial : public QObject {
    Q_OBJECT

    using Params = WorldSession::Params;
    using Session = WorldSession;

    // Gives the first row whose `key` holds `value` as a JSON string. A number under that key does
    // not match, because QJsonValue::toString() gives an empty string for it.
    static QJsonObject find(const QJsonValue &rows, const char *key, const QString &value) {
        for (const QJsonValue &row : rows.toArray()) {
            if (row.toObject().value(QLatin1String(key)).toString() == value)
                return row.toObject();
        }
        // Also reached when `rows` is not an array, since toArray() is then empty. Callers test
        // the result with isEmpty() or let a field comparison fail on it.
        return {};
    }

    // A feed of the invented stream, the reply list of a critique and a question, each changed once.
    static void change(const Session &me, const Session &other) {
        // By default a failing QCOMPARE returns from this helper and not from the test that called
        // it, so the test goes on with a partly changed world and later failures may only be
        // consequences of the first. The expected "100 " is the code and an empty message.
        QCOMPARE(me.post(QStringLiteral("feed/praisefeed"), {{QStringLiteral("feedId"), QStringLiteral("50000")}}),
                 QString("100 "));
        // Post 70001 has three comments before this one, which is why `changed` expects four.
        QCOMPARE(me.post(QStringLiteral("feed/comment"),
                         {{QStringLiteral("feedId"), QStringLiteral("70001")}, {QStringLiteral("content"), "看好"}}),
                 QString("100 评论成功"));
        // The `pid` makes this a reply to critique 90001, and `changed` finds it by asking for the
        // replies of that id. Without a `pid` the same route adds a critique of its own, as
        // `aFundCritiqueIsListed` does.
        QCOMPARE(me.post(QStringLiteral("comment/add"), {{QStringLiteral("type"), QStringLiteral("2")},
                                                         {QStringLiteral("objId"), QStringLiteral("7104")},
                                                         {QStringLiteral("pid"), QStringLiteral("90001")},
                                                         {QStringLiteral("content"), "同意楼上"}}),
                 QString("100 评论成功"));
        // `auserId` is the one asked, so the question lands in the list of `me` although `other`
        // sends it.
        QCOMPARE(other.post(QStringLiteral("userqa/question"),
                            {{QStringLiteral("auserId"), me.userId}, {QStringLiteral("content"), "什么时候止盈？"}}),
                 QString("100 提问成功"));
    }

    // What `change` did, as every reading route shows it.
    static void changed(const Session &me) {
        // Fifty rows a page leave room for the seeded rows beside the new ones, so the rows looked
        // up below are on the first page.
        const Params page{{QStringLiteral("page"), QStringLiteral("1")}, {QStringLiteral("pageSize"), "50"}};
        // Looked up by id and not by position, since praise gives the post no particular place in
        // the stream.
        const QJsonObject praised = find(me.result(QStringLiteral("feed/selfFeed"), page)["list"], "fid", "50000");
        // The five it had and this one.
        QCOMPARE(field(praised, "praise_cnt"), QString("6"));
        // This mark belongs to the viewer and not to the post: `writingShowsWhereverItIsRead`
        // reads the same post as the other user and expects 0.
        QCOMPARE(field(praised, "is_praise"), QString("1"));

        const QJsonObject detail =
            me.result(QStringLiteral("feed/detail"), {{QStringLiteral("feedId"), QStringLiteral("70001")}}).toObject();
        // Comments run oldest first, so the one just written is the last.
        const QJsonArray comments = detail["comment_list"].toArray();
        QCOMPARE(comments.size(), 4);
        // The count on the post and the length of its list are separate fields of the answer, and
        // both have to include the new comment.
        QCOMPARE(field(detail["detail"], "comment_cnt"), QString::number(comments.size()));
        QCOMPARE(field(comments.last(), "content"), QString("看好"));
        QCOMPARE(field(comments.last(), "user_id"), me.userId);

        Params replies = page;
        replies.insert(QStringLiteral("commentId"), QStringLiteral("90001"));
        // Replies too are listed oldest first. The text and the author checked next show that the
        // last one is the reply from `change`.
        const QJsonValue reply = me.result(QStringLiteral("comment/GetListByCommentId"), replies).toArray().last();
        QCOMPARE(field(reply, "content"), QString("同意楼上"));
        QCOMPARE(field(reply, "uid"), me.userId);

        // Questions come the other way round, newest first, so the one just asked is at the front.
        // Ten a page is therefore enough, however many are older.
        const QJsonValue question =
            me.result(QStringLiteral("userqa/getlist"), {{QStringLiteral("userId"), me.userId},
                                                         {QStringLiteral("page"), QStringLiteral("1")},
                                                         {QStringLiteral("pageSize"), QStringLiteral("10")}})
                .toArray()
                .first();
        QCOMPARE(field(question, "question"), QString("什么时候止盈？"));
        // 0 marks a question not yet answered, the kind that `questionCnt` counts.
        QCOMPARE(field(question, "status"), QString("0"));
    }

    // A picture of two colours, as PNG bytes.
    static QByteArray picture(Qt::GlobalColor fill = Qt::red) {
        // The 40 by 30 image is `fill` except for its top left quarter of 20 by 15 pixels, which
        // is blue. Two calls with different fills give different bytes, so a test can tell which
        // picture it got back.
        QImage image(40, 30, QImage::Format_RGB32);
        image.fill(fill);
        for (int x = 0; x < 20; ++x) {
            for (int y = 0; y < 15; ++y)
                image.setPixel(x, y, qRgb(0, 128, 255));
        }
        // The buffer writes into `bytes` through a pointer, so `bytes` has to be declared first
        // and outlive it.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        image.save(&buffer, "PNG");
        return bytes;
    }

    // "code message" of a post with `pictures`, each marked in its text, and the new post's id.
    static std::pair<QString, QString> postWithPictures(const Session &me, const QList<QByteArray> &pictures) {
        QString content = QStringLiteral("看图");
        // Built by hand because it carries files next to its parameters. The session's id and auth
        // string therefore have to be put among the parameters here. `keyForFile` names the field
        // under which the files are sent, and each file below uses the same name.
        DevServer::Request request{QStringLiteral("POST"),
                                   QStringLiteral("feed/publish"),
                                   {{QStringLiteral("userId"), me.userId},
                                    {QStringLiteral("userAuthStr"), me.auth},
                                    {QStringLiteral("type"), QStringLiteral("16")},
                                    {QStringLiteral("keyForFile"), QStringLiteral("file[]")}},
                                   {}};
        // Marker and file are added in the same pass, so marker n stands for file n: two pictures
        // give the text 看图<image0><image1>.
        for (int i = 0; i < pictures.size(); ++i) {
            content += QStringLiteral("<image%1>").arg(i);
            // The client's file name is a path that leads out of the folder and ends in the name
            // of the world's own file. It is the same for each picture, so a test can check that
            // it plays no part in the name on disk.
            request.files.append({QStringLiteral("file[]"), QStringLiteral("../../world.sqlite"), pictures.at(i)});
        }
        // Set after the loop, once the text holds its markers.
        request.params.insert(QStringLiteral("content"), content);
        // The request goes straight to `answer`, with no network between, so this helper works on
        // a server that was not started.
        const QJsonObject answer = QJsonDocument::fromJson(me.server.answer(request).body).object();
        // Tests that expect a refusal read the first half of the pair and leave the id alone.
        return {answer.value(QLatin1String("code")).toString() + u' ' +
                    answer.value(QLatin1String("message")).toString(),
                field(answer.value(QLatin1String("data")).toObject().value(QLatin1String("result")), "fid")};
    }

private Q_SLOTS:
    // The seed's posts and what was said of them follow the world's clock as its funds do: the newest post is of the
    // funds' last day, whichever year the clock is in, and nothing seeded is still to come.
    void theSeededPostsFollowTheClock_data() {
        // Both columns are Shanghai times as text, turned into the world's time values by the test
        // itself.
        QTest::addColumn<QString>("now");
        QTest::addColumn<QString>("newest");
        QTest::newRow("a tuesday") << "2026-12-15 09:00"
                                   << "2026-12-14 08:40";
        // On a Monday the last finished fund day is the Friday before, so 14 December leads back
        // to the 11th and not to the 13th.
        QTest::newRow("a monday") << "2026-12-14 10:00"
                                  << "2026-12-11 08:40";
        // Here the newest post is exactly one day older than the clock, at the same time of day.
        QTest::newRow("the seed's own day") << "2025-12-12 08:40"
                                            << "2025-12-11 08:40";
        // 2028 is a leap year, so the day before 1 March is 29 February. Counting back with a
        // fixed month length would miss it.
        QTest::newRow("another year") << "2028-03-01 10:00"
                                      << "2028-02-29 08:40";
    }

    void theSeededPostsFollowTheClock() {
        QFETCH(QString, now);
        QFETCH(QString, newest);
        DevServer server;
        // Has to come before anything is read, because it sets the time that the seeded posts are
        // placed by. The reference to the world is taken after it.
        server.startOver(WorldReading::shanghai(qPrintable(now)));
        const DevWorld &world = server.world();
        // Feeds are held to an exact time. The other tables are only held to an upper bound below,
        // as their newest rows have no fixed hour here.
        QCOMPARE(world.text("SELECT max(created) FROM feeds").toLongLong(), WorldReading::shanghai(qPrintable(newest)));
        // The failing query is passed as the message, so a failure names the table that ran ahead
        // of the clock.
        for (const Sql newestSeeded :
             {Sql("SELECT max(created) FROM comments"), Sql("SELECT max(created) FROM praises"),
              Sql("SELECT max(created) FROM questions"), Sql("SELECT max(created) FROM follows")})
            QVERIFY2(world.text(newestSeeded).toLongLong() <= world.now(), newestSeeded.text());
        const Session me = Session::signIn(server);
        // Post 50000 is the newest seeded one, so its time as the route gives it has to equal the
        // maximum read from the table above.
        const QJsonObject post =
            me.result(QStringLiteral("feed/detail"), {{QStringLiteral("feedId"), "50000"}}).toObject();
        QCOMPARE(field(post["detail"], "create_time"), QString::number(WorldReading::shanghai(qPrintable(newest))));
    }

    // The pictures of a post are kept as sent, each in a file of its own that only the server's user may read, and
    // served where the post's row and page say; the file names are the server's, whatever the client called them.
    void aPostsPicturesAreKeptAndServed() {
        // Declared before the server, so the server is destroyed first and the folder is removed
        // only after it.
        QTemporaryDir folder;
        DevServer server(QStringLiteral(":/fixtures"), folder.path());
        // Needed for the WebPort reads further down. Requests through a session are answered
        // without it, as the tests that do not start their server show.
        QVERIFY(server.start());
        const Session me = Session::signIn(server);
        // Two different pictures, so that swapping them or serving one twice would fail the byte
        // comparison.
        const QList<QByteArray> sent{picture(), picture(Qt::green)};
        const auto [outcome, fid] = postWithPictures(me, sent);
        QCOMPARE(outcome, QString("100 发布成功"));
        const QJsonObject row = me.result(QStringLiteral("feed/detail"), {{QStringLiteral("feedId"), fid}})
                                    .toObject()
                                    .value(QLatin1String("detail"))
                                    .toObject();
        // The markers stay in the text as sent. The picture addresses come separately, in
        // `pictures`, in the order of the markers.
        QCOMPARE(field(row, "content"), QString("看图<image0><image1>"));
        const QJsonArray pictures = row.value(QLatin1String("pictures")).toArray();
        QCOMPARE(pictures.size(), 2);
        // Both the small and the big index picture are the first picture of the post; no second
        // size is made of it.
        QCOMPARE(field(row, "index_img_min"), pictures.at(0).toString());
        QCOMPARE(field(row, "index_img_big"), pictures.at(0).toString());
        // The row gives full addresses, of which only the path is asked of this server. The bytes
        // have to be equal, so a picture may not be encoded anew on its way in or out.
        for (int i = 0; i < sent.size(); ++i)
            QCOMPARE(WebPort::file(server, QUrl(pictures.at(i).toString()).path()), sent.at(i));

        // Pictures have a folder of their own beside the world's file, which lets the server serve
        // that folder without serving the world.
        const QDir kept(folder.filePath(QStringLiteral("pictures")));
        // The mask leaves the owner's bits out of the comparison, so the checks ask only that
        // group and others have no rights.
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                          QFile::WriteOther | QFile::ExeOther;
        QCOMPARE(QFile::permissions(kept.path()) & others, QFile::Permissions());
        const QStringList files = kept.entryList(QDir::Files);
        // One file for each picture: neither a shared one nor a leftover.
        QCOMPARE(files.size(), 2);
        for (const QString &file : files) {
            // The name sent with both pictures ends in world.sqlite, so any trace of it on disk
            // would show here.
            QVERIFY(!file.contains(QLatin1String("world")));
            QCOMPARE(QFile::permissions(kept.filePath(file)) & others, QFile::Permissions());
        }
        // Only a name the server made is served: nothing beside or above the pictures.
        for (const QString &path :
             {QStringLiteral("/uploads/../world.sqlite"), QStringLiteral("/uploads/..%2Fworld.sqlite"),
              QString(QStringLiteral("/uploads/") + files.first() + QStringLiteral("/.."))})
            QVERIFY2(!WebPort::file(server, path).startsWith("SQLite"), qPrintable(path));
    }

    // A standalone server's new data folder, however deep and whatever the umask, is its owner's alone with every
    // folder made on the way to it, and a picture posted on its first run is kept.
    void aNewDataFolderIsTheOwnersAndTakesAPictureAtOnce() {
        QTemporaryDir folder;
        // None of the four folders of this path exists yet, so the server has to make each of
        // them.
        const QString world = folder.filePath(QStringLiteral("made/on/the/way"));
        // With an empty umask the system takes no rights away from new files and folders, so
        // narrow rights found later were asked for by the server. umask() returns the old value,
        // kept here to be put back.
        const mode_t umaskBefore = umask(0);
        {
            // Only the constructor runs under the empty umask.
            DevServer server(QStringLiteral(":/fixtures"), world);
            // The umask belongs to the whole process. It is put back before the QCOMPARE, because
            // a failure there returns at once and would leave the later tests with an empty umask.
            umask(umaskBefore);
            QCOMPARE(postWithPictures(Session::signIn(server), {picture()}).first, QString("100 发布成功"));
        }
        umask(umaskBefore);
        // The owner needs all three rights, as a folder without the execute right cannot be
        // entered.
        const QFile::Permissions owner = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
        const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther |
                                          QFile::WriteOther | QFile::ExeOther;
        // Every level is checked, because a rule applied to the last folder alone would leave the
        // ones above it open to other users. The path is given as the message, so a failure names
        // the level.
        for (const char *made : {"made", "made/on", "made/on/the", "made/on/the/way"}) {
            const QFile::Permissions rights = QFile::permissions(folder.filePath(QLatin1String(made)));
            QVERIFY2((rights & owner) == owner && (rights & others) == QFile::Permissions(), made);
        }
        // The folder for pictures had to exist by the first post; no restart comes between.
        QCOMPARE(QDir(world + QStringLiteral("/pictures")).entryList(QDir::Files).size(), 1);
    }

    void picturesThatAreNoneOrTooLargeAreRefused_data() {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("outcome");
        // Each picture is sent under the same file name as the good ones, so this refusal can only
        // come from the bytes.
        QTest::newRow("text under a picture's name")
            << QByteArray("<html>not a picture</html>") << "-4 只能上传JPG、PNG或GIF格式的图片";
        QTest::newRow("empty") << QByteArray() << "-4 只能上传JPG、PNG或GIF格式的图片";
        // It begins as a valid PNG and is over 2 MB (2,097,152 bytes) by the length of that PNG,
        // so it is the size that gets it refused, with a message of its own.
        QTest::newRow("over the limit") << picture() + QByteArray(2 * 1024 * 1024, '\0') << "-4 单张图片不能超过2MB";
    }

    // A refused picture leaves nothing: no post, no file.
    void picturesThatAreNoneOrTooLargeAreRefused() {
        QFETCH(QByteArray, bytes);
        QFETCH(QString, outcome);
        QTemporaryDir folder;
        DevServer server(QStringLiteral(":/fixtures"), folder.path());
        const Session me = Session::signIn(server);
        // Counted before the post, so the test does not depend on how many posts the seed holds.
        const QString before = server.world().text("SELECT count(*) FROM feeds");
        // The good picture goes first and the bad one second. A server that stored pictures one by
        // one while checking them would leave the first behind, and the folder check below would
        // find it.
        QCOMPARE(postWithPictures(me, {picture(), bytes}).first, outcome);
        QCOMPARE(server.world().text("SELECT count(*) FROM feeds"), before);
        // Holds as well if the folder was not made, since entryList() of a folder that does not
        // exist is empty.
        QVERIFY(QDir(folder.filePath(QStringLiteral("pictures"))).entryList(QDir::Files).isEmpty());
    }

    // Follows one set of changes through every route that shows it, first as `me`, then as
    // `other`. The order counts: `changed` expects its rows just as `change` left them, so praise,
    // answers and deletions come after it.
    void writingShowsWhereverItIsRead() {
        DevServer server;
        const Session me = Session::signIn(server, QStringLiteral("13800138000"));
        const Session other = Session::signIn(server, QStringLiteral("13800138001"));
        // Asks anew at each call. The expected values run 2 from the seed, 3 once `change` has
        // asked a question, and 2 again after the answer.
        const auto unanswered = [&me] {
            return field(me.result(QStringLiteral("account/OtherUserInfo"), {{QStringLiteral("destId"), me.userId}}),
                         "questionCnt");
        };
        QCOMPARE(unanswered(), QString("2"));
        change(me, other);
        changed(me);
        QCOMPARE(unanswered(), QString("3"));

        // Praise and a reply's praise go once per viewer, and come off again.
        QCOMPARE(me.post(QStringLiteral("feed/praisefeed"), {{QStringLiteral("feedId"), QStringLiteral("50000")}}),
                 QString("100 "));
        // The second praise by the same viewer was answered 100 like the first, yet the count has
        // to stay at 6.
        const Params page{{QStringLiteral("page"), QStringLiteral("1")}, {QStringLiteral("pageSize"), "50"}};
        QCOMPARE(field(find(me.result(QStringLiteral("feed/selfFeed"), page)["list"], "fid", "50000"), "praise_cnt"),
                 QString("6"));
        QCOMPARE(
            field(other.result(QStringLiteral("feed/detail"), {{QStringLiteral("feedId"), QStringLiteral("50000")}})
                      .toObject()
                      .value(QLatin1String("detail")),
                  "is_praise"),
            QString("0"));
        Params replies = page;
        replies.insert(QStringLiteral("commentId"), QStringLiteral("90001"));
        // The server chose the reply's id, so it is read back from the list, where the new reply
        // is last.
        const QString replyId =
            field(me.result(QStringLiteral("comment/GetListByCommentId"), replies).toArray().last(), "comment_id");
        // The reply is by `me` and praised by `other`. Its count goes from 0 to 1 and, once the
        // praise is taken back, to 0 again.
        QCOMPARE(other.post(QStringLiteral("comment/addpraise"), {{QStringLiteral("cid"), replyId}}), QString("100 "));
        // Read as `other`, because `haveZan` tells whether the viewer has praised the reply.
        const QJsonValue praisedReply =
            other.result(QStringLiteral("comment/GetListByCommentId"), replies).toArray().last();
        QCOMPARE(field(praisedReply, "praise_cnt"), QString("1"));
        QCOMPARE(field(praisedReply, "haveZan"), QString("1"));
        QCOMPARE(other.post(QStringLiteral("comment/delpraise"), {{QStringLiteral("cid"), replyId}}), QString("100 "));
        QCOMPARE(
            field(other.result(QStringLiteral("comment/GetListByCommentId"), replies).toArray().last(), "praise_cnt"),
            QString("0"));

        // Answered, the question counts no more; deleted, it is gone. Only the one asked may do either.
        const QString qid = field(me.result(QStringLiteral("userqa/getlist"), {{QStringLiteral("userId"), me.userId},
                                                                               {QStringLiteral("page"), "1"},
                                                                               {QStringLiteral("pageSize"), "10"}})
                                      .toArray()
                                      .first(),
                                  "qid");
        // `other` asked this question, but that gives no right to answer it. The refusal says that
        // the question does not exist, not that it belongs to someone else.
        QCOMPARE(other.post(QStringLiteral("userqa/answer"), {{QStringLiteral("qid"), qid}, {"content", "随时"}}),
                 QString("-3 问题不存在"));
        QCOMPARE(me.post(QStringLiteral("userqa/answer"), {{QStringLiteral("qid"), qid}, {"content", "到目标就止盈"}}),
                 QString("100 回复成功"));
        // Checked before the question is deleted, so the drop to 2 comes from the answer and not
        // from the deletion.
        QCOMPARE(unanswered(), QString("2"));
        QCOMPARE(me.post(QStringLiteral("userqa/del"), {{QStringLiteral("qid"), qid}}), QString("100 删除成功"));
        QVERIFY(find(me.result(QStringLiteral("userqa/getlist"),
                               {{QStringLiteral("userId"), me.userId}, {"page", "1"}, {"pageSize", "10"}}),
                     "qid", qid)
                    .isEmpty());
    }

    // A post of the community's stream opens as its row shows it, in the timeline and among its fund's critiques,
    // and what is written on it counts in both.
    void aStreamPostOpensAsItsRowShowsIt() {
        DevServer server;
        const Session me = Session::signIn(server);
        const Params page{{QStringLiteral("page"), QStringLiteral("1")}, {QStringLiteral("pageSize"), "50"}};
        // Fetches on each call, so the answer includes what was written since the last one.
        const auto detail = [&me](const QString &fid) {
            return me.result(QStringLiteral("feed/detail"), {{QStringLiteral("feedId"), fid}}).toObject();
        };
        const QJsonObject row = find(me.result(QStringLiteral("feed/selfFeed"), page)["list"], "fid", "50005");
        // Without this check, a post absent from the stream would let the comparison below pass on
        // two empty objects.
        QVERIFY(!row.isEmpty());
        // Whole objects are compared, so a field added to the row or to the detail alone makes
        // this fail.
        QCOMPARE(detail("50005").value(QLatin1String("detail")).toObject(), row);
        Params fund = page;
        fund.insert(QStringLiteral("fundCode"), QStringLiteral("000002"));
        // The third route has to give the very same row, reached by the fund's code instead of the
        // stream.
        QCOMPARE(find(me.result(QStringLiteral("comment/getFeedByFundCode"), fund)["list"], "fid", "50005"), row);

        QCOMPARE(me.post(QStringLiteral("feed/comment"),
                         {{QStringLiteral("feedId"), QStringLiteral("50005")}, {QStringLiteral("content"), "说得好"}}),
                 QString("100 评论成功"));
        // `row` is a copy from before the comment, so both the detail and the stream row are
        // fetched again. The post had no comments: the count is 1 and the new one is first in the
        // list.
        const QJsonObject commented = detail("50005");
        QCOMPARE(field(commented.value(QLatin1String("detail")), "comment_cnt"), QString("1"));
        QCOMPARE(field(commented.value(QLatin1String("comment_list")).toArray().first(), "content"), QString("说得好"));
        QCOMPARE(field(find(me.result(QStringLiteral("feed/selfFeed"), page)["list"], "fid", "50005"), "comment_cnt"),
                 QString("1"));
    }

    // The site's page of a post shows what the app shows of it, its comments included, as plain text; only its
    // author is offered to delete it, and once deleted it is gone from the site too.
    void aPostsWebPageShowsThePost() {
        DevServer server;
        QVERIFY(server.start());
        const Session me = Session::signIn(server);
        // Markup that a browser would run, followed by plain words, so the page can be searched
        // for both the raw and the escaped form.
        const QString text = QStringLiteral("<script>alert(1)</script>今天减仓了");
        const QString fid =
            field(me.posted(QStringLiteral("feed/publish"), {{QStringLiteral("content"), text}}), "fid");
        QCOMPARE(me.post(QStringLiteral("feed/comment"),
                         {{QStringLiteral("feedId"), fid}, {QStringLiteral("content"), QStringLiteral("<b>赞</b>")}}),
                 QString("100 评论成功"));
        // Builds the page's address for a given viewer; an empty set of parameters is a guest.
        // Values are percent-encoded first, as a character such as & in the auth string would
        // otherwise be read as the start of a new parameter.
        const auto page = [&server, &fid](const Params &viewer) {
            QUrlQuery query{{QStringLiteral("feedId"), fid}};
            for (auto it = viewer.cbegin(); it != viewer.cend(); ++it)
                query.addQueryItem(it.key(), QString::fromLatin1(QUrl::toPercentEncoding(it.value())));
            return WebPort::page(server, QStringLiteral("/dynamic/index?") + query.query());
        };
        const QString own = page({{QStringLiteral("userId"), me.userId}, {QStringLiteral("userAuthStr"), me.auth}});
        const QString nickname = field(me.result(QStringLiteral("account/userInfo")), "nickname");
        // Nickname, text and comment each have to appear in escaped form. The check that the raw
        // script tag is absent comes on top, since a page could hold both forms.
        QVERIFY(own.contains(nickname.toHtmlEscaped()));
        QVERIFY(own.contains(text.toHtmlEscaped()));
        QVERIFY(own.contains(QStringLiteral("&lt;b&gt;赞&lt;/b&gt;")));
        QVERIFY(!own.contains(QStringLiteral("<script>alert")));
        QVERIFY(own.contains(QStringLiteral("\"userId\":\"%1\"").arg(me.userId)));
        // Delete and login exclude each other: the signed-in author gets the first, and the
        // viewers in the loop below get the second.
        QVERIFY(own.contains(QStringLiteral("id=\"delete\"")));
        QVERIFY(!own.contains(QStringLiteral("id=\"login\"")));

        // A guest, and a viewer whose sign-in does not check, may sign in or report it.
        for (const Params &viewer : {Params{}, Params{{QStringLiteral("userId"), me.userId},
                                                      {QStringLiteral("userAuthStr"), QStringLiteral("forged")}}}) {
            // Reading needs no sign-in, so the text has to be there for these viewers too. The
            // second one gives the author's own id with a wrong auth string, which shows that the
            // id alone does not bring the delete button.
            const QString shown = page(viewer);
            QVERIFY(shown.contains(text.toHtmlEscaped()));
            QVERIFY(shown.contains(QStringLiteral("id=\"login\"")));
            QVERIFY(shown.contains(QStringLiteral("id=\"inform\"")));
            QVERIFY(!shown.contains(QStringLiteral("id=\"delete\"")));
        }

        // Deleted through the app's route and then looked up on the site, so both have to read the
        // same post.
        QCOMPARE(me.post(QStringLiteral("feed/delfeed"), {{QStringLiteral("feedId"), fid}}), QString("100 删除成功"));
        QVERIFY(page({}).contains(QStringLiteral("该动态不存在或已删除")));
    }

    // An author without a picture of their own shows the site's default one, which the site serves.
    void aPostsAuthorWithoutPictureShowsTheDefault() {
        DevServer server;
        QVERIFY(server.start());
        const Session me = Session::signIn(server);
        // The premise of the test: if the account had a picture, the page would have no reason to
        // show the default.
        QCOMPARE(field(me.result(QStringLiteral("account/userInfo")), "headimgurl"), QString());
        const QString fid = field(
            me.posted(QStringLiteral("feed/publish"), {{QStringLiteral("content"), QStringLiteral("你好")}}), "fid");
        // Captures the address of the image directly inside the element with the id author, so
        // another image on the page cannot match.
        static const QRegularExpression author(QStringLiteral("id=\"author\"[^>]*><img src=\"([^\"]*)\""));
        // If nothing matches, captured(1) is empty and the comparison below fails.
        const QString picture =
            author.match(WebPort::page(server, QStringLiteral("/dynamic/index?feedId=") + fid)).captured(1);
        QCOMPARE(picture, QString("/img/avatar.png"));
        // A PNG file begins with the byte 0x89 and the letters PNG. The hex escape ends before the
        // P, which is not a hex digit.
        QVERIFY(WebPort::file(server, picture).startsWith("\x89PNG"));
    }

    // Searching users finds people to follow: the searcher is none of them, whatever name is searched; a guest
    // finds everyone.
    void userSearchLeavesOutTheSearcher() {
        DevServer server;
        const Session me = Session::signIn(server);
        const QString nickname = field(me.result(QStringLiteral("account/userInfo")), "nickname");
        // With an empty name the searches below would not be looking for the searcher at all.
        QVERIFY(!nickname.isEmpty());
        // Sends the parameters as they are, with no session, so the searcher is known only by the
        // id and auth string in them. Leaving those out makes the search a guest's.
        const auto users = [&server](const Params &params) {
            QStringList ids;
            for (const QJsonValue &user :
                 Session::resultOf(server, QStringLiteral("GET"), QStringLiteral("search/index"), params)
                     .toObject()
                     .value(QLatin1String("data_user"))
                     .toArray())
                ids.append(field(user, "user_id"));
            return ids;
        };
        Params mine{{QStringLiteral("text"), nickname},
                    {QStringLiteral("userId"), me.userId},
                    {QStringLiteral("userAuthStr"), me.auth}};
        // The guest's search on the next line finds exactly this one account by its full name, so
        // the empty list here means that the searcher was left out and not that the name matches
        // nobody.
        QCOMPARE(users(mine), QStringList());
        QCOMPARE(users({{QStringLiteral("text"), nickname}}), QStringList{me.userId});
        // The first two characters match other accounts too. The list then has to keep those and
        // still lack the searcher.
        mine.insert(QStringLiteral("text"), nickname.left(2));
        QVERIFY(!users(mine).isEmpty());
        QVERIFY(!users(mine).contains(me.userId));
    }

    // A fund linked in a post opens the fund's page through the app; its name stays text, even one that would end
    // the page's script.
    void aPostsWebPageLinksItsFunds() {
        DevServer server;
        QVERIFY(server.start());
        const QString stream = WebPort::page(server, QStringLiteral("/dynamic/index?feedId=50000"));
        QVERIFY(stream.contains(QStringLiteral("青屿慢投")));
        // The link passes an index into the page's data, `page.funds[0]`, and not the name or the
        // code, so no text from the post ends up inside the onclick script. The & of the name is
        // escaped where it shows as text.
        QVERIFY(stream.contains(QStringLiteral("hybrid('goFundDetail',page.funds[0])\">澄岚成长&amp;价值混合</a>")));
        // The code that the link refers to by index is found in the data written into the page.
        QVERIFY(stream.contains(QStringLiteral("\"fundCode\":\"000001\"")));

        const Session me = Session::signIn(server);
        const QString name = QStringLiteral("</script><img src=x onerror=alert(1)>");
        // The name is percent-encoded in the address and HTML-escaped in the text. Both go to one
        // arg() call, which fills the markers in a single pass. The encoded name contains %2F, and
        // with two calls in a row the second would take its %2 for a marker.
        const QString link =
            QStringLiteral("<a href=\"/fundInfo/fundInfoPc?fund_name=%1&fund_money_type=0&code=000001\">$%2$</a>")
                .arg(QString::fromLatin1(QUrl::toPercentEncoding(name)), name.toHtmlEscaped());
        const QString fid = field(me.posted(QStringLiteral("feed/publish"),
                                            {{QStringLiteral("content"), QStringLiteral("1 &lt; 2，看好 ") + link}}),
                                  "fid");
        const QString shown = WebPort::page(server, QStringLiteral("/dynamic/index?feedId=") + fid);
        // The raw name may not occur anywhere on the page, neither in the link's text nor in the
        // data inside the script element. The two checks at the end look for its form in each
        // place.
        QVERIFY(!shown.contains(name));
        // Sent as HTML, the text around the link was escaped once.
        QVERIFY(shown.contains(QStringLiteral("1 &lt; 2，看好 <a class=\"fund\"")));
        QVERIFY(shown.contains(name.toHtmlEscaped()));
        QVERIFY(shown.contains(QStringLiteral("\\u003c/script\\u003e")));
    }

    // A critique of a fund, sent under the id the fund's page gives, comes first among the fund's critiques, opens on
    // its own detail and counts on the fund's page until its author deletes it; a fund the world does not hold takes
    // none.
    void aFundCritiqueIsListed() {
        DevServer server;
        const Session me = Session::signIn(server);
        // Reads the fund's page anew at each call, so the count compared later is the current one.
        const auto header = [&] {
            return me.result(QStringLiteral("fund/getFundInfo"), {{QStringLiteral("fCode"), "000002"}})
                .toObject()
                .value(QLatin1String("fundTypeInfo"));
        };
        // A critique is sent under this id and listed under the fund's code, 000002. Taking the id
        // from the page checks that the two lead to the same fund.
        const QString fundId = field(header(), "fundId");
        // The seed's own count is the baseline, so the test asks for one more and then for the old
        // number again, whatever the seed holds.
        const int critiques = field(header(), "messageNum").toInt();
        QCOMPARE(me.post(QStringLiteral("comment/add"), {{QStringLiteral("type"), QStringLiteral("2")},
                                                         {QStringLiteral("objId"), fundId},
                                                         {QStringLiteral("content"), "债基做底仓"}}),
                 QString("100 评论成功"));
        const Params fund{{QStringLiteral("page"), QStringLiteral("1")},
                          {QStringLiteral("pageSize"), "50"},
                          {QStringLiteral("fundCode"), QStringLiteral("000002")}};
        const QJsonObject first =
            me.result(QStringLiteral("comment/getFeedByFundCode"), fund)["list"].toArray().first().toObject();
        QCOMPARE(field(first, "content"), QString("债基做底仓"));
        QCOMPARE(field(first, "user_id"), me.userId);
        // The critique has an id of the same kind as a post, so the detail route opens it and
        // `feed/delfeed` deletes it.
        QCOMPARE(field(me.result(QStringLiteral("feed/detail"), {{QStringLiteral("feedId"), field(first, "fid")}})
                           .toObject()
                           .value(QLatin1String("detail")),
                       "content"),
                 QString("债基做底仓"));
        QCOMPARE(field(header(), "messageNum"), QString::number(critiques + 1));
        QCOMPARE(me.post(QStringLiteral("feed/delfeed"), {{QStringLiteral("feedId"), field(first, "fid")}}),
                 QString("100 删除成功"));
        QCOMPARE(field(header(), "messageNum"), QString::number(critiques));
        // The critique was first in the list, so after its deletion another row or none has to be
        // there.
        QVERIFY(field(me.result(QStringLiteral("comment/getFeedByFundCode"), fund)["list"].toArray().first(), "fid") !=
                field(first, "fid"));

        // The id belongs to no fund of the world, so the answer is -3 and not a critique attached
        // to nothing.
        QCOMPARE(me.post(QStringLiteral("comment/add"), {{QStringLiteral("type"), QStringLiteral("2")},
                                                         {QStringLiteral("objId"), QStringLiteral("123456")},
                                                         {QStringLiteral("content"), "?"}}),
                 QString("-3 基金不存在"));
    }

    // A fund's first page of posts costs what its own rows cost: praise and comments on the fund's 1,980 older posts
    // add nothing to reading it, and the page is still its newest posts, newest first.
    void aFundsPageOfPostsCostsItsOwnRows() {
        DevServer server;
        DevWorld &world = server.world();
        const qint64 now = world.now();
        addCritiques(world, 2000);
        const Session me = Session::signIn(server);
        const Params page{{QStringLiteral("page"), QStringLiteral("1")},
                          {QStringLiteral("pageSize"), QStringLiteral("20")},
                          {QStringLiteral("fundCode"), QStringLiteral("960004")}};
        QJsonArray shown;
        // Reads the page and returns the steps the world ran for it, as the difference of a
        // running counter. The rows go to `shown`, so the last read can also be checked for
        // content.
        const auto stepsOfPage = [&] {
            const qint64 before = world.stepsRun();
            shown = me.result(QStringLiteral("comment/getFeedByFundCode"), page)["list"].toArray();
            return world.stepsRun() - before;
        };
        // This result is dropped: work done only on the first read would otherwise count in
        // `quiet` and make the later comparison unfair.
        stepsOfPage();
        const qint64 quiet = stepsOfPage();

        QList<QVariantList> praises;
        QList<QVariantList> comments;
        // The page shows 20 of the 2000 posts, so the other 1980, fids 900000 to 901979, get the
        // praise and comments. Touching one of 901980 to 901999 would change the page's own rows
        // and with them its cost.
        for (int n = 0; n < 1980; ++n) {
            const QString fid = QString::number(900000 + n);
            // Five different users for each post, 9,900 praises in total, as a viewer's praise
            // counts once per post.
            for (int fan = 0; fan < 5; ++fan)
                praises.append({QString::number(40000 + fan), fid, now});
            comments.append({800000 + n, fid, QStringLiteral("2001"), now, QStringLiteral("加油")});
        }
        // Written straight to the tables, which skips the routes and their own reads. The check
        // matters because a failed insert would leave nothing to slow the page, and the test would
        // pass without testing anything.
        QVERIFY(world.execEach("INSERT INTO praises(user_id, item, created) VALUES (?, ?, ?)", praises));
        QVERIFY(world.execEach("INSERT INTO comments(cid, target, user_id, created, content) VALUES (?, ?, ?, ?, ?)",
                               comments));
        // Equal to the step, not merely close: a single step for each older post would add 1,980.
        QCOMPARE(stepsOfPage(), quiet);
        QCOMPARE(shown.size(), 20);
        for (int n = 0; n < 20; ++n)
            QCOMPARE(field(shown.at(n).toObject(), "fid"), QString::number(901999 - n));
    }

    // A fund's page, its first page of posts, its latest three posts and their author's counts cost what they show:
    // the world reads as many rows in as many steps for 20 posts more as for 2,000 more, and each shows the newest.
    void aFundsReadsCostTheSameForFewPostsAsForMany() {
        struct Cost {
            qint64 rows;
            qint64 steps;
        };
        struct Seen {
            QList<Cost> costs;
            int critiques = 0;
        };
        // Builds a new server for each size, so the two runs start from the same seed and differ
        // only in the number of added posts.
        const auto readWith = [](int posts) {
            DevServer server;
            DevWorld &world = server.world();
            addCritiques(world, posts);
            const Session me = Session::signIn(server);
            const QString newest = QString::number(900000 + posts - 1);
            // Each read is a void function of its own because a failing QVERIFY returns without a
            // value, which `readWith` cannot do. They capture locals by reference and run before
            // `readWith` returns, so those are still alive.
            const QList<std::function<void()>> reads{
                [&] {
                    const QJsonValue header = me.result(QStringLiteral("fund/getFundInfo"),
                                                        {{QStringLiteral("fCode"), QStringLiteral("960004")}})
                                                  .toObject()
                                                  .value(QLatin1String("fundTypeInfo"));
                    // More than `posts`, since the seed has critiques of this fund too.
                    QVERIFY(field(header, "messageNum").toInt() > posts);
                },
                [&] {
                    const QJsonArray shown = me.result(QStringLiteral("comment/getFeedByFundCode"),
                                                       {{QStringLiteral("page"), QStringLiteral("1")},
                                                        {QStringLiteral("pageSize"), QStringLiteral("10")},
                                                        {QStringLiteral("fundCode"), QStringLiteral("960004")}})
                                                 .toObject()
                                                 .value(QLatin1String("list"))
                                                 .toArray();
                    QCOMPARE(shown.size(), 10);
                    // The newest post added has the highest fid, 900019 for 20 posts and 901999
                    // for 2000.
                    QCOMPARE(field(shown.first(), "fid"), newest);
                },
                [&] {
                    // Called directly and not through a route, so what is measured is this query
                    // alone.
                    const QList<DevFeeds::Brief> latest = DevFeeds::latestAbout(world, QStringLiteral("960004"), 3);
                    QCOMPARE(latest.size(), 3);
                    QCOMPARE(latest.first().fid, newest);
                },
                [&] {
                    const std::optional<DevPeople::Counts> author = DevPeople::counts(world, QStringLiteral("2001"));
                    // The optional is tested first, so a missing author fails the check instead of
                    // being read.
                    QVERIFY(author && author->posts > posts);
                }};
            Seen seen;
            // Read ahead of the loop, so its own rows and steps are in none of the measured costs.
            seen.critiques = field(me.result(QStringLiteral("fund/getFundInfo"),
                                             {{QStringLiteral("fCode"), QStringLiteral("960004")}})
                                       .toObject()
                                       .value(QLatin1String("fundTypeInfo")),
                                   "messageNum")
                                 .toInt();
            // Both counters only run on, so a read's cost is the difference around its call. The
            // order of `reads` is the order of `costs`.
            for (const std::function<void()> &read : reads) {
                const qint64 rows = world.rowsRead();
                const qint64 steps = world.stepsRun();
                read();
                seen.costs.append({world.rowsRead() - rows, world.stepsRun() - steps});
            }
            return seen;
        };
        const Seen few = readWith(20);
        const Seen many = readWith(2000);
        // The seed's critiques cancel out, leaving 2000 - 20 = 1980. It proves that the larger
        // world really holds more, without which equal costs would mean nothing.
        QCOMPARE(many.critiques - few.critiques, 1980);
        // The 4 is the length of `reads`: a read added there is compared only if this bound rises
        // with it.
        for (int read = 0; read < 4; ++read) {
            QCOMPARE(many.costs.at(read).rows, few.costs.at(read).rows);
            QCOMPARE(many.costs.at(read).steps, few.costs.at(read).steps);
        }
    }

    // One user's messages may not show for another. Type 0 lists messages of all types, 23 of
    // them, which fits on one page of 50; a smaller page would cut the count short.
    void messagesAreTheViewersOwn() {
        DevServer server;
        const Session me = Session::signIn(server, QStringLiteral("13800138000"));
        const Session other = Session::signIn(server, QStringLiteral("13800138001"));
        const auto list = [](const Session &session, const QString &type) {
            return session
                .result(QStringLiteral("message/list"),
                        {{QStringLiteral("type"), type}, {QStringLiteral("page"), "1"}, {"pageSize", "50"}})
                .toArray();
        };
        QCOMPARE(list(me, QStringLiteral("0")).size(), 23);
        // A narrower type has to filter: six of the 23, each with the type asked for.
        const QJsonArray trades = list(me, QStringLiteral("2"));
        QCOMPARE(trades.size(), 6);
        for (const QJsonValue &message : trades)
            QCOMPARE(field(message, "type"), QString("2"));
        QVERIFY(list(other, QStringLiteral("0")).isEmpty());
    }

    // Risk level, trade password and a new account outlive the server; the world file holds no password as typed.
    void accountsKeptBetweenRunsWithoutTheirPasswords() {
        QTemporaryDir folder;
        {
            DevServer server(QStringLiteral(":/fixtures"), folder.path());
            const Session me = Session::signIn(server, QStringLiteral("13800138000"));
            // Eleven answers, each 1, sent as one comma-separated text. They lead to risk level 1,
            // which the second server has to report below.
            const QStringList answers(11, QStringLiteral("1"));
            me.reply(QStringLiteral("POST"), QStringLiteral("userassets/fraction"),
                     {{QStringLiteral("answerText"), answers.join(QLatin1Char(','))}});
            QCOMPARE(me.post(QStringLiteral("account/changeTradePwd"),
                             {{QStringLiteral("pwd"), QStringLiteral("135790")}, {"new_pwd", "246802"}}),
                     QString("100 "));
            // The code is asked for before the account is registered with one.
            QCOMPARE(server
                         .answer({QStringLiteral("POST"),
                                  QStringLiteral("account/GetCodeForRegister"),
                                  {{QStringLiteral("user_mobile"), QStringLiteral("13912345678")}},
                                  {}})
                         .status,
                     200);
            // The answer is not looked at here; the sign-in with the new account on the second
            // server shows whether it worked.
            server.answer({QStringLiteral("POST"),
                           QStringLiteral("account/register"),
                           {{QStringLiteral("user_mobile"), QStringLiteral("13912345678")},
                            {QStringLiteral("pwd"), QStringLiteral("fresh888")},
                            {QStringLiteral("code"), QStringLiteral("246810")}},
                           {}});
        }
        // Opened after the block has ended, when the first server is gone and has let go of the
        // file.
        QFile file(folder.filePath(QStringLiteral("world.sqlite")));
        QVERIFY(file.open(QIODevice::ReadOnly));
        const QByteArray stored = file.readAll();
        // Searches the raw bytes of the file, so a password left in any table or column would be
        // found.
        for (const char *password : {"abc12345", "246802", "fresh888"})
            QVERIFY2(!stored.contains(password), password);

        DevServer again(QStringLiteral(":/fixtures"), folder.path());
        const Session me = Session::signIn(again, QStringLiteral("13800138000"));
        QCOMPARE(field(me.result(QStringLiteral("userassets/getRiskLevel")), "riskLevel"), QString("1"));
        // The old trade password has to be refused first, and the refusal may change nothing, as
        // the next call succeeds with the one set before the restart.
        QCOMPARE(me.post(QStringLiteral("account/changeTradePwd"),
                         {{QStringLiteral("pwd"), QStringLiteral("135790")}, {"new_pwd", "111111"}}),
                 QString("-1 原支付密码错误"));
        QCOMPARE(me.post(QStringLiteral("account/changeTradePwd"),
                         {{QStringLiteral("pwd"), QStringLiteral("246802")}, {"new_pwd", "135790"}}),
                 QString("100 "));
        const Session fresh = Session::signIn(again, QStringLiteral("13912345678"), QStringLiteral("fresh888"));
        QCOMPARE(fresh.userId, QString("20003"));
        // A filled auth string shows that the account made in the first run signs in with its
        // password in the second.
        QVERIFY(!fresh.auth.isEmpty());
        // An account without a trade password has none to change: an empty one does not match it.
        QCOMPARE(fresh.post(QStringLiteral("account/changeTradePwd"),
                            {{QStringLiteral("pwd"), QString()}, {"new_pwd", "111111"}}),
                 QString("-1 原支付密码错误"));
    }

    void keptBetweenRuns() {
        QTemporaryDir folder;
        {
            // The inner block ends the first server before the second opens the same folder, so
            // what `changed` reads can only have come from the disk.
            DevServer server(QStringLiteral(":/fixtures"), folder.path());
            change(Session::signIn(server, QStringLiteral("13800138000")),
                   Session::signIn(server, QStringLiteral("13800138001")));
        }
        DevServer again(QStringLiteral(":/fixtures"), folder.path());
        // Signing in again gives `me` the same user id as before, which `changed` relies on when
        // it compares the authors of the comment and the reply.
        changed(Session::signIn(again, QStringLiteral("13800138000")));
    }
};

// The class has Q_OBJECT and is declared in a .cpp file, so the moc output is included below it;
// without that include the test's slots would not be found.
ORBELUNE_TEST_MAIN(tst_WorldSocial)
#include "tst_worldsocial.moc"
