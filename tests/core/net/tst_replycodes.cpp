#include "core/net/ReplyCodes.h"
#include "tests/support/TestSetup.h"

// Codes read from reply text: a flag is yes only for a number other than 0, and a kind or state only for its own
// number, however the server pads it; garbled text names nothing. A relation is followed from 2 on.
class tst_ReplyCodes : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void textReadsAsItsCode_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("flag");
        QTest::addColumn<bool>("buy");
        QTest::addColumn<bool>("sale");
        QTest::addColumn<bool>("followed");
        QTest::newRow("one") << "1" << true << true << false << false;
        QTest::newRow("padded two") << " 2\n" << true << false << true << true;
        QTest::newRow("three") << "3" << true << false << false << true;
        QTest::newRow("zero") << "0" << false << false << false << false;
        QTest::newRow("empty") << "" << false << false << false << false;
        QTest::newRow("garbled") << "2x" << false << false << false << false;
        QTest::newRow("a word") << "true" << false << false << false << false;
        QTest::newRow("negative") << "-1" << true << false << false << false;
    }
    void textReadsAsItsCode() {
        QFETCH(QString, text);
        QFETCH(bool, flag);
        QFETCH(bool, buy);
        QFETCH(bool, sale);
        QFETCH(bool, followed);
        QCOMPARE(ReplyCodes::isSet(text), flag);
        QCOMPARE(ReplyCodes::isFollowed(text), followed);
        const auto side = ReplyCodes::as<ReplyCodes::OrderSide>(text);
        QCOMPARE(side == ReplyCodes::OrderSide::Buy, buy);
        QCOMPARE(side == ReplyCodes::OrderSide::Sale, sale);
    }

    // A three-digit trade type keeps its leading zero on the wire.
    void tradeTypeReadsWithItsLeadingZero() {
        QCOMPARE(ReplyCodes::as<ReplyCodes::TradeType>("020"), ReplyCodes::TradeType::Subscription);
        QCOMPARE(ReplyCodes::as<ReplyCodes::TradeType>("022"), ReplyCodes::TradeType::Purchase);
    }
};

ORBELUNE_TEST_MAIN(tst_ReplyCodes)
#include "tst_replycodes.moc"
