#include "CommunityTesting.h"

#include "community/editors/EditorTextView.h"
#include "community/editors/FundCriticleEditTableViewCellViewController.h"
#include "community/editors/FundCriticleEditViewController.h"
#include "community/editors/LandingCheck.h"
#include "community/editors/PublishHotPointViewController.h"
#include "core/net/Config.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "platform/Button.h"
#include "platform/NotificationCenter.h"
#include "platform/Toast.h"
#include "tests/support/DroppingProxy.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/Keystrokes.h"
#include "tests/support/ManualClock.h"
#include "tests/support/WorldSession.h"

#include <QPlainTextEdit>

namespace {

const QString Text = QStringLiteral("逢低再加一点");

// One of the editors, as an opener sets it up, and where its text shows once sent.
struct Kind {
    QString screen;
    QString builder;
    QVariantMap passDic;
    // The request that sends the text, and the same fields for the world to take the text straight.
    QString path;
    WorldSession::Params fields;
    // Where the text shows, and the key of the list in that reply's result (empty: the result is the list).
    QString read;
    WorldSession::Params readFields;
    QString listKey;
};

const Kind Post{"PublishHotPointViewController",
                {},
                {},
                "feed/publish",
                {{"title", ""}, {"content", Text}, {"fundCodes", ""}},
                "feed/getFeedByUserId",
                {{"page", "1"}, {"pageSize", "50"}},
                "list"};
const Kind Comment{"FundCriticleEditViewController",
                   "dynameic",
                   {{"userId", "30001"}, {"feedId", "50000"}},
                   "feed/comment",
                   {{"feedId", "50000"}, {"content", Text}},
                   "feed/detail",
                   {{"feedId", "50000"}},
                   "comment_list"};
const Kind Reply{"FundCriticleEditViewController",
                 "fund",
                 {{"objId", "000001"}, {"pid", "90001"}},
                 "comment/add",
                 {{"type", "2"}, {"objId", "000001"}, {"pid", "90001"}, {"content", Text}},
                 "comment/GetListByCommentId",
                 {{"commentId", "90001"}, {"page", "1"}, {"pageSize", "50"}},
                 ""};
const Kind Critique{"FundCriticleEditTableViewCellViewController",
                    "fund",
                    {{"objId", "000001"}},
                    "comment/add",
                    {{"type", "2"}, {"objId", "000001"}, {"content", Text}},
                    "comment/getFeedByFundCode",
                    {{"fundCode", "000001"}, {"page", "1"}, {"pageSize", "50"}},
                    "list"};

} // namespace

Q_DECLARE_METATYPE(Kind)

// A post or comment whose reply is lost after it was sent is looked for where it would show before "发布" works
// again: found, the editor completes as on success; not there, the writer is told and may send again, once; an
// earlier one with the same text is not taken for it; and where it cannot be known the editor says so plainly. Sent
// again while its outcome is unknown, the text is made once, whatever reached the server when.
class tst_LostAnswers : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        m_fixture = std::make_unique<CommunityScreenFixture>();
        // Every request goes through the proxy, pointed at before the first one leaves.
        m_proxy = std::make_unique<DroppingProxy>(m_fixture->server->apiPort());
        m_proxy->setLateDelay(300);
        Config::shareInstance()->setHostName(m_proxy->host());
    }
    void init() {
        m_proxy->closeAll();
        m_proxy->restoreAll();
        m_fixture->reset();
        m_fixture->window->activateWindow();
        QVERIFY(windowActive(m_fixture->window.get()));
        m_fixture->server->clearScripts();
        m_fixture->signIn();
        Utils::saveTitle(QString());
        Utils::saveContent(QString());
        m_completions.clear();
    }
    void cleanup() { m_fixture->close(); }

    void aTextTakenWhoseAnswerWasLostCompletesOnce_data() { editors(); }
    void aTextTakenWhoseAnswerWasLostCompletesOnce() {
        QFETCH(Kind, kind);
        FullScreenViewController *editor = open(kind);
        m_proxy->drop(kind.path, DroppingProxy::Moment::HalfReply);
        const int before = m_proxy->received(kind.path);
        // Taps while the text is looked for, as soon as the editor has heard its reply was lost, send nothing.
        QPointer<FullScreenViewController> guard(editor);
        int tapsWhileLooking = 0;
        QObject listener;
        NotificationCenter::defaultCenter()->addObserver(&listener, kind.screen, [&](const Notification &heard) {
            const auto *task = qobject_cast<NetTask *>(heard.object);
            if (guard && task && task->ident == kind.path && task->isOutcomeUnknown()) {
                guard->rightBtn()->click();
                ++tapsWhileLooking;
            }
        });
        editor->rightBtn()->click();
        editor->rightBtn()->click();
        WAIT_COMPARE(m_completions, QList<int>{0});
        QCOMPARE(tapsWhileLooking, 1);
        QCOMPARE(m_proxy->received(kind.path) - before, 1);
        QCOMPARE(shown(kind), 1);
        // Read once before the text went and once after its reply was lost.
        QCOMPARE(m_fixture->requests(kind.read).size(), 2);
        QVERIFY(!Toast::history().contains(LandingCheck::UnknownMessage));
        if (kind.path == Post.path)
            QVERIFY(Toast::history().contains("发布成功"));
    }

    void aTextNeverTakenSaysSoAndGoesOnceWhenSentAgain_data() { editors(); }
    void aTextNeverTakenSaysSoAndGoesOnceWhenSentAgain() {
        QFETCH(Kind, kind);
        FullScreenViewController *editor = open(kind);
        m_proxy->drop(kind.path, DroppingProxy::Moment::AfterBody);
        const int before = m_proxy->received(kind.path);
        editor->rightBtn()->click();
        WAIT_VERIFY(Toast::history().contains(FullScreenViewController::OfflineMessage));
        QVERIFY(m_completions.isEmpty());
        QCOMPARE(shown(kind), 0);
        QCOMPARE(typed(editor), Text);
        QVERIFY(editor->rightBtn()->isEnabled());
        QVERIFY(!editor->HUD()->isShowing());

        m_proxy->restore(kind.path);
        editor->rightBtn()->click();
        WAIT_COMPARE(m_completions, QList<int>{0});
        QCOMPARE(m_proxy->received(kind.path) - before, 2);
        QCOMPARE(shown(kind), 1);
    }

    void anEarlierTextLikeItIsNotTakenForTheLostOne_data() { editors(); }
    void anEarlierTextLikeItIsNotTakenForTheLostOne() {
        QFETCH(Kind, kind);
        const WorldSession writer{*m_fixture->server, User::shareInstance()->userId,
                                  User::shareInstance()->userAuthStr};
        QCOMPARE(writer.post(kind.path, kind.fields).left(3), QString("100"));
        QCOMPARE(shown(kind), 1);
        FullScreenViewController *editor = open(kind);
        m_proxy->drop(kind.path, DroppingProxy::Moment::AfterBody);
        editor->rightBtn()->click();
        WAIT_VERIFY(Toast::history().contains(FullScreenViewController::OfflineMessage));
        QVERIFY(m_completions.isEmpty());
        QVERIFY(!Toast::history().contains("发布成功"));
        QCOMPARE(shown(kind), 1);
        QCOMPARE(typed(editor), Text);
    }

    // The writer who sends the text again while its outcome is unknown sends it once, whether the first reached the
    // server after the read-back found nothing, or its reply was lost and the read-back failed.
    void theSameTextAgainAfterAnUnknownOutcomeIsOneItem_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("late");
        for (const auto &[name, kind] : editorKinds()) {
            QTest::addRow("%s, reaching the server late", name) << kind << true;
            QTest::addRow("%s, its reply and the read-back lost", name) << kind << false;
        }
    }
    void theSameTextAgainAfterAnUnknownOutcomeIsOneItem() {
        QFETCH(Kind, kind);
        QFETCH(bool, late);
        FullScreenViewController *editor = open(kind);
        const int forwardedBefore = m_proxy->forwardedLate(kind.path);
        if (late) {
            m_proxy->drop(kind.path, DroppingProxy::Moment::Late);
        } else {
            m_proxy->drop(kind.path, DroppingProxy::Moment::HalfReply);
            m_proxy->drop(kind.read, DroppingProxy::Moment::AfterBody);
        }
        editor->rightBtn()->click();
        WAIT_VERIFY(
            Toast::history().contains(late ? FullScreenViewController::OfflineMessage : LandingCheck::UnknownMessage));
        QVERIFY(m_completions.isEmpty());
        QVERIFY(editor->rightBtn()->isEnabled());

        m_proxy->restoreAll();
        editor->rightBtn()->click();
        WAIT_COMPARE(m_completions, QList<int>{0});
        if (late)
            WAIT_COMPARE(m_proxy->forwardedLate(kind.path) - forwardedBefore, 1);
        QCOMPARE(shown(kind), 1);
    }

    // The text sent again after an outcome that could not be known, its reply lost too, is found where it shows: it
    // is told from earlier ones by what showed before the first send, not by a list that may hold it by then.
    void aSecondLostReplyFindsTheTextTheFirstMade_data() { editors(); }
    void aSecondLostReplyFindsTheTextTheFirstMade() {
        QFETCH(Kind, kind);
        FullScreenViewController *editor = open(kind);
        m_proxy->drop(kind.path, DroppingProxy::Moment::HalfReply);
        // Only the read-back after the first lost reply fails.
        bool readDropped = false;
        QObject listener;
        NotificationCenter::defaultCenter()->addObserver(&listener, kind.screen, [&](const Notification &heard) {
            const auto *task = qobject_cast<NetTask *>(heard.object);
            if (!readDropped && task && task->ident == kind.path && task->isOutcomeUnknown()) {
                m_proxy->drop(kind.read, DroppingProxy::Moment::AfterBody);
                readDropped = true;
            }
        });
        editor->rightBtn()->click();
        WAIT_VERIFY(Toast::history().contains(LandingCheck::UnknownMessage));
        m_proxy->restore(kind.read);
        editor->rightBtn()->click();
        WAIT_COMPARE(m_completions, QList<int>{0});
        QCOMPARE(shown(kind), 1);
        QVERIFY(!Toast::history().contains(FullScreenViewController::OfflineMessage));
    }

    // The same text sent as a new action, once the first one's outcome is known, is a second item.
    void theSameTextAsANewActionIsANewItem_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("firstReplyLost");
        for (const auto &[name, kind] : editorKinds()) {
            QTest::addRow("%s after the first was answered", name) << kind << false;
            QTest::addRow("%s after the first was found though its reply was lost", name) << kind << true;
        }
    }
    void theSameTextAsANewActionIsANewItem() {
        QFETCH(Kind, kind);
        QFETCH(bool, firstReplyLost);
        if (firstReplyLost)
            m_proxy->drop(kind.path, DroppingProxy::Moment::HalfReply);
        open(kind)->rightBtn()->click();
        WAIT_COMPARE(m_completions, QList<int>{0});
        m_proxy->restoreAll();
        open(kind)->rightBtn()->click();
        WAIT_COMPARE(m_completions, (QList<int>{0, 0}));
        QCOMPARE(shown(kind), 2);
    }

    // A text cut off at the session's end, as what shows is read before it goes or as it goes, leaves its editor
    // free: no spinner and nothing holding the screen, and a second tap sends it, once.
    void aTextCutOffAtTheSessionsEndLeavesItsEditorFree_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("whileReading");
        for (const auto &[name, kind] : editorKinds()) {
            QTest::addRow("%s, cut off as what shows is read", name) << kind << true;
            QTest::addRow("%s, cut off as it goes", name) << kind << false;
        }
    }
    void aTextCutOffAtTheSessionsEndLeavesItsEditorFree() {
        QFETCH(Kind, kind);
        QFETCH(bool, whileReading);
        FullScreenViewController *editor = open(kind);
        const QString held = whileReading ? kind.read : kind.path;
        const int before = m_proxy->received(held);
        m_proxy->hold(held);
        editor->rightBtn()->click();
        WAIT_COMPARE(m_proxy->received(held) - before, 1);
        DataCenter::datacenter()->endGeneration();
        renderToPng(m_fixture->window.get(),
                    "lostanswer_cutoff_" + QString(QTest::currentDataTag()).replace(' ', '_').replace(',', ""));
        QVERIFY(!editor->HUD()->isShowing());
        QVERIFY(!editor->awaitsOutcome());

        m_proxy->release();
        editor->rightBtn()->click();
        WAIT_COMPARE(m_completions, QList<int>{0});
        QCOMPARE(shown(kind), 1);
    }

    void whereItCannotBeKnownTheEditorSaysSoPlainly_data() {
        QTest::addColumn<Kind>("kind");
        QTest::addColumn<bool>("dropRead");
        QTest::newRow("a post whose list fails") << Post << true;
        QTest::newRow("a comment whose post fails") << Comment << true;
        Kind question{"FundCriticleEditViewController",
                      "question",
                      {{"auserId", "30001"}},
                      "userqa/question",
                      {},
                      QString(),
                      {},
                      QString()};
        QTest::newRow("a question, with no list to read") << question << false;
        Kind programme{"FundCriticleEditTableViewCellViewController",
                       "programme",
                       {{"objId", "P0001"}},
                       "comment/add",
                       {},
                       QString(),
                       {},
                       QString()};
        QTest::newRow("a programme critique, with no list to read") << programme << false;
    }

    void whereItCannotBeKnownTheEditorSaysSoPlainly() {
        QFETCH(Kind, kind);
        QFETCH(bool, dropRead);
        ManualClock clock;
        FullScreenViewController *editor = open(kind);
        if (dropRead)
            m_proxy->drop(kind.read, DroppingProxy::Moment::AfterBody);
        m_proxy->drop(kind.path, DroppingProxy::Moment::HalfReply);
        const int before = m_proxy->received(kind.path);
        editor->rightBtn()->click();
        WAIT_VERIFY(Toast::history().contains(LandingCheck::UnknownMessage));
        renderToPng(m_fixture->window.get(),
                    "lostanswer_unknown_" + QString(QTest::currentDataTag()).replace(' ', '_').replace(',', ""));
        QVERIFY(m_completions.isEmpty());
        QCOMPARE(m_proxy->received(kind.path) - before, 1);
        QCOMPARE(typed(editor), Text);
        QVERIFY(editor->rightBtn()->isEnabled());
        QVERIFY(!editor->HUD()->isShowing());
        // Two sentences stay long enough to be read, not the usual second.
        clock.advance(3000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(Toast::visibleTexts(), QStringList{LandingCheck::UnknownMessage});
        clock.advance(Toast::LongDuration);
        WAIT_VERIFY(Toast::visibleTexts().isEmpty());
    }

private:
    static QList<std::pair<const char *, Kind>> editorKinds() {
        return {{"a post", Post},
                {"a comment on a post", Comment},
                {"a reply to a critique", Reply},
                {"a critique in the older editor", Critique}};
    }
    static void editors() {
        QTest::addColumn<Kind>("kind");
        for (const auto &[name, kind] : editorKinds())
            QTest::newRow(name) << kind;
    }

    FullScreenViewController *open(const Kind &kind) {
        auto *editor = qobject_cast<FullScreenViewController *>(ScreenRegistry::shared()->create(kind.screen));
        editor->setBuilder(kind.builder);
        editor->setPassDic(kind.passDic);
        editor->setDismissProcess([this](int status) { m_completions.append(status); });
        m_fixture->opener->presentViewController(new NavigationController(editor), false);
        typeKeys(textOf(editor), Text);
        return editor;
    }

    static QWidget *textOf(FullScreenViewController *editor) {
        if (auto *post = qobject_cast<PublishHotPointViewController *>(editor))
            return post->contentTV();
        if (auto *compose = qobject_cast<FundCriticleEditViewController *>(editor))
            return compose->textView();
        return qobject_cast<FundCriticleEditTableViewCellViewController *>(editor)->textView();
    }

    static QString typed(FullScreenViewController *editor) {
        QWidget *text = textOf(editor);
        if (auto *plain = qobject_cast<QPlainTextEdit *>(text))
            return plain->toPlainText();
        return qobject_cast<QTextEdit *>(text)->toPlainText();
    }

    // How many of the writer's items with the text the world shows where the kind's text shows.
    int shown(const Kind &kind) const {
        const QString writer = User::shareInstance()->userId;
        WorldSession::Params fields = kind.readFields;
        if (kind.path == Post.path)
            fields.insert("tuserId", writer);
        const WorldSession session{*m_fixture->server, writer, User::shareInstance()->userAuthStr};
        const QJsonValue result = session.result(kind.read, fields);
        const QJsonArray items = (kind.listKey.isEmpty() ? result : result.toObject().value(kind.listKey)).toArray();
        int count = 0;
        for (const QJsonValue &item : items) {
            const QJsonObject object = item.toObject();
            const QString author = object.value(object.contains("uid") ? "uid" : "user_id").toString();
            if (author == writer && object.value("content").toString() == Text)
                ++count;
        }
        return count;
    }

    std::unique_ptr<CommunityScreenFixture> m_fixture;
    std::unique_ptr<DroppingProxy> m_proxy;
    QList<int> m_completions;
};

QTEST_MAIN(tst_LostAnswers)
#include "tst_lostanswers.moc"
