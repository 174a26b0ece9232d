/*
 * Checks the pure function that turns a cash record into timeline steps, with no page or server
 * involved. The kind in amount_type picks the set of steps, and newhere tells how many of them are
 * reached. One table test reduces each step to three letters to cover reached flags and connector
 * lines; two further tests check the texts, images and sizes of single steps.
 */
#include "assets/cash/DemandRecordSteps.h"
#include "tests/support/TestSetup.h"

#include <QTest>

using namespace DemandRecordSteps;

class TestDemandSteps : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void timeline_data();
    void timeline();
    void textsOfATransferIn();
    void textsOfATransferOut();

private:
    // Dates and bank stay fixed, so two cases can differ only through the kind and the progress.
    static AmountRecordInfo record(const QString &type, const QString &newhere) {
        AmountRecordInfo info;
        info.amount_type = type;
        info.newhere = newhere;
        // 2026-03-02 09:30, 2026-03-03 and 2026-03-04, Shanghai time.
        info.create_date = QStringLiteral("1772415000");
        info.t1 = QStringLiteral("1772467200");
        info.t2 = QStringLiteral("1772553600");
        info.bankname = QStringLiteral("澄岚银行 尾号4567");
        return info;
    }
    // Any line that is neither Hidden nor Red reads as L, the colour of the layout.
    static QChar letter(Line line) { return line == Line::Hidden ? 'H' : line == Line::Red ? 'R' : 'L'; }
};

void TestDemandSteps::timeline_data() {
    QTest::addColumn<QString>("type");
    QTest::addColumn<QString>("newhere");
    // Per step: reached (T/F), then upper and lower connector: Hidden, Layout or Red.
    QTest::addColumn<QString>("expected");
    // THR means reached, no line above, red line below. The two steps after it are unreached, and
    // the last has no line below.
    QTest::newRow("in, 1 reached") << "2"
                                   << "1"
                                   << "THR FLL FLH";
    QTest::newRow("in by kind 4 alike") << "4"
                                        << "1"
                                        << "THR FLL FLH";
    // The line between steps two and three stays in the layout colour until the third is reached,
    // hence TRL and then FLH.
    QTest::newRow("in, 2 reached") << "2"
                                   << "2"
                                   << "THR TRL FLH";
    QTest::newRow("in, all reached") << "2"
                                     << "3"
                                     << "THR TRR TRH";
    QTest::newRow("in, nothing yet") << "2"
                                     << "0"
                                     << "THL FLL FLH";
    QTest::newRow("out requested") << "5"
                                   << "1"
                                   << "THR FLH";
    QTest::newRow("out arrived") << "5"
                                 << "2"
                                 << "THR TRH";
    QTest::newRow("out done") << "1"
                              << "2"
                              << "THH";
    // An unknown or empty kind still yields one step, but an unfilled one, whatever newhere says.
    QTest::newRow("unknown kind") << "9"
                                  << "3"
                                  << "-";
    QTest::newRow("no kind") << ""
                             << ""
                             << "-";
}

void TestDemandSteps::timeline() {
    QFETCH(QString, type);
    QFETCH(QString, newhere);
    QStringList shown;
    for (const Step &step : steps(record(type, newhere))) {
        // The other fields of an unfilled step are not looked at, so a dash stands for the whole
        // step.
        if (!step.filled) {
            shown.append(QStringLiteral("-"));
            continue;
        }
        shown.append(QString(step.reached ? 'T' : 'F') + letter(step.upper) + letter(step.lower));
    }
    // Joining the steps into one string also checks their number and order.
    QTEST(shown.join(' '), "expected");
}

void TestDemandSteps::textsOfATransferIn() {
    // Two of three steps are reached, so the first two images are the red ones and the third is
    // grey.
    const QList<Step> in = steps(record("2", "2"));
    QCOMPARE(in[0].title, QString("03-02 转入"));
    QVERIFY(in[0].timeHidden);
    QCOMPARE(in[0].titleTop, 14);
    QCOMPARE(in[0].image, QString("交易记录红√"));
    QCOMPARE(in[1].title, QString("03-03 周二"));
    QCOMPARE(in[1].time, QString("开始计算收益"));
    QCOMPARE(in[1].image, QString("份额确认，开始计算收益-红-"));
    QCOMPARE(in[2].title, QString("03-04 周三"));
    QCOMPARE(in[2].time, QString("第一笔收益到账"));
    QCOMPARE(in[2].image, QString("查看收益-灰"));
}

void TestDemandSteps::textsOfATransferOut() {
    // For kind 5 the request step shows the day of create_date and the arrival step the day of t1.
    const QList<Step> out = steps(record("5", "2"));
    QVERIFY(out[0].bankCell);
    QCOMPARE(out[0].title, QString("提交转出申请"));
    QCOMPARE(out[0].time, QString("03-02"));
    QCOMPARE(out[0].bank, QString("澄岚银行 尾号4567"));
    QCOMPARE(out[0].height, 75);
    QCOMPARE(out[1].title, QString("到账时间"));
    QCOMPARE(out[1].time, QString("03-03 周二"));
    QCOMPARE(out[1].image, QString("查看收益-红"));
    QCOMPARE(out[1].upperTop, -1);
    // Kind 1 has a single step. Its 00:00 comes from t1, since create_date falls at 09:30.
    const QList<Step> done = steps(record("1", "2"));
    QCOMPARE(done[0].title, QString("转出"));
    QCOMPARE(done[0].time, QString("实际到账 03-03 00:00"));
}

ORBELUNE_TEST_MAIN(TestDemandSteps)
#include "tst_demandsteps.moc"
