/*
 * Checks the input validators and the phone masking of Utils against tables of literal texts, as a
 * Qt Test class. Qt Test fills a table from the method ending in _data and then runs its partner
 * once for each row, so a new case needs only a new row. The four validators share one table,
 * whose first column names the function that judges the text. Masking compares whole strings,
 * since a refused number gives a fixed message in place of a mask.
 */
#include "core/toolbox/Utils.h"
#include "tests/support/TestSetup.h"

class tst_Validation : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void validators_data() {
        QTest::addColumn<QString>("validator");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("valid");

        // The validator's name also goes into the row label, so that case names used twice stay
        // apart in a report: "mobile: missing" and "password: missing".
        const auto row = [](const char *validator, const char *name, const QString &text, bool valid) {
            QTest::addRow("%s: %s", validator, name) << validator << text << valid;
        };
        for (const char *prefix : {"13", "14", "15", "17", "18"})
            row("mobile", prefix, QString(prefix) + "812345678", true);
        // Twelve, sixteen and nineteen have the right length and fail on the second digit alone;
        // the loop above covers the prefixes that pass.
        row("mobile", "12", "12812345678", false);
        row("mobile", "16", "16812345678", false);
        row("mobile", "19", "19812345678", false);
        row("mobile", "ten digits", "1381234567", false);
        row("mobile", "twelve digits", "138123456789", false);
        row("mobile", "blank inside", "138 1234567", false);
        // In Qt's regular expressions "$" also matches before a final line end, so a pattern
        // closed that way would let this text through.
        row("mobile", "trailing line end", "13812345678\n", false);
        row("mobile", "full-width digits", "１３８１２３４５６７８", false);
        row("mobile", "empty", "", false);
        row("mobile", "missing", QString(), false);

        row("password", "five", "ab1.x", false);
        row("password", "six", "abc123", true);
        row("password", "seven with full stop", "abc.123", true);
        row("password", "symbols", "@!#$%^&*.~", true);
        // Six and eighteen characters are the outermost lengths that pass; five and nineteen fail
        // with characters that are otherwise allowed.
        row("password", "eighteen", QString(18, u'a'), true);
        row("password", "nineteen", QString(19, u'a'), false);
        row("password", "blank", "abc 123", false);
        row("password", "Chinese", "密码abcdef", false);
        row("password", "missing", QString(), false);

        row("deal password", "six digits", "012345", true);
        row("deal password", "five digits", "12345", false);
        row("deal password", "seven digits", "1234567", false);
        row("deal password", "letter", "12345a", false);
        row("deal password", "missing", QString(), false);

        row("id card", "fifteen digits", "110105491231002", true);
        row("id card", "eighteen digits", "110105194912310021", true);
        row("id card", "seventeen digits and X", "11010519491231002X", true);
        row("id card", "seventeen digits and x", "11010519491231002x", false);
        row("id card", "sixteen digits", "1101051949123100", false);
        row("id card", "nineteen digits", "1101051949123100211", false);
        row("id card", "X inside", "1101051949123100X1", false);
        row("id card", "missing", QString(), false);
    }

    void validators() {
        QFETCH(QString, validator);
        QFETCH(QString, text);
        QFETCH(bool, valid);
        bool result = false;
        // The last branch takes whatever name is left, so a row must spell its validator exactly
        // as here or be judged as an id card.
        if (validator == "mobile")
            result = Utils::isMobileNumber(text);
        else if (validator == "password")
            result = Utils::checkPassword(text);
        else if (validator == "deal password")
            result = Utils::checkDealPassword(text);
        else
            result = Utils::checkUserIdCard(text);
        QCOMPARE(result, valid);
    }

    void maskedPhoneNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("masked");
        // Three digits stay at each end and the five between them become four stars, so eleven
        // characters turn into ten.
        QTest::newRow("mobile number") << "13812345678"
                                       << "138****678";
        QTest::newRow("short") << "12345"
                               << "号码不正确";
        QTest::newRow("not a mobile prefix") << "12812345678"
                                             << "号码不正确";
        QTest::newRow("empty") << ""
                               << "号码不正确";
    }

    void maskedPhoneNumber() {
        QFETCH(QString, text);
        QFETCH(QString, masked);
        QCOMPARE(Utils::getMaskPhoneNo(text), masked);
    }
};

ORBELUNE_TEST_MAIN(tst_Validation)
#include "tst_validation.moc"
