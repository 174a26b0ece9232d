#include "core/session/RiskLevel.h"
#include "tests/support/TestSetup.h"

// A risk level reads as the whole part of its number, the same on every screen and at the buy gate: none below 1 or
// for text that is no number.
class tst_RiskLevel : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void levelOfText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("level");
        QTest::newRow("empty") << "" << int(RiskLevel::None);
        QTest::newRow("zero") << "0" << int(RiskLevel::None);
        QTest::newRow("a half") << "0.5" << int(RiskLevel::None);
        QTest::newRow("negative") << "-2" << int(RiskLevel::None);
        QTest::newRow("a word") << "高" << int(RiskLevel::None);
        QTest::newRow("not a number") << "nan" << int(RiskLevel::None);
        QTest::newRow("one") << "1" << int(RiskLevel::Conservative);
        QTest::newRow("one and a half") << "1.5" << int(RiskLevel::Conservative);
        QTest::newRow("padded two") << " 2 " << int(RiskLevel::Steady);
        QTest::newRow("three") << "3" << int(RiskLevel::Aggressive);
        QTest::newRow("seven") << "7" << int(RiskLevel::Beyond);
        QTest::newRow("endless") << "inf" << int(RiskLevel::Beyond);
    }
    void levelOfText() {
        QFETCH(QString, text);
        QFETCH(int, level);
        QCOMPARE(int(RiskLevel::of(text)), level);
        QCOMPARE(RiskLevel::isTested(text), level != RiskLevel::None);
    }
};

ORBELUNE_TEST_MAIN(tst_RiskLevel)
#include "tst_risklevel.moc"
