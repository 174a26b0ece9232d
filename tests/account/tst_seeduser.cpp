/*
 * Walks through the invite-code screens: entering a code, seeing and copying one's own, and going
 * back. The fixture supplies the window, the navigation stack and the test server. Most form tests
 * begin with openForm(), which puts an opener under the form so that the way back can be checked.
 * Server replies arrive later, so tests wait for a toast, a label or a screen before they read the
 * outcome.
 */
#include "CentreTesting.h"

#include "account/common/AccountField.h"
#include "account/seed/InviteFriendsTableViewCell.h"
#include "account/seed/InviteFriendsViewController.h"
#include "account/seed/VerifiedSeedUserTableViewCell1.h"
#include "account/seed/VerifiedSeedUserViewController.h"
#include "account/seed/VerifySeedUserTableViewCell3.h"
#include "account/seed/VerifySeedUserViewController.h"
#include "core/api/AccountApi.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "platform/Button.h"
#include "platform/NavigationItem.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/Settle.h"

#include <QApplication>
#include <QClipboard>

namespace {

// Stands in for the screen that opened the form. It ignores the value handed back and only counts
// the calls, so a missing or repeated callback can be told apart.
class OpenerScreen : public FullScreenViewController {
public:
    int passValueCalls = 0;
    void passValue(const QVariant &) override { ++passValueCalls; }
};

} // namespace

class tst_SeedUser : public QObject {
    Q_OBJECT

    // The code form opened from `m_opener` as the "我的" tab opens it: "step" names the opener's index.
    VerifySeedUserViewController *openForm() {
        // The resulting stack is home 0, opener 1, form 2, which is why "step" is "1". The form
        // gets its step and delegate before it is pushed.
        m_fixture->signInSeeded(QStringLiteral("20001"));
        m_opener = m_fixture->push(new OpenerScreen);
        auto *form = new VerifySeedUserViewController;
        form->setPassDic({{QStringLiteral("step"), QStringLiteral("1")}});
        form->setPassDelegate(m_opener);
        return m_fixture->push(form);
    }

    // The third section holds the cell with the confirm button.
    static VerifySeedUserTableViewCell3 *formCell(VerifySeedUserViewController *form) {
        return qobject_cast<VerifySeedUserTableViewCell3 *>(form->tableView()->cellForRow({2, 0}));
    }

    // Looks at the top screen on each call, and gives null unless that is the verified screen.
    // Wait for that screen before using the result.
    VerifiedSeedUserTableViewCell1 *codeCell() const {
        auto *verified = qobject_cast<VerifiedSeedUserViewController *>(m_fixture->top());
        return verified ? qobject_cast<VerifiedSeedUserTableViewCell1 *>(verified->tableView()->cellForRow({0, 1}))
                        : nullptr;
    }

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<CentreFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void formRowsFollowTheScreenWidth() {
        VerifySeedUserViewController *form = openForm();
        QCOMPARE(form->navigationItem()->title(), QStringLiteral("认证种子用户"));
        // The row heights below hold for this width, so it is checked first.
        QCOMPARE(form->width(), 375);
        QCOMPARE(form->heightForRow(form->tableView(), {0, 0}), 90.0);
        QCOMPARE(form->heightForRow(form->tableView(), {1, 0}), 130.0);
        QCOMPARE(form->heightForRow(form->tableView(), {2, 0}), 195.0);
        renderToPng(m_fixture->window.get(), "seed_verify");
    }

    void emptyCodeIsRefusedLocally() {
        VerifySeedUserViewController *form = openForm();
        formCell(form)->confirmBtn()->click();
        // Compared without waiting: the refusal comes within the click itself, before anything
        // could be sent.
        QCOMPARE(Toast::history(), QStringList{"请输入邀请码"});
        QVERIFY(m_fixture->requests(AccountApi::ConfirmInviteCodePath).isEmpty());
    }

    void returnKeyClosesTheKeyboardWithoutSending() {
        VerifySeedUserViewController *form = openForm();
        // The focus is set first; otherwise the later check that the field has lost it would prove
        // nothing.
        form->codeInput()->setFocus();
        QTest::keyClicks(form->codeInput(), "SEED42");
        QTest::keyClick(form->codeInput(), Qt::Key_Return);
        QVERIFY(!form->codeInput()->hasFocus());
        QCOMPARE(form->codeInput()->text(), QStringLiteral("SEED42"));
        // Right after the key press a request might still be about to leave, so the absence of one
        // is checked only after settling.
        QVERIFY(settle());
        QVERIFY(m_fixture->requests(AccountApi::ConfirmInviteCodePath).isEmpty());
    }

    void refusedCodeKeepsTheTextAndTheScreen() {
        VerifySeedUserViewController *form = openForm();
        // The leading blank matters: the code must reach the server untrimmed and stay in the
        // field as typed.
        QTest::keyClicks(form->codeInput(), " bad code");
        formCell(form)->confirmBtn()->click();
        WAIT_COMPARE(Toast::history(), QStringList{"邀请码无效"});
        QCOMPARE(m_fixture->requests(AccountApi::ConfirmInviteCodePath).first().params.value("code"),
                 QStringLiteral(" bad code"));
        QCOMPARE(m_fixture->top(), static_cast<ViewController *>(form));
        QCOMPARE(form->codeInput()->text(), QStringLiteral(" bad code"));
        // The refusal frees the button for another try.
        formCell(form)->confirmBtn()->click();
        // A button still locked after the refusal would leave the count at one.
        WAIT_COMPARE(m_fixture->requests(AccountApi::ConfirmInviteCodePath).size(), 2);
    }

    void acceptedCodeShowsTheOwnCodeWhichCopiesAndBackSkipsTheForm() {
        VerifySeedUserViewController *form = openForm();
        QTest::keyClicks(form->codeInput(), "SEED2026");
        formCell(form)->confirmBtn()->click();
        // A second tap while the first is on its way sends nothing more.
        formCell(form)->confirmBtn()->click();
        WAIT_COMPARE(CentreFixture::screenName(m_fixture->top()), QStringLiteral("VerifiedSeedUserViewController"));
        // Counted once the next screen is up, when a request from the second tap would have been
        // recorded as well.
        QCOMPARE(m_fixture->requests(AccountApi::ConfirmInviteCodePath).size(), 1);
        // The verified screen fetches the user's own code with a request of its own, so the label
        // fills in later. It shows OB20001, not the SEED2026 that was typed.
        WAIT_COMPARE(codeCell()->inviteCodeLB()->text(), QStringLiteral("OB20001"));
        renderToPng(m_fixture->window.get(), "seed_verified");
        codeCell()->copBtn()->click();
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("OB20001"));
        QCOMPARE(Toast::history().last(), QStringLiteral("邀请码已成功拷贝到剪切板!"));
        qobject_cast<FullScreenViewController *>(m_fixture->top())->leftbtn()->click();
        // Back lands on the opener at index 1, past the form whose code has been used, and tells
        // the opener once.
        WAIT_COMPARE(m_fixture->top(), static_cast<ViewController *>(m_opener));
        QCOMPARE(m_opener->passValueCalls, 1);
    }

    void copyBeforeTheCodeArrivesCopiesThePlaceholder() {
        // Scripted before the screen is pushed, because the screen asks for the code on opening.
        // The failed reply leaves the placeholder in the label, and copying takes whatever is
        // there.
        m_fixture->server->script(AccountApi::InviteCodePath,
                                  DevServer::Reply::failure("-1", QStringLiteral("您还不是种子用户")));
        m_fixture->signInSeeded(QStringLiteral("20001"));
        m_fixture->push(new VerifiedSeedUserViewController);
        WAIT_COMPARE(Toast::history(), QStringList{"您还不是种子用户"});
        codeCell()->copBtn()->click();
        QCOMPARE(QApplication::clipboard()->text(), VerifiedSeedUserTableViewCell1::Placeholder);
    }

    // Stack: home 0, opener 1, code form 2, then the screen under test at 3.
    void backGoesToStepOnlyWhenTheStackHoldsIt_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QVariant>("step");
        QTest::addColumn<int>("landing");
        // `landing` is the index of the screen on top afterwards. Step 2 names the code form yet
        // lands on 1, since the form is skipped. A step that is missing, negative, not a number,
        // or at or past the screen's own index falls back to 2, one screen down. "x" must not be
        // read as 0, which would land on the root.
        QTest::newRow("verified: step 0 is the root") << "VerifiedSeedUserViewController" << QVariant("0") << 0;
        QTest::newRow("verified: step names the form") << "VerifiedSeedUserViewController" << QVariant("2") << 1;
        QTest::newRow("verified: beyond the stack") << "VerifiedSeedUserViewController" << QVariant("9") << 2;
        QTest::newRow("verified: its own index") << "VerifiedSeedUserViewController" << QVariant("3") << 2;
        QTest::newRow("verified: not a number") << "VerifiedSeedUserViewController" << QVariant("x") << 2;
        QTest::newRow("verified: no step") << "VerifiedSeedUserViewController" << QVariant() << 2;
        QTest::newRow("invite: step 1") << "InviteFriendsViewController" << QVariant("1") << 1;
        QTest::newRow("invite: negative") << "InviteFriendsViewController" << QVariant("-1") << 2;
    }

    void backGoesToStepOnlyWhenTheStackHoldsIt() {
        QFETCH(QString, screen);
        QFETCH(QVariant, step);
        QFETCH(int, landing);
        m_fixture->signInSeeded(QStringLiteral("20001"));
        m_fixture->push(new FullScreenViewController);
        m_fixture->push(new VerifySeedUserViewController);
        auto *shown = qobject_cast<FullScreenViewController *>(ScreenRegistry::shared()->create(screen));
        // An invalid QVariant stands for no step at all, so the dictionary is then not set.
        if (step.isValid())
            shown->setPassDic({{QStringLiteral("step"), step}});
        shown->setPassValue(QStringLiteral("OB30001"));
        m_fixture->push(shown);
        shown->leftbtn()->click();
        // Indices count from 0, so landing on 2 leaves three screens.
        WAIT_COMPARE(m_fixture->nav->viewControllers().size(), qsizetype(landing + 1));
    }

    void inviteScreenShowsTheHandedCode() {
        auto *invite = new InviteFriendsViewController;
        invite->setPassValue(QStringLiteral("OB30001"));
        m_fixture->push(invite);
        auto *cell = qobject_cast<InviteFriendsTableViewCell *>(invite->tableView()->cellForRow({0, 0}));
        // No wait is needed: the code was handed over before the push and does not come from the
        // server.
        QCOMPARE(cell->codeLB()->text(), QStringLiteral("OB30001"));
        renderToPng(m_fixture->window.get(), "seed_invite");
    }

private:
    std::unique_ptr<CentreFixture> m_fixture;
    // Set by openForm() for the current test; it is not owned here and is read only by a test that
    // has called openForm() itself.
    OpenerScreen *m_opener = nullptr;
};

ORBELUNE_TEST_MAIN(tst_SeedUser)
#include "tst_seeduser.moc"
