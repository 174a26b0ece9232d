/*
 * Feeds hand-built archives to SessionArchiveReader and to the session, and checks that damaged or
 * oversized ones are refused while a written one reads back whole. The helpers write the magic
 * number and then raw dictionary bytes, so a length can claim far more than follows it. Order
 * matters at the start: initTestCase stores a crafted archive before anything asks for the shared
 * session, and the first slot then looks at the session that start produced.
 */
#include "core/session/MobileSession.h"
#include "core/session/SessionArchiveReader.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "tests/support/TestSetup.h"

#include <QDataStream>

namespace {

// An archive as QDataStream writes it, with the dictionary's bytes written by hand.
QByteArray archiveWith(const std::function<void(QDataStream &)> &writeMap) {
    QByteArray data;
    QDataStream stream(&data, QIODevice::WriteOnly);
    // The version fixes how lengths and type numbers are laid out, so it has to match the one used
    // for reading; here a length is a plain 32-bit number.
    stream.setVersion(QDataStream::Qt_6_0);
    stream << SessionArchiveReader::Magic;
    writeMap(stream);
    return data;
}

// One entry "isLogin" whose value claims `count` items of a list type, with nothing after it.
QByteArray hugeList(quint32 type, quint32 count) {
    // The bytes follow QDataStream's layout for a map: entry count, key, then the value's type,
    // its null flag and its content. With the 14 bytes of "isLogin" in UTF-16 the archive is only
    // 35 bytes long, whatever count it claims.
    return archiveWith(
        [=](QDataStream &stream) { stream << quint32(1) << QStringLiteral("isLogin") << type << qint8(0) << count; });
}

} // namespace

// The session archive read back from the settings: well-formed archives only, sizes checked before allocating.
class tst_SessionArchive : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Qt Test calls this before the other slots, which is what puts the bytes in place ahead of
    // the first shareInstance().
    void initTestCase() {
        // Stored before the session is first made: the start of a run that finds a crafted archive.
        Utils::setNSData(hugeList(QMetaType::QVariantList, 0x7fffffff), MobileSession::ArchiveKey);
    }

    void craftedArchiveAtStartLeavesSignedOutSession() {
        MobileSession *session = MobileSession::shareInstance();
        QVERIFY(!session->isLogin());
        QVERIFY(session->user()->userId.isEmpty());
        QCOMPARE(session->user()->score, QStringLiteral("0"));
    }

    void writtenArchiveReadsBack() {
        MobileSession *session = MobileSession::shareInstance();
        session->setIsLogin(true);
        session->user()->userId = "10086";
        session->user()->nick = "小明";
        const std::optional<QVariantMap> values = SessionArchiveReader::read(session->archive());
        // Checked before the values are dereferenced below, since a refused archive gives an empty
        // optional.
        QVERIFY(values);
        QVERIFY(values->value("isLogin").toBool());
        QCOMPARE(values->value("user").toMap().value("nick").toString(), QStringLiteral("小明"));

        // The reader gives what QDataStream itself reads from the same bytes.
        QDataStream stream(session->archive());
        stream.setVersion(QDataStream::Qt_6_0);
        quint32 magic = 0;
        QVariantMap expected;
        stream >> magic >> expected;
        QCOMPARE(*values, expected);
    }

    void badArchivesAreRefused_data() {
        QTest::addColumn<QByteArray>("data");
        const QByteArray whole = MobileSession::shareInstance()->archive();
        QTest::newRow("empty") << QByteArray();
        // The size is passed because the literal holds zero bytes and would otherwise end at the
        // first. The rest is a valid empty dictionary, so only the magic number is wrong.
        QTest::newRow("other magic") << QByteArray("\0\0\0\1\0\0\0\0", 8);
        QTest::newRow("cut short") << whole.left(whole.size() - 3);
        // The dictionary is complete here; the archive is refused because the reader wants the
        // data to end with it.
        QTest::newRow("trailing bytes") << whole + "x";
        QTest::newRow("list of 2^31 values") << hugeList(QMetaType::QVariantList, 0x7fffffff);
        QTest::newRow("string list of 2^32 - 2") << hugeList(QMetaType::QStringList, 0xfffffffe);
        QTest::newRow("byte array of 4 GB") << hugeList(QMetaType::QByteArray, 0xfffffffe);
        QTest::newRow("dictionary of 2^32 - 1 entries")
            << archiveWith([](QDataStream &stream) { stream << quint32(0xffffffff); });
        // A length of 0xffffffff marks a null string, so 0xfffffffe is the largest that still
        // claims content.
        QTest::newRow("key of 4 GB") << archiveWith(
            [](QDataStream &stream) { stream << quint32(1) << quint32(0xfffffffe); });
        // Text is stored as two-byte units, so a length of 3 cannot be right. Seven bytes follow,
        // enough for the claimed three, which leaves the odd length as the fault.
        QTest::newRow("key of odd length")
            << archiveWith([](QDataStream &stream) { stream << quint32(1) << quint32(3) << QByteArray("abc"); });
        // Complete and well-formed as a QVariant, but of a type the session does not store; it is
        // refused for its type and not for its size.
        QTest::newRow("picture") << archiveWith([](QDataStream &stream) {
            stream << quint32(1) << QStringLiteral("user") << QVariant(QImage(2, 2, QImage::Format_RGB32));
        });
        // Four dictionaries sit one inside another here, the innermost empty.
        QTest::newRow("dictionaries nested deeper than written") << archiveWith([](QDataStream &stream) {
            stream << QVariantMap{{"a", QVariantMap{{"b", QVariantMap{{"c", QVariantMap{}}}}}}};
        });
    }

    void badArchivesAreRefused() {
        QFETCH(QByteArray, data);
        QVERIFY(!SessionArchiveReader::read(data));
        MobileSession *session = MobileSession::shareInstance();
        // Starts signed out, so a refused archive that still set the flag would be seen.
        session->setIsLogin(false);
        QVERIFY(!session->unarchive(data));
        QVERIFY(!session->isLogin());
    }
};

ORBELUNE_TEST_MAIN(tst_SessionArchive)
#include "tst_sessionarchive.moc"
