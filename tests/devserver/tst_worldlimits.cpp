#include "devserver/app/DevServer.h"
#include "devserver/world/DevWorld.h"
#include "tests/support/HeapInUse.h"
#include "tests/support/TestSetup.h"
#include "tests/support/WorldReading.h"
#include "tests/support/WorldSession.h"

#include <httplib.h>

#include <QBuffer>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QUrl>

#include <algorithm>

using WorldReading::rowCounts;

namespace {

// Monday 14 December 2026, 10:00 in Shanghai.
constexpr qint64 Now = 1797213600;
constexpr size_t MiB = 1024 * 1024;

QString codeAndMessage(const QByteArray &body) {
    const QJsonObject reply = QJsonDocument::fromJson(body).object();
    return reply.value(QLatin1String("code")).toString() + u' ' + reply.value(QLatin1String("message")).toString();
}

QByteArray png() {
    QImage image(40, 30, QImage::Format_RGB32);
    image.fill(Qt::red);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "PNG");
    return bytes;
}

// A multipart post of one picture: the picture's bytes followed by `padding` more, streamed as the client sends them.
struct StreamedPost {
    std::string head;
    std::string tail;
    size_t padding;
    std::string zeros = std::string(MiB, '\0');

    StreamedPost(const WorldSession &me, size_t padding)
        : padding(padding) {
        const std::string boundary = "----orbelune-limit";
        const auto field = [&](const char *name, const QString &value) {
            head += "--" + boundary + "\r\nContent-Disposition: form-data; name=\"" + name + "\"\r\n\r\n" +
                    value.toStdString() + "\r\n";
        };
        field("userId", me.userId);
        field("userAuthStr", me.auth);
        field("type", QStringLiteral("16"));
        field("keyForFile", QStringLiteral("file[]"));
        field("content", QStringLiteral("看图<image0>"));
        head += "--" + boundary +
                "\r\nContent-Disposition: form-data; name=\"file[]\"; filename=\"big.png\"\r\nContent-Type: "
                "image/png\r\n\r\n" +
                png().toStdString();
        tail = "\r\n--" + boundary + "--\r\n";
    }

    size_t size() const { return head.size() + padding + tail.size(); }
    std::string type() const { return "multipart/form-data; boundary=----orbelune-limit"; }

    // Writes the body from `offset` on, a mebibyte at a time, noting the most the heap grew meanwhile.
    bool write(size_t offset, httplib::DataSink &sink, qint64 start, qint64 *peak) const {
        const size_t padEnd = head.size() + padding;
        bool written = true;
        if (offset < head.size())
            written = sink.write(head.data() + offset, head.size() - offset);
        else if (offset < padEnd)
            written = sink.write(zeros.data(), std::min(MiB, padEnd - offset));
        else
            written = sink.write(tail.data() + (offset - padEnd), size() - offset);
        *peak = std::max(*peak, heapInUse() - start);
        return written;
    }
};

} // namespace

// The development server refuses what is too big before it holds it: each text people write is held to what its
// screen lets them type, every other field and every body to a bound no client comes near, and a refusal says so and
// writes nothing.
class tst_WorldLimits : public QObject {
    Q_OBJECT

    using Params = WorldSession::Params;

private Q_SLOTS:
    void init() {
        m_server = std::make_unique<DevServer>(QStringLiteral(":/fixtures"), QString(), Now);
        QVERIFY(m_server->start());
        m_me = std::make_unique<WorldSession>(WorldSession::signIn(*m_server));
    }
    void cleanup() {
        m_me.reset();
        m_server.reset();
    }

    void aFieldBeyondItsLimitIsRefused_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<Params>("fields");
        QTest::addColumn<QString>("outcome");
        const QString over5000(5001, u'稳');
        QTest::newRow("a post's title") << "feed/publish" << Params{{"title", QString(31, u'稳')}, {"content", "好"}}
                                        << "-1 标题不能超过30个字";
        QTest::newRow("a post's text") << "feed/publish" << Params{{"title", ""}, {"content", over5000}}
                                       << "-1 内容不能超过5000个字";
        QTest::newRow("a comment") << "feed/comment" << Params{{"feedId", "50000"}, {"content", over5000}}
                                   << "-1 评论不能超过5000个字";
        QTest::newRow("a critique") << "comment/add"
                                    << Params{{"type", "2"}, {"objId", "960005"}, {"content", over5000}}
                                    << "-1 评论不能超过5000个字";
        QTest::newRow("a question") << "userqa/question" << Params{{"auserId", "20002"}, {"content", over5000}}
                                    << "-1 问题不能超过5000个字";
        QTest::newRow("an answer") << "userqa/answer" << Params{{"qid", "80000"}, {"content", over5000}}
                                   << "-1 回答不能超过5000个字";
        QTest::newRow("a nickname") << "account/changeNick" << Params{{"nickname", QString(9, u'岚')}}
                                    << "-1 昵称不能超过8个字";
        QTest::newRow("a WeChat nickname")
            << "account/WxRegisterStep2" << Params{{"nickname", QString(9, u'岚')}} << "-1 昵称不能超过8个字";
        QTest::newRow("a motto") << "account/changeSign" << Params{{"sign", QString(36, u'稳')}}
                                 << "-1 签名不能超过35个字";
        QTest::newRow("a feedback's contact")
            << "account/feedback" << Params{{"message", "好"}, {"user_mobile", QString(401, u'1')}}
            << "-1 联系方式不能超过400个字";
        QTest::newRow("any other field") << "account/BandCard" << Params{{"username", QString(10001, u'林')},
                                                                         {"paymentType", "1"},
                                                                         {"paymentNo", "6217000010001234567"},
                                                                         {"id_number", "330106199001011234"},
                                                                         {"user_mobile", "13800138000"},
                                                                         {"verifyCode", "246810"},
                                                                         {"trade_password", "135790"}}
                                         << "-1 提交的内容过长";
    }
    void aFieldBeyondItsLimitIsRefused() {
        QFETCH(QString, path);
        QFETCH(Params, fields);
        QFETCH(QString, outcome);
        const QMap<QString, QString> before = rowCounts(m_server->world());
        QCOMPARE(m_me->post(path, fields), outcome);
        QCOMPARE(rowCounts(m_server->world()), before);
    }

    // A post's text is counted as it was typed: its fund's link as the fund's "$name$", an escaped character and a
    // line break as one each, so a text at the limit goes whole however long its markup makes it.
    void aTextAtItsLimitIsKeptWhole() {
        const QString link =
            QStringLiteral("<a href=\"/fundInfo/fundInfoPc?fund_name=%1&fund_money_type=0&code=960005\">$%2$</a>")
                .arg(QString::fromLatin1(QUrl::toPercentEncoding(QStringLiteral("澄岚成长"))),
                     QStringLiteral("澄岚成长"));
        const QString escaped = QStringLiteral("&amp;").repeated(2000);
        const QString content = link + escaped + QStringLiteral("<br>") + QString(5000 - 6 - 2000 - 1, u'稳');
        QVERIFY(content.size() > 10000);
        const QJsonObject posted = QJsonDocument::fromJson(m_server
                                                               ->answer({QStringLiteral("POST"),
                                                                         QStringLiteral("feed/publish"),
                                                                         {{"userId", m_me->userId},
                                                                          {"userAuthStr", m_me->auth},
                                                                          {"title", QString(30, u'稳')},
                                                                          {"content", content}},
                                                                         {}})
                                                               .body)
                                       .object();
        QCOMPARE(posted.value("code").toString(), QString("100"));
        const QString fid = posted.value("data").toObject().value("result").toObject().value("fid").toString();
        QCOMPARE(m_server->world().text(QStringLiteral("SELECT content FROM feeds WHERE fid = ?"), {fid}), content);
        QCOMPARE(m_me->post(QStringLiteral("account/changeNick"), {{"nickname", QString(8, u'岚')}}), QString("100 "));
    }

    // A post as long as the editor lets one be travels as an ordinary form, far beyond the few kilobytes HTTP libraries
    // allow a form by default; a form beyond every text's bound is refused, and nothing of it is written.
    void aFormIsReadUpToItsBound_data() {
        QTest::addColumn<int>("characters");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("the longest post") << 5000 << 200 << "100 发布成功";
        QTest::newRow("beyond every text") << 200000 << 413 << "-1 提交的内容过大";
    }
    void aFormIsReadUpToItsBound() {
        QFETCH(int, characters);
        QFETCH(int, status);
        QFETCH(QString, outcome);
        const QMap<QString, QString> before = rowCounts(m_server->world());
        httplib::Client client("127.0.0.1", m_server->apiPort());
        const httplib::Result reply =
            client.Post("/feed/publish", httplib::Params{{"userId", m_me->userId.toStdString()},
                                                         {"userAuthStr", m_me->auth.toStdString()},
                                                         {"title", ""},
                                                         {"content", QString(characters, u'稳').toStdString()}});
        QVERIFY(reply);
        QCOMPARE(reply->status, status);
        QCOMPARE(codeAndMessage(QByteArray::fromStdString(reply->body)), outcome);
        if (status != 200)
            QCOMPARE(rowCounts(m_server->world()), before);
    }

    // A multipart body is read as it comes: a picture beyond the limit is only marked so, and a body beyond the most
    // any may weigh is read past, never held; either is refused and writes nothing.
    void aBodyIsNeverHeldWhole_data() {
        QTest::addColumn<qulonglong>("padding");
        QTest::addColumn<int>("status");
        QTest::addColumn<QString>("outcome");
        QTest::newRow("a picture of 12 MB") << qulonglong(12 * MiB) << 200 << "-4 单张图片不能超过2MB";
        QTest::newRow("a body of 64 MB") << qulonglong(64 * MiB) << 413 << "-1 提交的内容过大";
    }
    void aBodyIsNeverHeldWhole() {
        QFETCH(qulonglong, padding);
        QFETCH(int, status);
        QFETCH(QString, outcome);
        const QMap<QString, QString> before = rowCounts(m_server->world());
        const StreamedPost post(*m_me, padding);
        const qint64 start = heapInUse();
        qint64 peak = 0;
        httplib::Client client("127.0.0.1", m_server->apiPort());
        client.set_write_timeout(std::chrono::seconds(60));
        client.set_read_timeout(std::chrono::seconds(60));
        const httplib::Result reply = client.Post(
            "/feed/publish", post.size(),
            [&](size_t offset, size_t, httplib::DataSink &sink) { return post.write(offset, sink, start, &peak); },
            post.type());
        QVERIFY(reply);
        QCOMPARE(reply->status, status);
        QCOMPARE(codeAndMessage(QByteArray::fromStdString(reply->body)), outcome);
        QCOMPARE(rowCounts(m_server->world()), before);
        // Holding the body, or its file, would take its whole size.
        QVERIFY2(peak < qint64(6 * MiB), qPrintable(QStringLiteral("the heap grew by %1 bytes").arg(peak)));
    }

private:
    std::unique_ptr<DevServer> m_server;
    std::unique_ptr<WorldSession> m_me;
};

ORBELUNE_TEST_MAIN(tst_WorldLimits)
#include "tst_worldlimits.moc"
