/*
 * Checks that nothing a user leaves in local storage outlives the session. The main test's data
 * function fills the store, lists what it finds and makes two rows for each key, one per way of
 * ending a session; the test then refills the store, ends the session and compares what is left
 * with the owner StoreKeys names. A second test follows one draft through the post editor. Because
 * rows come from what was found, a key added by a writer used here is covered without a new row.
 */
#include "AccountTesting.h"

#include "account/login/LoginReply.h"
#include "account/profile/SignOut.h"
#include "community/editors/EditorTextView.h"
#include "community/editors/PublishHotPointViewController.h"
#include "core/toolbox/OrvexStatistician.h"
#include "core/toolbox/SqliteLibrary.h"
#include "core/toolbox/StoreKeys.h"
#include "core/toolbox/Utils.h"
#include "home/IntroduceViewController.h"
#include "home/search/SearchHistoryStore.h"
#include "platform/AppFolders.h"
#include "platform/HttpClient.h"
#include "platform/ImageLoader.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/Keystrokes.h"

#include <QDirIterator>
#include <QLineEdit>

namespace {

using Place = StoreKeys::Place;

// Has to differ from 20001, the user the tests sign in first, or signing in would not be a change
// of user.
const QString NextUserId = QStringLiteral("20002");

// Whether a folder entry holds anything: a file, or a folder with a file somewhere below.
bool holdsFiles(const QString &path) {
    const QFileInfo entry(path);
    // A missing path is no directory and does not exist, so it gives false. A folder holding only
    // empty folders also gives false: clearing may leave the folders standing. Hidden files do
    // count.
    if (!entry.isDir())
        return entry.exists();
    return QDirIterator(path, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories).hasNext();
}

QStringList settingNames() {
    // Pending writes are flushed first, so that the settings opened on the same file list them as
    // well.
    UserDefaults::standardUserDefaults()->synchronize();
    return QSettings(UserDefaults::standardUserDefaults()->fileName(), QSettings::IniFormat).allKeys();
}

// The local store's tables, by the model class each keeps.
QStringList tableClasses() {
    const SqliteLibrary &sqlite = SqliteLibrary::shared();
    const QString path = AppFolders::data() + QStringLiteral("/mySqliteDB.sqlite");
    sqlite3 *db = nullptr;
    QStringList classes;
    // The file is tested for first because SQLite's open would create a missing database, and with
    // it a new entry in the data folder being examined. finalize and close accept null, so they
    // also run when preparing or opening gave nothing.
    if (QFile::exists(path) && sqlite.open(path.toUtf8().constData(), &db) == SQLITE_OK) {
        sqlite3_stmt *tables = nullptr;
        if (sqlite.prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &tables, nullptr) ==
            SQLITE_OK) {
            while (sqlite.step(tables) == SQLITE_ROW)
                classes.append(
                    QString::fromUtf8(reinterpret_cast<const char *>(sqlite.column_text(tables, 0))).chopped(3));
        }
        sqlite.finalize(tables);
    }
    sqlite.close(db);
    return classes;
}

QString folderOf(Place place) {
    return place == Place::DataFolder ? AppFolders::data() : AppFolders::cache();
}

// A table is held by its rows, not by its existence: one that was emptied but not dropped counts
// as gone.
bool tableHoldsRows(const QString &className) {
    return !Utils::objectsInSqliteDBWihtType(className).isEmpty();
}

} // namespace

// Every key the store holds is the device's or the user's, and the user's are gone once the user signs out or someone
// else signs in: the store is filled by the app's own writers as a session fills it, then every key found in it
// (every setting, kept value, table and entry of the data and cache folders) is looked at in turn.
class tst_UserStore : public QObject {
    Q_OBJECT

    void fillTheStore() {
        // Sign-in comes first, so that the drafts, the search history and the gesture setting are
        // written while user 20001 is the current one.
        m_fixture->signInSeeded(QStringLiteral("20001"));
        MobileSession::shareInstance()->save();
        Utils::setBool(true, IntroduceViewController::EverShowKey);
        Utils::saveFeedContent(QStringLiteral("反馈草稿"));
        Utils::saveTitle(QStringLiteral("标题草稿"));
        Utils::saveContent(QStringLiteral("正文草稿"));
        Utils::setSoftVersion(QStringLiteral("1.3.0"));
        Utils::setComeLogin(QStringLiteral("YES"));
        Utils::setSystime(QStringLiteral("1797296400"));
        SearchHistoryStore::save(QStringLiteral("稳健增长"));
        QVERIFY(User::shareInstance()->setIstMindedSettingGesturePassword(true));
        OrvexStatistician::event(QStringLiteral("fill"), {});
        cacheAReply();
        cacheAPicture();
    }

    void cacheAReply() {
        const QUrl url(QStringLiteral("http://%1/fund/kept").arg(m_fixture->server->apiHost()));
        m_fixture->server->script("fund/kept", DevServer::Reply::json(R"({"code":"100"})"));
        QObject context;
        bool answered = false;
        HttpClient::shared()->get(
            url, &context, [](const QByteArray &, bool) { return HttpClient::Read(); },
            [&answered](const QVariant &, bool) { answered = true; }, [](const QString &) {});
        // Both conditions are awaited, since an answer alone does not show that the cache has the
        // entry. The callback writes to a local by reference, so the function stays here until it
        // has run.
        WAIT_VERIFY(answered && HttpClient::shared()->isCached(url));
    }

    void cacheAPicture() {
        const QUrl url(m_fixture->server->webBasePath() + QStringLiteral("/img/avatar3.png"));
        QObject context;
        QImage picture;
        ImageLoader::shared()->load(url, &context, {}, [&picture](const QImage &image) { picture = image; });
        WAIT_VERIFY(!picture.isNull());
    }

    // Whether the store holds the key now.
    static bool holds(Place place, const QString &name) {
        // Being held differs by place: a setting by its name whatever its value, a kept value by
        // being valid, a table by having rows, a folder entry by having a file in it.
        switch (place) {
        case Place::Setting:
            return settingNames().contains(name);
        case Place::Value:
            return Utils::keptValue(name).isValid();
        case Place::Table:
            return tableHoldsRows(name);
        case Place::DataFolder:
        case Place::CacheFolder:
            // The HTTP cache is emptied on the HTTP thread: its look-ups wait until what was asked before is done.
            HttpClient::shared()->cachedAddresses();
            return holdsFiles(folderOf(place) + QLatin1Char('/') + name);
        }
        return false;
    }

    void endTheSession(bool signingOut) {
        if (signingOut) {
            SignOut::run();
            return;
        }
        // The other ending skips sign-out: a login reply for a different user id is filled into
        // the shared user while 20001 is still there, and the old user's keys must go on that
        // alone.
        LoginReply::fillUser(User::shareInstance(),
                             {{"user_id", NextUserId}, {"userAuthStr", "next-auth"}, {"nickname", "乙用户"}},
                             LoginReply::Kind::Password);
    }

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<AccountScreenFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    void everyKeyIsSomebodysAndTheUsersGo_data() {
        QTest::addColumn<int>("place");
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("signingOut");
        // Qt Test calls a data function before init() runs for its rows, so the reset is done
        // here, and the store must be filled before its keys are listed.
        m_fixture->reset();
        fillTheStore();
        QList<std::pair<Place, QString>> keys;
        for (const QString &name : settingNames())
            keys.append({Place::Setting, name});
        for (const QString &name : Utils::keptValueNames())
            keys.append({Place::Value, name});
        for (const QString &name : tableClasses())
            keys.append({Place::Table, name});
        // Only top-level entries become keys; a folder is one key, judged later by the files below
        // it.
        for (Place place : {Place::DataFolder, Place::CacheFolder}) {
            for (const QString &name : QDir(folderOf(place)).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
                keys.append({place, name});
        }
        // Indexed by int(place), so the order must follow the Place enumeration; the texts serve
        // only to name the rows.
        static const QStringList places{"setting", "value", "table", "data folder", "cache folder"};
        for (const auto &[place, name] : std::as_const(keys)) {
            for (bool signingOut : {true, false}) {
                QTest::addRow("%s %s, %s", qPrintable(places.at(int(place))), qPrintable(name),
                              signingOut ? "signed out" : "someone else signed in")
                    << int(place) << name << signingOut;
            }
        }
    }

    void everyKeyIsSomebodysAndTheUsersGo() {
        QFETCH(int, place);
        QFETCH(QString, name);
        QFETCH(bool, signingOut);
        const auto where = Place(place);
        const std::optional<StoreKeys::Owner> owner = StoreKeys::ownerOf(where, name);
        // A key without an owner fails here, so whoever adds a stored key has to decide whether it
        // is the device's or the user's.
        QVERIFY2(owner, "nobody said whose the key is: StoreKeys must name its owner");
        fillTheStore();
        // Noted after refilling, because init() has reset the store and an entry listed earlier
        // may hold no files.
        const bool heldBefore = holds(where, name);
        endTheSession(signingOut);
        // A device key held before must still be held: true against true. A user key is expected
        // to be gone, false whatever heldBefore was. A device key that was not held, such as an
        // empty folder, is expected to stay so.
        QCOMPARE(holds(where, name), *owner == StoreKeys::Owner::Device && heldBefore);
    }

    // The user-visible end of it: the post editor a user left with a draft opens empty for whoever comes next.
    void nextUserFindsNoDraft_data() {
        QTest::addColumn<bool>("signingOut");
        QTest::newRow("after signing out") << true;
        QTest::newRow("when someone else signs in") << false;
    }

    void nextUserFindsNoDraft() {
        QFETCH(bool, signingOut);
        m_fixture->signInSeeded(QStringLiteral("20001"));
        auto *editor = new PublishHotPointViewController;
        m_fixture->nav->presentViewController(new NavigationController(editor), false);
        typeKeys(editor->titleTF(), QStringLiteral("乙的标题"));
        editor->contentTV()->setPlainText(QStringLiteral("乙还没发出的正文"));
        editor->leftbtn()->click();
        // Proves that leaving the editor did keep the draft; otherwise the empty fields below
        // would show nothing.
        QCOMPARE(Utils::dynamicTitle(), QStringLiteral("乙的标题"));

        endTheSession(signingOut);
        // Seeds the next user fully in both cases, after the ending under test has done its
        // clearing.
        m_fixture->signInSeeded(NextUserId);
        auto *next = new PublishHotPointViewController;
        m_fixture->nav->presentViewController(new NavigationController(next), false);
        // Waits until the second editor is the one presented, so the fields read next belong to a
        // page that has opened.
        WAIT_COMPARE(m_fixture->presented(), static_cast<ViewController *>(next));
        QVERIFY(next->titleTF()->text().isEmpty());
        QVERIFY(next->contentTV()->toPlainText().isEmpty());
        renderToPng(m_fixture->window.get(), "post-editor-next-user");
    }

private:
    std::unique_ptr<AccountScreenFixture> m_fixture;
};

ORBELUNE_TEST_MAIN(tst_UserStore)
#include "tst_userstore.moc"
