/*
 * Checks a label that turns a value given as text into a signed percentage, colours it by the
 * result and can flash on a change. Formatting is tested as a table: Qt Test runs a function once
 * per row of its _data partner. The flash is watched from outside, through the label's opacity
 * effect.
 */
#include "ChartFixtures.h"
#include "core/toolbox/Utils.h"
#include "funds/charts/ChartStyle.h"
#include "funds/charts/PercentLB.h"
#include "platform/Animation.h"
#include "platform/Fonts.h"
#include "tests/support/TestSetup.h"

#include <QGraphicsOpacityEffect>
#include <QSignalSpy>

class tst_PercentLB : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void startsInTheRiseRed() {
        PercentLB label;
        QCOMPARE(label.textColor(), Utils::getHexColor("ef1818"));
    }

    void formatsAndColoursByTheRoundedValue_data() {
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("color");
        QTest::newRow("rise") << "1.234"
                              << "+1.23%"
                              << "ef443b";
        QTest::newRow("fall") << "-0.5"
                              << "-0.50%"
                              << "3fae30";
        QTest::newRow("zero") << "0"
                              << "0.00%"
                              << "333333";
        // Sign and colour come from the rounded number: 0.004 becomes 0.00 and has neither, 0.006
        // becomes 0.01 and counts as a rise.
        QTest::newRow("rounds to zero") << "0.004"
                                        << "0.00%"
                                        << "333333";
        QTest::newRow("rounds to minus zero") << "-0.004"
                                              << "0.00%"
                                              << "333333";
        QTest::newRow("smallest rise") << "0.006"
                                       << "+0.01%"
                                       << "ef443b";
        // Text that is no number goes two ways: "abc" reads as zero, while the word in the
        // "suspended" row is shown unchanged.
        QTest::newRow("not a number") << "abc"
                                      << "0.00%"
                                      << "333333";
        QTest::newRow("empty") << ""
                               << "--"
                               << "333333";
        QTest::newRow("suspended") << "停牌"
                                   << "停牌"
                                   << "333333";
    }
    void formatsAndColoursByTheRoundedValue() {
        QFETCH(QString, value);
        QFETCH(QString, text);
        QFETCH(QString, color);
        PercentLB label;
        label.setText(value);
        QCOMPARE(label.text(), text);
        QCOMPARE(label.textColor(), Utils::getHexColor(color));
    }

    // Instant, a flash runs its whole fade at once: down, then fully visible again.
    void flashesOnlyWhenTheTextChanges() {
        Animation::setInstant(true);
        // The switch outlives this test, so the guard resets it even when a failed check returns
        // early.
        const auto animatedAgain = qScopeGuard([] { Animation::setInstant(false); });
        PercentLB label;
        label.setShouldFlash(true);
        label.setText("1.5");
        auto *effect = qobject_cast<QGraphicsOpacityEffect *>(label.graphicsEffect());
        QVERIFY(effect);
        QCOMPARE(effect->opacity(), 1.0);
        // Attached after the first setText(), so opacity changes from that call are not counted.
        QSignalSpy opacity(effect, &QGraphicsOpacityEffect::opacityChanged);
        label.setText("-2");
        QCOMPARE(opacity.size(), 2);
        QVERIFY(opacity.first().first().toReal() < 0.9);
        QCOMPARE(effect->opacity(), 1.0);
        label.zero();
        // Going through zero() and back to the same figure, spelled differently, adds no flash,
        // yet the falling green must be back.
        label.setText("-2.00");
        QCOMPARE(opacity.size(), 2);
        QCOMPARE(label.textColor(), Utils::getHexColor("3fae30"));
    }

    void rendersTheThreeStates() {
        QWidget row;
        row.resize(240, 30);
        const QStringList values{"2.315", "-1.2", "停牌"};
        for (int i = 0; i < values.size(); ++i) {
            // The row owns the labels. They start at 10, 90 and 170, so the last one ends exactly
            // at the row's width of 240.
            auto *label = new PercentLB(&row);
            label->setFont(Fonts::system(15));
            label->setGeometry(10 + i * 80, 4, 70, 22);
            label->setText(values[i]);
        }
        QVERIFY(!ChartFixtures::render(row, "PercentLB").isNull());
    }
};

ORBELUNE_TEST_MAIN(tst_PercentLB)
#include "tst_percentlb.moc"
