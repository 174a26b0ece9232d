#include "CentreTesting.h"

#include "account/centre/UserCenterViewController.h"
#include "account/profile/ModifyPwdsViewController.h"
#include "account/profile/UserInfoViewController.h"
#include "account/realname/MyRichCaseStyleThreeCell.h"
#include "core/api/AccountApi.h"
#include "core/screens/MoneyGate.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/AlertView.h"
#include "tests/support/EventLoopWait.h"

#include <QJsonObject>

// Whether the user has passed real-name authentication is one answer, the same on every screen that asks.
class tst_RealNameRule : public QObject {
    Q_OBJECT

    // A signed-in user whose identity number, from the server and in the session, is `idCard`, with no risk level.
    void signIn(const QString &idCard) {
        m_fixture->reset();
        m_fixture->server->script(AccountApi::UserInfoPath,
                                  DevServer::Reply::success(QJsonObject{
                                      {"id_number", idCard}, {"risk_level", "0"}, {"user_mobile", "13800138001"}}));
        m_fixture->signInSeeded(QStringLiteral("20002"));
        User::shareInstance()->id_card = idCard;
    }

    // A screen pushed on the stack once the user reply has been handled.
    template <class T> T *open(const QString &idCard) {
        signIn(idCard);
        T *screen = m_fixture->push(new T);
        if (!waitUntil([] { return !User::shareInstance()->phone.isEmpty(); }))
            QTest::qFail("no user reply", __FILE__, __LINE__);
        return screen;
    }

    bool refusedWith(const QString &toast) const { return Toast::history().contains(toast); }
    bool pushed(const QString &name) const { return CentreFixture::screenName(m_fixture->top()) == name; }

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<CentreFixture>(); }
    void cleanup() { m_fixture->close(); }

    void everyScreenGivesOneAnswer_data() {
        QTest::addColumn<QString>("idCard");
        QTest::addColumn<bool>("authenticated");
        QTest::newRow("empty") << "" << false;
        QTest::newRow("blanks") << "   " << false;
        QTest::newRow("one character") << "1" << false;
        QTest::newRow("one character between blanks") << " 1 " << false;
        QTest::newRow("two characters") << "12" << true;
        QTest::newRow("a whole number") << "330106199001011234" << true;
    }

    void everyScreenGivesOneAnswer() {
        QFETCH(QString, idCard);
        QFETCH(bool, authenticated);
        QList<bool> answers;

        auto *profile = open<UserInfoViewController>(idCard);
        auto *status = qobject_cast<MyRichCaseStyleThreeCell *>(profile->tableView()->cellForRow({2, 0}));
        answers.append(status->valueLabel()->text() == QStringLiteral("已认证"));
        profile->tableView()->selectRow({2, 0});
        answers.append(pushed(QStringLiteral("AuthorInfoViewController")));

        open<UserInfoViewController>(idCard)->tableView()->selectRow({2, 1});
        answers.append(!refusedWith(QStringLiteral("请您先实名认证再进行测评")));

        auto *centre = open<UserCenterViewController>(idCard);
        centre->contentTableView()->selectRow({0, 1});
        answers.append(pushed(QStringLiteral("AuthorInfoViewController")));
        open<UserCenterViewController>(idCard)->contentTableView()->selectRow({1, 0});
        answers.append(!refusedWith(QStringLiteral("请您先实名认证再进行测评")));

        signIn(idCard);
        m_fixture->push(new ModifyPwdsViewController)->tableView()->selectRow({0, 1});
        answers.append(pushed(QStringLiteral("ModifyDealPwdViewController")));

        // The gate before money moves, as the fund page asks it: with no risk level, a user it takes for
        // authenticated is asked for the risk test.
        signIn(idCard);
        MoneyGate::pass(m_fixture->home, [] {}, {MoneyGate::SignIn::InvitationPanel, MoneyGate::Open::Present});
        const QList<AlertView *> alerts = AlertView::visibleAlerts();
        answers.append(alerts.size() == 1 && alerts.first()->tag() == MoneyGate::RiskTestAlertTag);

        QCOMPARE(answers, QList<bool>(answers.size(), authenticated));
    }

private:
    std::unique_ptr<CentreFixture> m_fixture;
};

ORBELUNE_TEST_MAIN(tst_RealNameRule)
#include "tst_realnamerule.moc"
