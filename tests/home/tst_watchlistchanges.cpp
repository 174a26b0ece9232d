/*
 * Makes the same edit of a two-fund list twice, once per data row as a delete and once as a new
 * order, against a scripted server. The first reply is a success marked as cacheable and the
 * second a failure, so a cached answer would show as a false success. One fixture serves both rows
 * and is signed in and reset before each.
 */
#include "HomeTesting.h"

#include "home/EditOptionsViewController.h"
#include "platform/Toast.h"

// A change to the watch list made again is answered by the server, never by the answer it had the first time.
class tst_WatchListChanges : public QObject {
    Q_OBJECT

    EditOptionsViewController *open() {
        OptionFundModel a, b;
        a.code = QStringLiteral("A");
        b.code = QStringLiteral("B");
        auto *editor = new EditOptionsViewController;
        editor->setBuilder(QStringLiteral("fund"));
        editor->setPassDelegate(m_fixture->opener);
        editor->setPassValue(QVariant::fromValue(QList<OptionFundModel>{a, b}));
        m_fixture->opener->presentViewController(new NavigationController(editor), false);
        return editor;
    }

    bool isOpen() const { return m_fixture->presented() != nullptr; }

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<HomeScreenFixture>(); }
    void init() {
        HomeScreenFixture::signIn();
        m_fixture->reset();
    }
    void cleanup() { m_fixture->close(); }

    void repeatedChangeWaitsForTheServer_data() {
        QTest::addColumn<bool>("save");
        QTest::newRow("delete") << false;
        QTest::newRow("save the order") << true;
    }

    void repeatedChangeWaitsForTheServer() {
        QFETCH(bool, save);
        const QString path = save ? EditOptionsViewController::SavePath : EditOptionsViewController::DeletePath;
        // Each call starts from a new editor holding A and B in that order, so both rounds make
        // the same change: A deleted, or B moved above A.
        const auto change = [&] {
            EditOptionsViewController *editor = open();
            if (save) {
                editor->moveRow(1, 0);
                editor->rightAction();
            } else {
                editor->deleteRow(0);
            }
            return editor;
        };
        // A first answer the cache would keep for an hour.
        DevServer::Reply success = DevServer::Reply::success(QJsonObject());
        // The C locale gives the English day and month names an HTTP date needs, and the quotes
        // keep GMT from being read as format letters.
        success.headers.insert(
            "Expires", QLocale::c()
                           .toString(QDateTime::currentDateTimeUtc().addSecs(3600), "ddd, dd MMM yyyy hh:mm:ss 'GMT'")
                           .toUtf8());
        m_fixture->server->script(path, success);
        EditOptionsViewController *first = change();
        // A successful delete leaves the editor open, so it is closed by hand after its toast; a
        // saved order closes it by itself.
        if (!save) {
            WAIT_VERIFY(Toast::history().contains("成功删除"));
            first->leftAction();
        }
        WAIT_VERIFY(!isOpen());

        m_fixture->server->script(path, DevServer::Reply::failure("201", "操作失败"));
        // Without this the first round's success toast would still be in the history and fail the
        // check below.
        resetPromptsAndToasts();
        change();
        WAIT_VERIFY(Toast::history().contains("操作失败"));
        QVERIFY(!Toast::history().contains("成功删除"));
        QVERIFY(isOpen());
        QCOMPARE(m_fixture->requests(path).size(), 2);
    }

private:
    std::unique_ptr<HomeScreenFixture> m_fixture;
};

ORBELUNE_TEST_MAIN(tst_WatchListChanges)
#include "tst_watchlistchanges.moc"
