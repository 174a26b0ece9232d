/*
 * Checks the feedback form's limit, draft, contact and sending rules, and what the about screen
 * shows and opens. The tests act on the real screens over the development server, then compare the
 * widgets, the toast history and the requests that the server recorded. The draft lives in Utils
 * and outlasts a screen, so it is cleared before each test along with the fixture's reset. Replies
 * and page changes arrive later and are waited for; the effects of typing are checked at once.
 */
#include "CentreTesting.h"

#include "account/about/AboutFooterView.h"
#include "account/about/AboutViewController.h"
#include "account/common/AccountField.h"
#include "account/feedback/FeedbackViewController.h"
#include "core/api/AccountApi.h"
#include "core/toolbox/Utils.h"
#include "core/web/WebViewController.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/ImageView.h"
#include "tests/support/EventLoopWait.h"

#include <QLabel>
#include <QPlainTextEdit>

class tst_Feedback : public QObject {
    Q_OBJECT

    FeedbackViewController *openFeedback() { return m_fixture->push(new FeedbackViewController); }

    // Typed at the cursor (the test keyboard sends no Chinese).
    static void type(FeedbackViewController *screen, const QString &text) {
        screen->myTextView()->setFocus();
        // setPlainText leaves the cursor at the start, so without this move the new text would go
        // in front of what is already there.
        screen->myTextView()->moveCursor(QTextCursor::End);
        screen->myTextView()->insertPlainText(text);
    }

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<CentreFixture>(); }
    void init() {
        m_fixture->reset();
        // An empty draft is stored so that text kept by one test does not fill the box in the
        // next.
        Utils::saveFeedContent(QString());
    }
    void cleanup() { m_fixture->close(); }

    void boxTakesAtMost400Characters() {
        FeedbackViewController *screen = openFeedback();
        screen->myTextView()->setPlainText(QString(399, QLatin1Char('a')));
        // 399 characters plus this one make exactly 400, which is still accepted: the counter
        // falls to 0 and no toast appears.
        type(screen, "b");
        QCOMPARE(screen->limitNumLB()->text(), QStringLiteral("0"));
        QVERIFY(Toast::history().isEmpty());
        // The 401st character is refused with a toast, and the text stays the 399 letters followed
        // by "b".
        type(screen, "c");
        QCOMPARE(Toast::history(), QStringList{"超过字数限制"});
        QCOMPARE(screen->myTextView()->toPlainText(), QString(399, QLatin1Char('a')) + "b");
    }

    void pasteThatWouldPassTheLimitIsRefusedWhole() {
        FeedbackViewController *screen = openFeedback();
        screen->myTextView()->setPlainText(QString(390, QLatin1Char('a')));
        screen->myTextView()->moveCursor(QTextCursor::End);
        // 390 + 20 = 410 would pass 400, so none of the 20 go in, not even the 10 that would fit;
        // the counter stays at 400 - 390 = 10.
        screen->myTextView()->insertPlainText(QString(20, QLatin1Char('z')));
        QCOMPARE(Toast::history(), QStringList{"超过字数限制"});
        QCOMPARE(screen->myTextView()->toPlainText(), QString(390, QLatin1Char('a')));
        QCOMPARE(screen->limitNumLB()->text(), QStringLiteral("10"));
    }

    void submitFollowsTheBoxAndTheHintShowsWhenEmpty() {
        FeedbackViewController *screen = openFeedback();
        QVERIFY(!screen->confirmBtn()->isEnabled());
        QVERIFY(screen->hintLabel()->isVisible());
        renderToPng(m_fixture->window.get(), "feedback_empty");
        type(screen, "好");
        QVERIFY(screen->confirmBtn()->isEnabled());
        QVERIFY(!screen->hintLabel()->isVisible());
        // A real key event removes the single character, which brings the form back to its empty
        // state: button off, hint shown.
        QTest::keyClick(screen->myTextView(), Qt::Key_Backspace);
        QVERIFY(!screen->confirmBtn()->isEnabled());
        QVERIFY(screen->hintLabel()->isVisible());
    }

    void backKeepsTheTextAsDraftAndASentTextIsGone() {
        FeedbackViewController *screen = openFeedback();
        type(screen, "基金详情页希望加上定投计算器");
        screen->leftbtn()->click();
        WAIT_COMPARE(m_fixture->top(), static_cast<ViewController *>(m_fixture->home));

        // This is a new screen object, so the text it shows can only have come from the stored
        // draft.
        screen = openFeedback();
        QCOMPARE(screen->myTextView()->toPlainText(), QStringLiteral("基金详情页希望加上定投计算器"));
        QVERIFY(!screen->hintLabel()->isVisible());
        QVERIFY(screen->confirmBtn()->isEnabled());
        screen->myTextField()->setText("13900001111");
        renderToPng(m_fixture->window.get(), "feedback_draft");
        screen->confirmBtn()->click();
        WAIT_COMPARE(Toast::history(), QStringList{"提交成功，感谢您的参与"});
        WAIT_COMPARE(m_fixture->top(), static_cast<ViewController *>(m_fixture->home));
        // A successful send clears the stored draft as well, otherwise the next form would open
        // with text that was already sent.
        QVERIFY(Utils::dynamicFeedContent().isEmpty());
        screen = openFeedback();
        QVERIFY(screen->myTextView()->toPlainText().isEmpty());
        QVERIFY(screen->hintLabel()->isVisible());
    }

    // A typed contact is sent as it is, an empty one is replaced by the signed-in user's phone,
    // and with nobody signed in it stays empty.
    void contactDefaultsToTheUsersPhone_data() {
        QTest::addColumn<bool>("signedIn");
        QTest::addColumn<QString>("contact");
        QTest::addColumn<QString>("sent");
        QTest::newRow("typed") << true << "13900001111"
                               << "13900001111";
        QTest::newRow("empty, signed in") << true << ""
                                          << "13800138000";
        QTest::newRow("empty, signed out") << false << ""
                                           << "";
    }

    void contactDefaultsToTheUsersPhone() {
        QFETCH(bool, signedIn);
        QFETCH(QString, contact);
        QFETCH(QString, sent);
        if (signedIn) {
            m_fixture->signInSeeded(QStringLiteral("20001"));
            // signInSeeded sets only the id, the authorisation and the signed-in flag, and the
            // reset has cleared the phone, so the test supplies it.
            User::shareInstance()->phone = QStringLiteral("13800138000");
        }
        FeedbackViewController *screen = openFeedback();
        type(screen, "好用");
        // Set after the screen has opened, so the empty rows really send from an empty field
        // whatever it showed at first.
        screen->myTextField()->setText(contact);
        screen->confirmBtn()->click();
        // A second tap while the first is on its way sends nothing more.
        screen->confirmBtn()->click();
        WAIT_COMPARE(m_fixture->requests(AccountApi::FeedbackPath).size(), 1);
        const DevServer::Request request = m_fixture->requests(AccountApi::FeedbackPath).first();
        QCOMPARE(request.params.value("user_mobile"), sent);
        QCOMPARE(request.params.value("message"), QStringLiteral("好用"));
        // A signed-out user has no id, and a missing parameter reads as an empty string, so both
        // cases fit one comparison.
        QCOMPARE(request.params.value("userId"), signedIn ? QStringLiteral("20001") : QString());
        WAIT_COMPARE(Toast::history(), QStringList{"提交成功，感谢您的参与"});
    }

    void refusedSendKeepsTheTextAndCanBeRetried() {
        m_fixture->server->script(AccountApi::FeedbackPath,
                                  DevServer::Reply::failure("-1", QStringLiteral("提交太频繁")));
        FeedbackViewController *screen = openFeedback();
        type(screen, "建议");
        screen->confirmBtn()->click();
        WAIT_COMPARE(Toast::history(), QStringList{"提交太频繁"});
        // After a refusal the form stays open with its text, unlike after a success, where it
        // closes.
        QCOMPARE(m_fixture->top(), static_cast<ViewController *>(screen));
        QCOMPARE(screen->myTextView()->toPlainText(), QStringLiteral("建议"));
        screen->confirmBtn()->click();
        // The second request shows that a failed send releases the guard which blocks repeated
        // taps while one is on its way.
        WAIT_COMPARE(m_fixture->requests(AccountApi::FeedbackPath).size(), 2);
    }

    void aboutShowsTheVersionAndOpensTheAgreement() {
        // The version is set before the screen is made because the label is read immediately after
        // the push.
        Utils::setSoftVersion(QStringLiteral("1.3.5"));
        auto *about = m_fixture->push(new AboutViewController);
        QCOMPARE(about->verLabel()->text(), QStringLiteral("V1.3.5"));
        WAIT_VERIFY(!m_fixture->server->requestsFor(AboutViewController::QrCodePath).isEmpty());
        // A recorded request does not mean that the picture is on screen yet, so a pixel inside it
        // is polled until it has the expected dark colour.
        WAIT_VERIFY(about->footerView()->qrcode()->image().toImage().pixelColor(20, 20) == QColor("#222222"));
        renderToPng(m_fixture->window.get(), "about");
        // Selecting the row in section 1 opens nothing; the one in section 0 opens the agreement.
        about->tableView()->selectRow({1, 0});
        QCOMPARE(m_fixture->top(), static_cast<ViewController *>(about));
        about->tableView()->selectRow({0, 0});
        auto *web = qobject_cast<WebViewController *>(m_fixture->top());
        QVERIFY(web);
        QCOMPARE(web->builder(), QStringLiteral("proct"));
        // Only the start of the address is compared, which leaves room for parameters after the
        // path.
        QVERIFY(web->reqUrlStr().startsWith(m_fixture->server->webBasePath() + "/Wx/Agreement"));
    }

private:
    std::unique_ptr<CentreFixture> m_fixture;
};

ORBELUNE_TEST_MAIN(tst_Feedback)
#include "tst_feedback.moc"
