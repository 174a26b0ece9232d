/*
 * Feeds text to the amount fields of the buy and top-up screens and checks, for each entry, what
 * the field then shows, what reason the screen gives for a refusal and what amount reaches the
 * server. The entries are rows of a table: each opens a new screen, types a starting text, makes
 * its entry by one of three routes and then confirms. The helpers share m_buy and m_charge, and
 * pick the buy or the top-up branch by whether m_buy is set, so open has to run before said or
 * confirm.
 */
#include "TradingTesting.h"

#include "platform/TableView.h"
#include "platform/Toast.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/Keystrokes.h"
#include "tests/support/SentRequests.h"
#include "trading/buy/BuyFundFooter.h"
#include "trading/buy/BuyFundInputViewController.h"
#include "trading/cash/ChargeViewController.h"
#include "trading/sheet/WithDrawFooterView.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QTextDocumentFragment>

// The money fields of the real screens, fed as a user feeds them: keys, a paste with Ctrl+V and an input method's
// commit. The buy screen says why it refused in its warning line, the top-up screen, which has no such line, in a
// toast; what confirm then sends is the amount the field shows.
class TestAmountFields : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<TradingFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void entries_data();
    void entries();
    void aRefusedKeyIsRefusedAlone();

private:
    // The screen's amount field once its limits are in.
    QLineEdit *open(const QString &screen) {
        if (screen == "buy") {
            m_buy = m_fixture->push(new BuyFundInputViewController,
                                    {{"code", "960004"}, {"name", "澄岚新兴动力股票"}, {"fund_money_type", "0"}});
            // Three rows in the first section mark a loaded buy screen; text typed earlier would
            // be checked against limits that have not come.
            waitOrFail([&] { return m_buy->tableView()->numberOfRowsInSection(0) == 3; });
            return m_buy->buyTF();
        }
        m_charge = m_fixture->push(new ChargeViewController, {}, "charge");
        // A hidden HUD alone does not prove that the limit has arrived, so the figure itself is
        // looked for in the label too.
        waitOrFail([&] { return !m_charge->HUD()->isShowing() && plainText(m_charge->infoLabel()).contains("50000"); });
        return m_charge->moneyTF();
    }
    // The label's text may carry markup, which could split a number; converting it first lets the
    // search see what the user reads.
    static QString plainText(QLabel *label) { return QTextDocumentFragment::fromHtml(label->text()).toPlainText(); }
    static void enter(QLineEdit *field, const QString &route, const QString &text) {
        if (route == "keys") {
            typeKeys(field, text);
        } else if (route == "paste") {
            QApplication::clipboard()->setText(text);
            // Read back before Ctrl+V, so that a clipboard which did not take the text fails here
            // and not later as a wrong amount.
            QCOMPARE(QApplication::clipboard()->text(), text);
            QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
        } else {
            commitText(field, text);
        }
    }
    // What the screen says now: the buy screen's warning line, or the toasts the top-up screen showed.
    QString said() const {
        // A QPointer turns null when its screen is destroyed, so a top-up row that follows buy
        // rows gets to the toasts only once the earlier buy screen is gone.
        if (m_buy) {
            QLabel *line = m_buy->viewFooter()->warningLabel();
            // A hidden line can still hold an old text, so it counts as saying nothing.
            return line->isHidden() ? QString() : line->text();
        }
        // Joining all the toasts makes a second, unexpected one fail the comparison as surely as a
        // wrong one.
        return Toast::history().join('|');
    }
    // Confirms and gives the amount the card's limit is asked about, which is the amount then ordered.
    QString confirm() {
        // Counted before the tap, because the top-up screen asks for the limit while it loads as
        // well: with one request already made, the wait below is for the second answer.
        const qsizetype asked = m_fixture->requests("Money/GetBankLimit").size();
        if (m_buy) {
            m_buy->viewFooter()->agreeBtn()->click();
            m_buy->viewFooter()->sureButton()->click();
        } else {
            m_charge->footerView()->confirmBtn()->click();
        }
        waitOrFail([&] { return answered(*m_fixture->server, "Money/GetBankLimit", asked + 1); });
        return m_fixture->requests("Money/GetBankLimit").last().params.value("money");
    }

    std::unique_ptr<TradingFixture> m_fixture;
    QPointer<BuyFundInputViewController> m_buy;
    QPointer<ChargeViewController> m_charge;
};

namespace {

// The order of the values here must be that of the addColumn calls below, since QTest matches them
// by position. All are strings, so two swapped values would not be noticed by the type check.
void row(const char *name, const QString &screen, const QString &start, const QString &route, const QString &entry,
         const QString &shown, const QString &saying, const QString &sent) {
    QTest::newRow(name) << screen << start << route << entry << shown << saying << sent;
}

} // namespace

void TestAmountFields::entries_data() {
    QTest::addColumn<QString>("screen");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("route");
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("saying");
    QTest::addColumn<QString>("sent");
    const QString digitsOnly = "只能输入数字和小数点";
    // Full-width digits and point are turned into plain ones: the field shows 500.5, and the
    // request carries two decimals, 500.50.
    row("full-width keys", "buy", "", "keys", "５００．５", "500.5", "", "500.50");
    row("leading zeros typed", "buy", "", "keys", "000100", "100", "", "100.00");
    row("letter key", "buy", "500", "keys", "a", "500", digitsOnly, "500.00");
    row("second point key", "buy", "500.5", "keys", ".", "500.5", "只能输入一个小数点", "500.50");
    row("third decimal key", "buy", "500.55", "keys", "5", "500.55", "最多输入两位小数", "500.55");
    row("full-width paste", "buy", "", "paste", "５００．５", "500.5", "", "500.50");
    row("paste with blanks around", "buy", "", "paste", " 1000\n", "1000", "", "1000.00");
    row("paste after typing drops its blanks", "buy", "5", "paste", " 00 ", "500", "", "500.00");
    // Thirty zeros and 100 make 33 characters, yet the value is 100; a check by length would
    // wrongly take it for a huge amount.
    row("leading zeros pasted are no maximum", "buy", "", "paste", QString(30, '0') + "100", "100", "", "100.00");
    // A refused paste changes nothing: over 500 the field stays at 500, without the digits of
    // 1,000 being picked out of it.
    row("comma pasted, refused whole", "buy", "500", "paste", "1,000", "500", digitsOnly, "500.00");
    // An empty last column means that the field stays empty and confirm must be disabled, so no
    // amount is sent.
    row("blank inside a paste, refused whole", "buy", "", "paste", "1 000", "", digitsOnly, "");
    row("three decimals pasted, refused whole", "buy", "", "paste", "12.345", "", "最多输入两位小数", "");
    row("full-width commit", "buy", "", "commit", "５００．５", "500.5", "", "500.50");
    row("commit with an ideographic blank", "buy", "", "commit", "　1000", "1000", "", "1000.00");
    row("commit refused whole", "buy", "12", "commit", "1e3", "12", digitsOnly, "12.00");
    row("top-up letter key, toast", "charge", "600", "keys", "元", "600", digitsOnly, "600.00");
    row("top-up full-width paste", "charge", "", "paste", "５００．５", "500.5", "", "500.50");
    row("top-up paste refused, toast", "charge", "", "paste", "500.555", "", "最多输入两位小数", "");
    row("top-up commit refused, toast", "charge", "500", "commit", "-", "500", digitsOnly, "500.00");
}

void TestAmountFields::entries() {
    QFETCH(QString, screen);
    QFETCH(QString, start);
    QFETCH(QString, route);
    QFETCH(QString, entry);
    QFETCH(QString, shown);
    QFETCH(QString, saying);
    QFETCH(QString, sent);
    QLineEdit *field = open(screen);
    typeKeys(field, start);
    // Makes sure that the starting text was itself accepted, so that a later mismatch is due to
    // the entry under test.
    QCOMPARE(field->text(), start);
    // Toasts from opening the screen or typing the start must not be taken for the answer to the
    // entry.
    Toast::clearHistory();
    enter(field, route, entry);
    QCOMPARE(field->text(), shown);
    QCOMPARE(said(), saying);
    if (QByteArray(QTest::currentDataTag()) == "comma pasted, refused whole")
        renderToPng(m_fixture->window.get(), "amount-field-refused-paste");
    if (QByteArray(QTest::currentDataTag()) == "top-up letter key, toast")
        renderToPng(m_fixture->window.get(), "amount-field-refused-toast");
    if (sent.isEmpty()) {
        // With nothing in the field there is no order to confirm, and confirm() would wait for a
        // limit request that a disabled button does not send.
        QVERIFY(!(m_buy ? m_buy->viewFooter()->sureButton() : m_charge->footerView()->confirmBtn())->isEnabled());
        return;
    }
    QCOMPARE(confirm(), sent);
}

// The key after a refused one counts again, and the reason goes once the amount has changed.
void TestAmountFields::aRefusedKeyIsRefusedAlone() {
    QLineEdit *field = open("buy");
    // Only the e is refused, so the 1 stays and the 3 typed next makes 13. A commit of 1e3 in one
    // piece is refused as a whole instead, as the table above has it.
    typeKeys(field, "1e");
    QCOMPARE(field->text(), QString("1"));
    QCOMPARE(said(), QString("只能输入数字和小数点"));
    typeKeys(field, "3");
    QCOMPARE(field->text(), QString("13"));
    QCOMPARE(said(), QString());
    QCOMPARE(confirm(), QString("13.00"));
}

ORBELUNE_TEST_MAIN(TestAmountFields)
#include "tst_amountfields.moc"
