#include "CommunityTesting.h"

#include "community/editors/EditorTextView.h"
#include "community/editors/FundCriticleEditViewController.h"
#include "community/editors/PublishHotPointViewController.h"
#include "community/feeds/FundCriticleTableViewCellViewController.h"
#include "community/feeds/HotPointViewController.h"
#include "community/feeds/Index3TableViewCell1_x.h"
#include "community/models/AttQuestionModel.h"
#include "community/models/FundIntelegent.h"
#include "community/userpage/AttentionUserViewController.h"
#include "community/userpage/QuestionsTableViewCell.h"
#include "platform/Button.h"
#include "tests/support/Settle.h"
#include "tests/support/WorldSession.h"

namespace {

// Typed as a keyboard that writes Chinese does it.
void type(QWidget *widget, const QString &text) {
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &release);
    }
}

} // namespace

// A list that reloads itself when its editor reports back is not reloaded a second time by the notice of the same
// change: one post or comment, one reload of what the list shows.
class tst_OneReload : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<CommunityScreenFixture>(); }
    void init() {
        m_fixture->reset();
        m_fixture->server->clearScripts();
        CommunityScreenFixture::signIn();
        Utils::saveTitle(QString());
        Utils::saveContent(QString());
    }
    void cleanup() { m_fixture->close(); }

    void aPostOrACommentReloadsTheListOnce_data() {
        QTest::addColumn<QString>("list");
        QTest::addColumn<bool>("post");
        QTest::addColumn<QString>("listPath");
        QTest::newRow("the stream, a post") << "stream" << true << "feed/selfFeed";
        QTest::newRow("the stream, a comment") << "stream" << false << "feed/selfFeed";
        QTest::newRow("a fund's feeds, a post") << "fund" << true << "comment/getFeedByFundCode";
        QTest::newRow("a fund's feeds, a comment") << "fund" << false << "comment/getFeedByFundCode";
    }

    void aPostOrACommentReloadsTheListOnce() {
        QFETCH(QString, list);
        QFETCH(bool, post);
        QFETCH(QString, listPath);
        FeedListViewController *screen = nullptr;
        if (list == "stream") {
            screen = new HotPointViewController;
        } else {
            screen = new FundCriticleTableViewCellViewController;
            screen->setPassDic({{"fundCode", "000001"}, {"fundName", "澄岚成长&价值混合"}, {"fund_money_type", "0"}});
        }
        m_fixture->push(screen);
        WAIT_VERIFY(screen->numberOfSections(screen->myTableView()) > 0 && settle());
        QCOMPARE(m_fixture->requests(listPath).size(), 1);

        if (post) {
            if (auto *stream = qobject_cast<HotPointViewController *>(screen))
                stream->rightBtn()->click();
            else
                qobject_cast<FundCriticleTableViewCellViewController *>(screen)->publishButton()->click();
            auto *editor = qobject_cast<PublishHotPointViewController *>(m_fixture->presented());
            QVERIFY(editor);
            type(editor->contentTV(), "逢低加一点");
            editor->rightBtn()->click();
        } else {
            auto *row = qobject_cast<Index3TableViewCell1_x *>(screen->myTableView()->cellForRow({0, 0}));
            QVERIFY(row);
            row->bbsButton()->click();
            auto *editor = qobject_cast<FundCriticleEditViewController *>(m_fixture->presented());
            QVERIFY(editor);
            type(editor->textView(), "说得好");
            editor->rightBtn()->click();
        }
        WAIT_VERIFY(!m_fixture->presented() && settle());
        QCOMPARE(m_fixture->requests(listPath).size(), 2);
    }

    // The answer's completion asks for the page the questions are at; the notice of the answer does not take the
    // whole page back to page 1.
    void anAnswerKeepsTheQuestionsAtTheirPage() {
        const WorldSession asker = WorldSession::signIn(*m_fixture->server, QStringLiteral("13800138001"));
        for (int i = 0; i < 9; ++i) {
            QCOMPARE(
                asker.post("userqa/question", {{"auserId", "20001"}, {"content", QString("第%1问").arg(i)}}).left(3),
                QString("100"));
        }
        FundIntelegent own;
        own.user_id = User::shareInstance()->userId;
        auto *page = new AttentionUserViewController;
        page->setPassValue(QVariant::fromValue(own));
        m_fixture->push(page);
        WAIT_VERIFY(page->segment(UserPageSegment::Questions).items.size() == 10 && settle());
        page->selectSegment(UserPageSegment::Questions);
        page->loadMoreAction();
        WAIT_VERIFY(page->segment(UserPageSegment::Questions).items.size() == 12 && settle());
        QCOMPARE(page->segment(UserPageSegment::Questions).page, 2);

        m_fixture->server->clearRequests();
        auto *row = qobject_cast<QuestionsTableViewCell *>(page->myTableView()->cellForRow({1, 0}));
        QVERIFY(row);
        row->commentButton()->click();
        auto *editor = qobject_cast<FundCriticleEditViewController *>(m_fixture->presented());
        QVERIFY(editor);
        type(editor->textView(), "分批买入");
        editor->rightBtn()->click();
        WAIT_VERIFY(!m_fixture->presented() && settle());
        QCOMPARE(m_fixture->requests("userqa/getlist").size(), 1);
        QCOMPARE(m_fixture->requests("userqa/getlist").first().params.value("page"), QString("2"));
        QCOMPARE(m_fixture->requests("account/OtherUserInfo").size(), 0);
        QCOMPARE(page->segment(UserPageSegment::Questions).page, 2);
        QCOMPARE(page->segment(UserPageSegment::Questions).items.size(), 12);
    }

private:
    std::unique_ptr<CommunityScreenFixture> m_fixture;
};

QTEST_MAIN(tst_OneReload)
#include "tst_onereload.moc"
