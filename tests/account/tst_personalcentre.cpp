/*
 * Checks the personal centre tab inside the whole shell: its sign-in gate, the profile and money
 * rows, the unread dot and the screens its rows open, and then the question list as a screen of
 * its own. showSignedIn() prepares the server's reply and the session first and shows the shell
 * last, because showing the tab is what starts the load. The reply fills the shared User object
 * and the table's cells, and the tests compare both. Expected money figures are taken from the
 * server's other endpoints, so they follow its data instead of being fixed here.
 */
#include "CentreTesting.h"

#include "account/centre/AskViewController.h"
#include "account/centre/PersonalInfoCenterTableViewCell0_0.h"
#include "account/centre/PersonalInfoCenterTableViewCell0_1.h"
#include "account/centre/PersonalInfoCenterTableViewCell1_x.h"
#include "account/centre/PersonalInfoCenterViewController.h"
#include "core/api/AccountApi.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "platform/Button.h"
#include "platform/ImageView.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/ReloadedWidgets.h"
#include "tests/support/SeenText.h"
#include "tests/support/Settle.h"

#include <QAccessible>
#include <QJsonArray>
#include <QJsonObject>

class tst_PersonalCentre : public QObject {
    Q_OBJECT

    PersonalInfoCenterViewController *centre() const {
        // Takes the root of the stack rather than its top, so it still finds the tab while other
        // screens are pushed over it. The shell must have been shown first, since that is what
        // sets nav to the tab's stack.
        return qobject_cast<PersonalInfoCenterViewController *>(m_fixture->nav->viewControllers().first());
    }

    // The tab shown signed in, once its first profile reply has been handled.
    PersonalInfoCenterViewController *showSignedIn(const QJsonObject &reply = {}) {
        // An empty reply means that nothing is scripted and the development server answers from
        // its own data.
        if (!reply.isEmpty())
            m_fixture->server->script(AccountApi::UserInfoPath, DevServer::Reply::success(reply));
        // The session has to be in place before the shell appears, or the tab would present the
        // sign-in screen instead of loading. If the counts do not arrive in time, the helper gives
        // nullptr.
        m_fixture->signInSeeded(QStringLiteral("20001"));
        m_fixture->showShell();
        // The first reply has been handled once the user's counts are in.
        return waitUntil([] { return !User::shareInstance()->fansCnt.isEmpty(); }) ? centre() : nullptr;
    }

    // Looks the cell up anew on each call, so a caller can repeat it after a reload instead of
    // keeping an old pointer. A cell of another type gives nullptr.
    template <class T> T *cell(int section, int row) {
        return qobject_cast<T *>(centre()->tableView()->cellForRow({section, row}));
    }

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<CentreFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void signedOutTabAsksForSignInAndCancelGoesHome() {
        ZOVTabBarViewController *shell = m_fixture->showShell();
        WAIT_COMPARE(CentreFixture::screenName(m_fixture->presented()), QStringLiteral("LoginViewController"));
        // While nobody is signed in, the tab must not ask for a profile.
        QVERIFY(m_fixture->requests(AccountApi::UserInfoPath).isEmpty());
        renderToPng(m_fixture->window.get(), "personal_centre_signed_out");
        auto *login = qobject_cast<FullScreenViewController *>(m_fixture->presented());
        // The block is copied into the lambda before the dismissal starts and runs on its
        // completion. Status 2 stands for a cancelled sign-in here and sends the shell from the
        // tab at index 4 back to index 0.
        login->dismissViewController(false, [process = login->dismissProcess()] { process(2); });
        WAIT_COMPARE(shell->selectedIndex(), 0);
        QVERIFY(!m_fixture->presented());
    }

    void signingInFromTheTabLoadsTheUserAtOnce() {
        m_fixture->showShell();
        WAIT_VERIFY(m_fixture->presented());
        auto *login = qobject_cast<FullScreenViewController *>(m_fixture->presented());
        // The user is filled in before the block gets 0, because the tab starts its load on that
        // status and needs the id and authorisation by then.
        m_fixture->signInSeeded(QStringLiteral("20001"));
        login->dismissViewController(false, [process = login->dismissProcess()] { process(0); });
        WAIT_VERIFY(!m_fixture->requests(AccountApi::UserInfoPath).isEmpty());
        WAIT_COMPARE(User::shareInstance()->nick, QStringLiteral("澄岚投资者"));
        QVERIFY(!m_fixture->presented());
        // One sign-in, one load of the user.
        QVERIFY(settle());
        // Counted only after things have settled, so that a second load started a little later
        // would be noticed too.
        QCOMPARE(m_fixture->requests(AccountApi::UserInfoPath).size(), 1);
    }

    void signedInTabShowsTheProfile() {
        PersonalInfoCenterViewController *tab = showSignedIn();
        WAIT_COMPARE(User::shareInstance()->nick, QStringLiteral("澄岚投资者"));
        const DevServer::Request sent = m_fixture->requests(AccountApi::UserInfoPath).first();
        QCOMPARE(sent.params.value("userId"), QStringLiteral("20001"));
        QCOMPARE(User::shareInstance()->person_sign, QStringLiteral("投资的第一原则：不要赔钱！"));
        // 95 is the height of the row with a motto as short as this one; a long motto makes it
        // taller.
        QCOMPARE(tab->heightForRow(tab->tableView(), {0, 0}), 95.0);
        auto *personal = cell<PersonalInfoCenterTableViewCell0_0>(0, 0);
        QCOMPARE(personal->userNameLB()->text(), QStringLiteral("澄岚投资者"));
        // The account's own page counts the same fans: 30002, who follows it.
        QCOMPARE(cell<PersonalInfoCenterTableViewCell0_1>(0, 1)->fanceNumLB()->text(), QStringLiteral("1"));
        // The money figures are the ones the real account's and the simulated account's own pages are sent.
        const QJsonObject assets =
            m_fixture->signedInResult(QStringLiteral("userAssets/getUserAssets"))["assets"].toObject();
        const QJsonObject simulation = m_fixture->signedInResult(QStringLiteral("simulation/index"));
        // Missing keys would turn into empty objects and the comparisons below would then match
        // empty text, so both replies are checked first.
        QVERIFY(!assets.isEmpty() && !simulation.isEmpty());
        QCOMPARE(User::shareInstance()->assets, assets["countAmount"].toString());
        // Puts a plus sign only before amounts above zero. A zero amount gets none, and a negative
        // one keeps the sign that its own text brings.
        const auto profit = [](const QJsonValue &figure) {
            const QString amount = Utils::toFormatPriceString(figure.toString());
            return figure.toString().toDouble() > 0 ? "+" + amount : amount;
        };
        // Two decimals, with a plus only above zero: 3.5 gives "+3.50%", 0 gives "0.00%" and -1.2
        // gives "-1.20%".
        const auto percent = [](const QJsonValue &figure) {
            const double rate = figure.toString().toDouble();
            return QString::asprintf(rate > 0 ? "%+0.2f%%" : "%0.2f%%", rate);
        };
        auto *real = cell<PersonalInfoCenterTableViewCell1_x>(1, 0);
        // The real account's total is shown without a plus sign, while its last profit below
        // carries one; the simulated account shows percentages in both places.
        QCOMPARE(real->totalStateLB()->text(), Utils::toFormatPriceString(assets["countProfit"].toString()));
        QCOMPARE(real->lastProfitLB()->text(), profit(assets["lastProfit"]));
        auto *simulated = cell<PersonalInfoCenterTableViewCell1_x>(1, 1);
        QCOMPARE(simulated->totalStateLB()->text(), percent(simulation["count_profit"]));
        QCOMPARE(simulated->lastProfitLB()->text(), percent(simulation["month_profit"]));
        QCOMPARE(simulated->lastLabel()->text(), QStringLiteral("近一月收益"));
        renderToPng(m_fixture->window.get(), "personal_centre_signed_in");
    }

    // A new account has nothing of anyone else's: no posts, follows or fans, no money, and the masked number as
    // its nickname.
    void aNewAccountStartsEmpty() {
        const QString phone = QStringLiteral("13912340000");
        // Both steps go straight to the server object without a screen: first the code is
        // requested, then the registration sends the fixed development code.
        m_fixture->server->answer({"POST", "account/GetCodeForRegister", {{"user_mobile", phone}}, {}});
        const QJsonObject registered =
            QJsonDocument::fromJson(
                m_fixture->server
                    ->answer({"POST",
                              "account/register",
                              {{"user_mobile", phone}, {"code", DevAccounts::DevelopmentSmsCode}, {"pwd", "abc12345"}},
                              {}})
                    .body)
                .object();
        // A refused registration lacks these keys, and the chain of lookups then ends in an empty
        // string, which the next check catches.
        const QString userId = registered["data"].toObject()["result"].toObject()["user_id"].toString();
        QVERIFY(!userId.isEmpty());
        const WorldSession account = WorldSession::signIn(*m_fixture->server, phone);
        // Signing in by phone must lead to the account just registered, or the empty figures below
        // would be someone else's.
        QCOMPARE(account.userId, userId);
        // Does by hand what signInSeeded does, as the authorisation of the new account is already
        // at hand.
        User::shareInstance()->userId = userId;
        User::shareInstance()->userAuthStr = account.auth;
        MobileSession::shareInstance()->setIsLogin(true);
        m_fixture->showShell();
        // The mask keeps the first three and the last three of the eleven digits and puts four
        // stars between them, which makes ten characters.
        WAIT_COMPARE(User::shareInstance()->nick, QStringLiteral("139****000"));
        WAIT_COMPARE(User::shareInstance()->fansCnt, QStringLiteral("0"));
        auto *counts = cell<PersonalInfoCenterTableViewCell0_1>(0, 1);
        QCOMPARE(counts->hotPointNumLB()->text(), QStringLiteral("0"));
        QCOMPARE(counts->attentionNumLB()->text(), QStringLiteral("0"));
        QCOMPARE(counts->fanceNumLB()->text(), QStringLiteral("0"));
        QCOMPARE(User::shareInstance()->assets, QStringLiteral("0"));
        const QJsonObject simulation = m_fixture->signedInResult(QStringLiteral("simulation/index"));
        // Compared as a number, so "0" and "0.00" both count as no profit.
        QCOMPARE(simulation["count_profit"].toString().toDouble(), 0.0);
        renderToPng(m_fixture->window.get(), "personal_centre_new_account");
    }

    // The nickname shows whole wherever its line has the room, and where it has not, as much of it as fits before
    // the seed button, never under it; a screen reader hears it whole.
    void nicknameShowsWholeWhereItFits_data() {
        // The room is a matter of width and not of character count: ten characters of a masked
        // number fit, ten Chinese characters do not.
        QTest::addColumn<QString>("nickname");
        QTest::addColumn<bool>("whole");
        QTest::newRow("8 characters") << "一二三四五六七八" << true;
        QTest::newRow("a masked number of 10") << "139****000" << true;
        QTest::newRow("10 characters, wider than the room") << "一二三四五六七八九十" << false;
        QTest::newRow("30 characters") << QString("一二三四五六七八九十").repeated(3) << false;
    }

    void nicknameShowsWholeWhereItFits() {
        QFETCH(QString, nickname);
        QFETCH(bool, whole);
        showSignedIn({{"nickname", nickname}});
        auto *row = cell<PersonalInfoCenterTableViewCell0_0>(0, 0);
        WAIT_COMPARE(row->userNameLB()->text(), nickname);
        // text() keeps the whole nickname even when it is cut on screen; shownText() is what the
        // line really displays.
        const QString shown = row->userNameLB()->shownText();
        renderToPng(m_fixture->window.get(), "personal_centre_nickname " + QString(QTest::currentDataTag()));
        // A shortened name must be a true beginning of the nickname plus the ellipsis. With a size
        // above 5, one of which is the ellipsis, at least five characters of the name remain.
        if (whole)
            QCOMPARE(shown, nickname);
        else
            QVERIFY2(shown.endsWith(u'…') && nickname.startsWith(shown.chopped(1)) && shown.size() > 5,
                     qPrintable(shown));
        QVERIFY(row->userNameLB()->geometry().right() < row->dianButton()->geometry().left());
        // The row's accessible name is built from the full nickname, so shortening the label must
        // not reach it.
        QVERIFY(QAccessible::queryAccessibleInterface(row)->text(QAccessible::Name).startsWith(nickname));
    }

    void accountWithoutDataShowsItsMessageAndZeroTotalIsDark() {
        // With haveData "0" the real account's row shows the message in place of its figures,
        // while the simulated account in the same reply has data with a total of zero.
        showSignedIn({{"TrueAssets", QJsonObject{{"haveData", "0"}, {"msg", "暂无实盘数据"}}},
                      {"virtualAssets", QJsonObject{{"haveData", "1"}, {"TotalProfitRate", "0"}}}});
        WAIT_COMPARE(cell<PersonalInfoCenterTableViewCell1_x>(1, 0)->totalLabel()->text(),
                     QStringLiteral("暂无实盘数据"));
        auto *real = cell<PersonalInfoCenterTableViewCell1_x>(1, 0);
        // isHidden() is used because it reports a label that was hidden itself, not one that is
        // merely inside something invisible.
        QVERIFY(real->totalStateLB()->isHidden() && real->lastProfitLB()->isHidden() && real->lastLabel()->isHidden());
        m_fixture->server->script(AccountApi::UserInfoPath,
                                  DevServer::Reply::success(QJsonObject{
                                      {"TrueAssets", QJsonObject{{"haveData", "1"}, {"TotalProfit", "0"}}}}));
        // Asks again on the same tab, so the labels hidden by the first reply have to come back
        // with the second.
        centre()->requestUserInfo();
        WAIT_VERIFY(cell<PersonalInfoCenterTableViewCell1_x>(1, 0)->totalStateLB()->isVisible());
        // A total of zero is neither gain nor loss and takes the dark text colour.
        QCOMPARE(cell<PersonalInfoCenterTableViewCell1_x>(1, 0)->totalStateLB()->textColor(), QColor("#333333"));
    }

    void longMottoGrowsThePersonalRow() {
        // Ten characters six times over give 60, enough to wrap onto further lines.
        const QString motto = QStringLiteral("长期持有，分散投资，").repeated(6);
        PersonalInfoCenterViewController *tab = showSignedIn({{"person_sign", motto}});
        WAIT_COMPARE(User::shareInstance()->person_sign, motto);
        // The row must gain more than 30 over its usual 95, so a height of 125 or less fails.
        QVERIFY(tab->heightForRow(tab->tableView(), {0, 0}) > 95 + 30);
    }

    void redDotFollowsTheUnreadCount_data() {
        QTest::addColumn<QString>("msgCnt");
        QTest::addColumn<bool>("shown");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("zero") << "0" << false;
        QTest::newRow("one") << "1" << true;
    }

    void redDotFollowsTheUnreadCount() {
        QFETCH(QString, msgCnt);
        QFETCH(bool, shown);
        // Set on the shared user before the tab exists, so the dot is judged by this count and not
        // by a scripted reply.
        User::shareInstance()->msgCnt = msgCnt;
        PersonalInfoCenterViewController *tab = showSignedIn();
        QCOMPARE(!tab->notifImageTop()->isHidden(), shown);
    }

    void rowsAndButtonsOpenTheirScreens() {
        PersonalInfoCenterViewController *tab = showSignedIn();
        // Runs one action and returns the name and parameters of the screen it opened. Both are
        // read before the pop, after which the screen may be gone, and the pop puts the next
        // action back on the tab.
        const auto openedBy = [&](auto action) {
            action();
            ViewController *opened = m_fixture->top();
            const QString name = CentreFixture::screenName(opened);
            const QVariantMap passDic = qobject_cast<FullScreenViewController *>(opened)->passDic();
            m_fixture->nav->popToRootViewController(false);
            return std::make_pair(name, passDic);
        };
        auto *counts = cell<PersonalInfoCenterTableViewCell0_1>(0, 1);
        auto fans = openedBy([&] { counts->button(PersonalInfoCenterTableViewCell0_1::FansTag)->click(); });
        QCOMPARE(fans.first, QStringLiteral("FancersViewController"));
        QCOMPARE(fans.second.value("action"), QVariant("hisFancers"));
        counts = cell<PersonalInfoCenterTableViewCell0_1>(0, 1);
        // The way to the code form reads as what it does, not as a status every user would seem to hold.
        Button *seedButton = cell<PersonalInfoCenterTableViewCell0_0>(0, 0)->dianButton();
        QCOMPARE(seedButton->text(), QStringLiteral("认证种子用户"));
        // A button narrower than its size hint would cut its text, so the width is compared as
        // well as the words.
        QVERIFY(seedButton->width() >= seedButton->sizeHint().width());
        auto seed = openedBy([&] { seedButton->click(); });
        QCOMPARE(seed.first, QStringLiteral("VerifySeedUserViewController"));
        QCOMPARE(seed.second.value("step"), QVariant("0"));
        QCOMPARE(openedBy([&] {
                     tab->tableView()->selectRow({0, 0});
                 }).first,
                 QStringLiteral("UserInfoViewController"));
        QCOMPARE(openedBy([&] {
                     tab->tableView()->selectRow({1, 1});
                 }).first,
                 QStringLiteral("SimulateViewController"));
        QCOMPARE(openedBy([&] { tab->tableView()->selectRow({3, 2}); }).first, QStringLiteral("AboutViewController"));
    }

    void faqListsQuestionsOrShowsNoData() {
        m_fixture->signInSeeded(QStringLiteral("20001"));
        auto *faq = m_fixture->push(new AskViewController);
        WAIT_COMPARE(faq->questions().size(), 2);
        const AskModel first = faq->questions().first();
        // A row is as high as its question and its answer together, plus a fixed 58.
        QCOMPARE(faq->heightForRow(faq->tableView(), {0, 0}), first.askHeight + first.answerHeight + 58);
        renderToPng(m_fixture->window.get(), "faq");
        m_fixture->server->script(AccountApi::NormalQuestionPath, DevServer::Reply::success(QJsonArray()));
        // The empty answer is scripted before this second screen is pushed, since the first
        // already holds its two questions.
        auto *empty = m_fixture->push(new AskViewController);
        WAIT_VERIFY(empty->showNoData());
        QCOMPARE(empty->numberOfRowsInSection(empty->tableView(), 0), 0);
        // Reloading a list without rows must not pile up further widgets on the screen.
        QCOMPARE(widgetsAddedByReloads(empty), 0);
    }

private:
    std::unique_ptr<CentreFixture> m_fixture;
};

ORBELUNE_TEST_MAIN(tst_PersonalCentre)
#include "tst_personalcentre.moc"
