#include "devserver/app/DevServer.h"
#include "devserver/world/DevWorld.h"
#include "tests/support/HeapInUse.h"
#include "tests/support/RawConnection.h"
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

// A multipart body of `parts` parts, sent in chunks as the client makes them: each part's head holds `padLines` more
// lines of 8,000 bytes, and its content `content` bytes.
struct ChunkedParts {
    int parts;
    int padLines;
    size_t content;
    std::string pad = std::string(8000, 'p');
    std::string zeros = std::string(MiB, '\0');

    static std::string type() { return "multipart/form-data; boundary=----orbelune-parts"; }

    // Writes part `part`, or the body's end after the last, noting the most the heap grew meanwhile.
    bool write(int part, httplib::DataSink &sink, qint64 start, qint64 *peak) const {
        if (part == parts) {
            const std::string end = "------orbelune-parts--\r\n";
            sink.write(end.data(), end.size());
            sink.done();
            return true;
        }
        std::string head = "------orbelune-parts\r\nContent-Disposition: form-data; name=\"file[]\"; filename=\"p" +
                           std::to_string(part) + ".png\"\r\n";
        for (int line = 0; line < padLines; ++line)
            head += "X-Pad: " + pad + "\r\n";
        head += "\r\n";
        bool written = sink.write(head.data(), head.size());
        for (size_t sent = 0; written && sent < content; sent += MiB)
            written = sink.write(zeros.data(), std::min(MiB, content - sent));
        written = written && sink.write("\r\n", 2);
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
        // The bodies here are as large as any may be: under the sanitizers on a busy machine they may take as long to
        // come, and to be read past once refused, as the tests wait for anything.
        DevHttp::ConnectionLimits patient;
        patient.body = std::chrono::milliseconds(WaitTimeout);
        patient.linger = std::chrono::milliseconds(WaitTimeout);
        m_server->setConnectionLimits(patient);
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
        QCOMPARE(m_server->world().text("SELECT content FROM feeds WHERE fid = ?", {fid}), content);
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

    // A multipart body is read as it comes: a picture beyond the limit is only marked so, and a body whose length is
    // beyond the most any may weigh is refused before it is read, never held; either writes nothing.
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

    // A chunked body is counted whole, its chunks' and its parts' heads with their contents, and in parts as many as
    // a form may have: past any bound it is refused as it comes, having been held no more than any body, and a
    // client that sends all of it before it listens hears the refusal.
    void aChunkedBodyIsCountedWhole_data() {
        QTest::addColumn<int>("parts");
        QTest::addColumn<int>("padLines");
        QTest::addColumn<qulonglong>("content");
        QTest::newRow("a picture of 20 MB") << 1 << 0 << qulonglong(20 * MiB);
        QTest::newRow("1,000 parts with 24 MB of heads") << 1000 << 3 << qulonglong(0);
        QTest::newRow("50,000 parts") << 50000 << 0 << qulonglong(0);
    }
    void aChunkedBodyIsCountedWhole() {
        QFETCH(int, parts);
        QFETCH(int, padLines);
        QFETCH(qulonglong, content);
        const QMap<QString, QString> before = rowCounts(m_server->world());
        const ChunkedParts body{parts, padLines, content};
        const qint64 start = heapInUse();
        qint64 peak = 0;
        httplib::Client client("127.0.0.1", m_server->apiPort());
        client.set_write_timeout(std::chrono::seconds(60));
        client.set_read_timeout(std::chrono::seconds(60));
        int part = 0;
        const httplib::Result reply = client.Post(
            "/feed/publish", [&](size_t, httplib::DataSink &sink) { return body.write(part++, sink, start, &peak); },
            ChunkedParts::type());
        QVERIFY2(reply, httplib::to_string(reply.error()).c_str());
        QCOMPARE(reply->status, 413);
        QCOMPARE(codeAndMessage(QByteArray::fromStdString(reply->body)), QStringLiteral("-1 提交的内容过大"));
        QCOMPARE(rowCounts(m_server->world()), before);
        QVERIFY2(peak < qint64(6 * MiB), qPrintable(QStringLiteral("the heap grew by %1 bytes").arg(peak)));
    }

    // A request's head holds at most 100 fields in 32 KB, each field in 8 KB. One beyond is refused (431, or 400 for
    // a field too long in a head that fits) once the server has read as far as its bound and no further, however much
    // more comes, the server holding no more of it meanwhile, and its connection is closed.
    void aHeadIsBounded_data() {
        QTest::addColumn<int>("fields");
        QTest::addColumn<int>("fieldLength");
        QTest::addColumn<QByteArray>("status");
        QTest::newRow("100 fields") << 100 << 200 << QByteArray("200");
        QTest::newRow("101 fields") << 101 << 20 << QByteArray("431");
        QTest::newRow("a field of 10 KB") << 3 << 10 * 1024 << QByteArray("400");
        QTest::newRow("a field of 40 KB") << 3 << 40 * 1024 << QByteArray("431");
        QTest::newRow("a million fields") << 1000000 << 100 << QByteArray("431");
    }
    void aHeadIsBounded() {
        QFETCH(int, fields);
        QFETCH(int, fieldLength);
        QFETCH(QByteArray, status);
        RawConnection client(m_server->apiPort());
        QVERIFY(client.connected());
        std::string head = "GET /fund/FundFilter?type=10100&page=1&pageSize=20 HTTP/1.1\r\nHost: 127.0.0.1\r\n"
                           "Connection: close\r\n";
        const std::string field = "X-Field: " + std::string(size_t(fieldLength), 'f') + "\r\n";
        head.reserve(2 * MiB);
        const qint64 start = heapInUse();
        qint64 peak = 0;
        for (int n = 2; n < fields; ++n) {
            head += field;
            if (head.size() >= MiB) {
                QVERIFY(client.send(head));
                head.clear();
                peak = std::max(peak, heapInUse() - start);
            }
        }
        QVERIFY(client.send(head + "\r\n"));
        const std::string reply = client.untilClosed();
        QVERIFY2(reply.starts_with("HTTP/1.1 " + status.toStdString() + " "), reply.substr(0, 100).c_str());
        QVERIFY(client.closed());
        QVERIFY2(peak < qint64(MiB), qPrintable(QStringLiteral("the heap grew by %1 bytes").arg(peak)));
    }

    // Once a request is refused, nothing more is read on its connection as a request: what its client still sends,
    // here the rest of a chunked body made of requests, is read past, and the connection closes after the refusal.
    void aRefusalEndsItsConnection() {
        m_server->recordRequests();
        RawConnection client(m_server->apiPort());
        QVERIFY(client.send("POST /feed/publish HTTP/1.1\r\nHost: 127.0.0.1\r\nTransfer-Encoding: chunked\r\n"
                            "Content-Type: " +
                            ChunkedParts::type() + "\r\n\r\n"));
        const auto chunk = [](const std::string &content) {
            return QByteArray::number(qsizetype(content.size()), 16).toStdString() + "\r\n" + content + "\r\n";
        };
        QVERIFY(client.send(chunk("------orbelune-parts\r\nContent-Disposition: form-data; name=\"file[]\"; "
                                  "filename=\"a.png\"\r\n\r\n")));
        std::string requests;
        while (requests.size() < MiB)
            requests += "GET /fund/FundFilter?type=10100 HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
        for (int n = 0; n < 20; ++n)
            QVERIFY(client.send(chunk(requests)));
        QVERIFY(client.send("0\r\n\r\n"));
        client.finish();
        const std::string replies = client.untilClosed();
        QVERIFY2(replies.starts_with("HTTP/1.1 413 "), replies.substr(0, 100).c_str());
        QCOMPARE(QByteArray::fromStdString(replies).count("HTTP/1.1 "), 1);
        QVERIFY(client.closed());
        QVERIFY(m_server->requests().isEmpty());
    }

private:
    std::unique_ptr<DevServer> m_server;
    std::unique_ptr<WorldSession> m_me;
};

ORBELUNE_TEST_MAIN(tst_WorldLimits)
#include "tst_worldlimits.moc"
