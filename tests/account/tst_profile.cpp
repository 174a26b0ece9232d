/*
 * Drives the profile screens the way a user would and checks what the fixture's server was sent,
 * which toasts appeared and what the shared User and session hold afterwards. One fixture serves
 * the whole run: it is reset before each test and closed after it. Nearly every test signs in a
 * seeded account, opens a screen, selects rows or submits a form, and then waits on the event
 * loop, because replies arrive later than the tap that caused them. Account 20001 has its real
 * name verified and 20002 has not, so the choice of account decides which branch a screen takes.
 */
#include "CentreTesting.h"

#include "account/profile/ModifyPwdsViewController.h"
#include "account/profile/ModifyUserInfoViewController.h"
#include "account/profile/UserInfoViewController.h"
#include "account/profile/UserSignInputViewController.h"
#include "account/realname/MyRichCaseStyleThreeCell.h"
#include "core/api/AccountApi.h"
#include "core/api/AssetsApi.h"
#include "core/session/SessionArchiveReader.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/ActionSheet.h"
#include "platform/AnalyticsKit.h"
#include "platform/AppFolders.h"
#include "platform/ImagePicker.h"
#include "platform/UserDefaults.h"
#include "platform/WebView.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/Finger.h"
#include "tests/support/ReloadedWidgets.h"
#include "tests/support/Settle.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRandomGenerator>
#include <QTemporaryDir>

namespace {

// Lies under an editor on the navigation stack and counts the values handed back, so a test can
// tell that a finished editor reported to its opener once and not twice.
class OpenerScreen : public FullScreenViewController {
public:
    int passValueCalls = 0;
    void passValue(const QVariant &) override { ++passValueCalls; }
};

// A picture that JPEG cannot squeeze: random noise.
QImage noise(int side) {
    // Format_RGB32 stores a pixel in 32 bits, so a scan line can be written as quint32 values. The
    // OR with 0xff000000 fixes the top byte at 0xff, as the format expects, and leaves the other
    // 24 bits random.
    QImage image(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        auto *line = reinterpret_cast<quint32 *>(image.scanLine(y));
        for (int x = 0; x < side; ++x)
            line[x] = QRandomGenerator::global()->generate() | 0xff000000;
    }
    return image;
}

// Looks where initTestCase points TMPDIR, so an empty list means the screen removed its own upload
// file. The pattern has to follow the name the upload gives that file: if the two drift apart, the
// list is empty whatever was left.
QStringList leftUploads() {
    return QDir(QDir::tempPath()).entryList({QStringLiteral("headimg-*.jpg")}, QDir::Files);
}

} // namespace

// Qt Test runs the private slots in the order they are declared and finds initTestCase, init and
// cleanup by name. A slot ending in _data fills the table for the slot of the same name, which
// then runs once per row, with init and cleanup around each row.
class tst_Profile : public QObject {
    Q_OBJECT

    UserInfoViewController *openProfile() {
        // Signs in before the screen exists, then takes a filled fansCnt as the sign that the
        // refreshed user has arrived. Returns null if that never happens within the wait.
        m_fixture->signInSeeded(QStringLiteral("20001"));
        auto *profile = m_fixture->push(new UserInfoViewController);
        return waitUntil([] { return !User::shareInstance()->fansCnt.isEmpty(); }) ? profile : nullptr;
    }

    // Reads what the row shows, not what User holds. A row that has no cell yet, or a cell of
    // another type, gives an empty string, so the call can be repeated inside WAIT_COMPARE until
    // the table catches up.
    QString rowValue(UserInfoViewController *profile, int section, int row) {
        auto *cell = qobject_cast<MyRichCaseStyleThreeCell *>(profile->tableView()->cellForRow({section, row}));
        return cell ? cell->valueLabel()->text() : QString();
    }

    // Builds a stack of two screens, opener below and editor on top, so that an editor which
    // closes itself uncovers m_opener. The builder string picks the form, such as "nick", "pwd" or
    // "dpwd", and is set before the push so that it is there when the view loads.
    template <class T> T *openEditor(const QString &builder = {}) {
        auto *editor = new T;
        editor->setBuilder(builder);
        m_opener = new OpenerScreen;
        m_fixture->push(m_opener);
        editor->setPassDelegate(m_opener);
        m_fixture->push(editor);
        return editor;
    }

private Q_SLOTS:
    void initTestCase() {
        // The upload checks look for leftovers in a temp folder of the test's own: in the shared one, a run of this
        // test from another build on the machine may be uploading at the same time.
        QVERIFY(m_temp.isValid());
        // Set before the fixture is built, so that whatever the fixture and the screens later ask
        // of the temp path already gets this folder.
        qputenv("TMPDIR", QFile::encodeName(m_temp.path()));
        m_fixture = std::make_unique<CentreFixture>();
    }
    void init() {
        m_fixture->reset();
        // The log is a file that outlives a test. Removing it here means that a "signOff" found
        // later was written by the test that looks for it.
        QFile::remove(AnalyticsKit::shared()->logFilePath());
    }
    void cleanup() { m_fixture->close(); }

    void profileShowsTheRefreshedUser() {
        UserInfoViewController *profile = openProfile();
        QVERIFY(profile);
        QCOMPARE(m_fixture->requests(AccountApi::UserInfoPath).first().method, QStringLiteral("POST"));
        // Only the first row is waited for: the table may be redrawn a little after User is
        // filled. Once this row shows the new name the others are compared at once, as they come
        // from the same refresh.
        WAIT_COMPARE(rowValue(profile, 1, 0), QStringLiteral("澄岚投资者"));
        QCOMPARE(rowValue(profile, 1, 1), QStringLiteral("未设定"));
        QCOMPARE(rowValue(profile, 1, 2), QStringLiteral("13800138000"));
        QCOMPARE(rowValue(profile, 2, 0), QStringLiteral("已认证"));
        QCOMPARE(User::shareInstance()->person_sign, QStringLiteral("投资的第一原则：不要赔钱！"));
        renderToPng(m_fixture->window.get(), "profile");
    }

    void avatarReachesTheServerAsOneJpegFileAndTheFileIsRemoved() {
        UserInfoViewController *profile = openProfile();
        QTemporaryDir folder;
        // The picked picture is a PNG in a folder of its own, apart from the uploads. The upload
        // must still arrive under a .jpg name, which shows that the screen sends a file it made
        // itself and not the one picked.
        const QString picked = folder.filePath("picked.png");
        QVERIFY(noise(300).save(picked));
        // The file has to be in place before the sheet's button is clicked, since that click opens
        // the picker, which takes this file in place of a user's choice.
        ImagePicker::setNextFile(picked);
        profile->tableView()->selectRow({0, 0});
        QCOMPARE(ActionSheet::visibleSheets().size(), 1);
        ActionSheet::visibleSheets().first()->clickButtonAtIndex(1);
        // Checked right after the click, with no wait: from the moment a picture is picked the
        // screen holds back its own refresh.
        QVERIFY(!profile->shouldRequest());
        WAIT_COMPARE(m_fixture->requests(AccountApi::UploadImagePath).size(), 1);
        const DevServer::Request sent = m_fixture->requests(AccountApi::UploadImagePath).first();
        QCOMPARE(sent.method, QStringLiteral("POST"));
        QCOMPARE(sent.files.size(), 1);
        QCOMPARE(sent.files.first().field, QStringLiteral("file"));
        QVERIFY(sent.files.first().name.endsWith(".jpg"));
        QCOMPARE(sent.params.value("userId"), QStringLiteral("20001"));
        // The new address in User shows that the reply has been handled, and only then is the
        // folder checked. Looking earlier could find the file still in use by the upload.
        WAIT_COMPARE(User::shareInstance()->headimg, QStringLiteral("https://img.orbelune.example/avatar/20001.jpg"));
        QVERIFY(leftUploads().isEmpty());
    }

    void failedUploadAlsoRemovesTheFile() {
        UserInfoViewController *profile = openProfile();
        // The scripted failure has to be set before imageUpload is called. Its message comes back
        // as the toast, which also marks the moment when the reply has been dealt with and the
        // file should be gone.
        m_fixture->server->script(AccountApi::UploadImagePath,
                                  DevServer::Reply::failure("-1", QStringLiteral("图片太大")));
        profile->imageUpload(noise(64));
        WAIT_COMPARE(Toast::history(), QStringList{"图片太大"});
        QVERIFY(leftUploads().isEmpty());
    }

    // Covers both sides of the size limit. A 100 by 100 picture fits, so it must come out byte for
    // byte as a plain quality 100 JPEG. Noise of 900 by 900, or 810,000 random pixels, has to be
    // brought down to MaxAvatarBytes and still be a JPEG.
    void avatarJpegStaysWithinTheLimit() {
        const QImage small = noise(100);
        QByteArray full;
        QBuffer buffer(&full);
        buffer.open(QIODevice::WriteOnly);
        small.save(&buffer, "JPEG", 100);
        QCOMPARE(UserInfoViewController::avatarData(small), full);
        const QByteArray big = UserInfoViewController::avatarData(noise(900));
        QVERIFY(big.size() <= UserInfoViewController::MaxAvatarBytes);
        // A JPEG stream starts with the bytes FF D8, so this tells a real picture from data merely
        // cut off at the limit and from an empty result, which would pass the size check.
        QVERIFY(big.startsWith("\xff\xd8"));
    }

    void sexSheetSendsTheChoiceAndRefreshes() {
        UserInfoViewController *profile = openProfile();
        // Opening the profile has already asked for the user, so the count is taken here and the
        // later check asks for more than that, not for a fixed number.
        const qsizetype refreshes = m_fixture->requests(AccountApi::UserInfoPath).size();
        profile->tableView()->selectRow({1, 1});
        // Button 1 of the sheet travels as sex "2" and comes back as 女 in the row. The row is
        // compared only after the server has seen the change, so the text is the refreshed value.
        ActionSheet::visibleSheets().first()->clickButtonAtIndex(1);
        WAIT_COMPARE(m_fixture->requests(AccountApi::ChangeSexPath).size(), 1);
        QCOMPARE(m_fixture->requests(AccountApi::ChangeSexPath).first().params.value("sex"), QString("2"));
        WAIT_COMPARE(rowValue(profile, 1, 1), QStringLiteral("女"));
        QVERIFY(m_fixture->requests(AccountApi::UserInfoPath).size() > refreshes);
    }

    void riskRowWithoutRealNameAsksForItFirst() {
        // Signs in by hand because openProfile uses 20001, whose real name is verified; the
        // refusal needs an account without one.
        m_fixture->signInSeeded(QStringLiteral("20002"));
        auto *profile = m_fixture->push(new UserInfoViewController);
        QVERIFY(waitUntil([] { return !User::shareInstance()->fansCnt.isEmpty(); }));
        profile->tableView()->selectRow({2, 1});
        QCOMPARE(Toast::history(), QStringList{"请您先实名认证再进行测评"});
        // The toast alone is not enough: the row must also stop before it asks the server for a
        // risk level.
        QVERIFY(m_fixture->requests(AssetsApi::RiskLevelPath).isEmpty());
    }

    void signOutLeavesNothingOfTheUserBehind() {
        UserInfoViewController *profile = openProfile();
        // Leftovers of the session: a cached reply, a cached picture and a web engine's storage folder.
        auto *askFaq = ScreenRegistry::shared()->create("AskViewController");
        m_fixture->push(askFaq);
        // The sign-out check on the cache means something only if there was an entry to clear, so
        // the test waits for the reply to be stored before it leaves the screen.
        WAIT_VERIFY(!HttpClient::shared()->cachedAddresses().isEmpty());
        m_fixture->nav->popViewController(false);
        QFile picture(AppFolders::cacheFolder("images") + "/avatar");
        QVERIFY(picture.open(QIODevice::WriteOnly));
        picture.close();
        const QString webStorage =
            QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/QtWebEngine/Default/Local Storage";
        QVERIFY(QDir().mkpath(webStorage));
        Utils::saveFeedContent("草稿");

        // Selecting this row signs out. The checks that follow do not wait, so the session,
        // caches, draft and folders must all be cleared before selectRow returns; only the way
        // back to the home screen may take longer.
        profile->tableView()->selectRow({3, 0});
        QVERIFY(!MobileSession::shareInstance()->isLogin());
        QVERIFY(User::shareInstance()->userId.isEmpty() && User::shareInstance()->userAuthStr.isEmpty());
        // Synchronised first, so that the archive read next is the state after sign-out. The bytes
        // are searched for the user's id and nickname, which catches them wherever in the archive
        // they might sit.
        UserDefaults::standardUserDefaults()->synchronize();
        const QByteArray archive = Utils::getNSDataForKey(MobileSession::ArchiveKey);
        QVERIFY(!archive.contains("20001"));
        QVERIFY(!archive.contains(QStringLiteral("澄岚投资者").toUtf8()));
        QVERIFY(HttpClient::shared()->cachedAddresses().isEmpty());
        QVERIFY(!picture.exists());
        QVERIFY(!QDir(webStorage).exists());
        // Clearing the web storage must not start the web engine: the folder is expected to go
        // while the engine stays unstarted.
        QVERIFY(!WebView::isEngineStarted());
        QVERIFY(Utils::dynamicFeedContent().isEmpty());
        QFile log(AnalyticsKit::shared()->logFilePath());
        QVERIFY(log.open(QIODevice::ReadOnly));
        QVERIFY(log.readAll().contains("signOff"));
        WAIT_COMPARE(m_fixture->top(), static_cast<ViewController *>(m_fixture->home));
    }

    // The limit is eight characters. Eight pass, while nine are refused and cut to the first eight
    // in the field. Three blanks count as no name but stay as typed, and a name with blanks around
    // it is sent with them, untrimmed.
    void nicknameRules_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("toast");
        QTest::addColumn<QString>("left");
        QTest::addColumn<bool>("sent");
        QTest::newRow("8 sent") << "一二三四五六七八"
                                << "修改成功"
                                << "一二三四五六七八" << true;
        QTest::newRow("9 cut") << "一二三四五六七八九"
                               << "输入昵称不可超过8个字符"
                               << "一二三四五六七八" << false;
        QTest::newRow("blanks") << "   "
                                << "请输入昵称"
                                << "   " << false;
        QTest::newRow("padded sent") << " 岚 "
                                     << "修改成功"
                                     << " 岚 " << true;
    }

    void nicknameRules() {
        QFETCH(QString, typed);
        QFETCH(QString, toast);
        QFETCH(QString, left);
        QFETCH(bool, sent);
        m_fixture->signInSeeded(QStringLiteral("20002"));
        auto *editor = openEditor<ModifyUserInfoViewController>("nick");
        editor->nickNameTF()->setText(typed);
        editor->rightAction();
        // For a name that is sent, the toast follows the reply, so the request can be counted
        // straight afterwards. Comparing the whole history also proves that no second toast was
        // shown.
        WAIT_COMPARE(Toast::history(), QStringList{toast});
        QCOMPARE(m_fixture->requests(AccountApi::ChangeNickPath).size(), sent ? 1 : 0);
        // The column "left" is read only for refused names, as an accepted one closes the editor.
        if (!sent)
            QCOMPARE(editor->nickNameTF()->text(), left);
        if (sent) {
            QCOMPARE(m_fixture->requests(AccountApi::ChangeNickPath).first().params.value("nickname"), typed);
            WAIT_COMPARE(m_fixture->top(), static_cast<ViewController *>(m_opener));
            QCOMPARE(m_opener->passValueCalls, 1);
        }
    }

    // Tells apart the two taps on a name that is too long. The first ends the editing, cuts nine
    // characters to eight, shows one toast and sends nothing; the second sends the eight. Sending
    // on the first tap would submit a name the user has not seen in its cut form.
    void typedLongNicknameIsCutByTheFirstTapAndSentByTheSecond() {
        m_fixture->signInSeeded(QStringLiteral("20002"));
        auto *editor = openEditor<ModifyUserInfoViewController>("nick");
        // Focus moves, and editing ends, only in the active window.
        m_fixture->window->activateWindow();
        QVERIFY(windowActive(m_fixture->window.get()));
        QLineEdit *field = editor->nickNameTF();
        // The row shows the field the screen made before its rows were laid out.
        QVERIFY(field->isVisible());
        field->setFocus();
        field->clear();
        for (const QChar ch : QStringLiteral("一二三四五六七八九")) {
            // The characters have no key code of their own, so each event carries code 0 and the
            // character as its text, which is what the line edit inserts. This goes the way of
            // typing, unlike setText in the test above.
            QKeyEvent key(QEvent::KeyPress, 0, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(field, &key);
        }
        // The button's centre is turned into window coordinates once and used for both taps, which
        // therefore go through the window as a finger's would.
        const QPoint submit = editor->rightBtn()->mapTo(m_fixture->window.get(), editor->rightBtn()->rect().center());
        Finger::tap(m_fixture->window.get(), submit);
        WAIT_COMPARE(Toast::history(), QStringList{"输入昵称不可超过8个字符"});
        QCOMPARE(field->text(), QStringLiteral("一二三四五六七八"));
        renderToPng(m_fixture->window.get(), "nickname_cut");
        // Lets pending events run out before the check that nothing was sent; a request still on
        // its way would otherwise be missed.
        QVERIFY(settle());
        QVERIFY(m_fixture->requests(AccountApi::ChangeNickPath).isEmpty());
        Finger::tap(m_fixture->window.get(), submit);
        WAIT_COMPARE(m_fixture->requests(AccountApi::ChangeNickPath).size(), 1);
        QCOMPARE(m_fixture->requests(AccountApi::ChangeNickPath).first().params.value("nickname"),
                 QStringLiteral("一二三四五六七八"));
    }

    // A tap on "提交" can come before the table has laid out its rows, as on a screen still sliding in.
    void submitBeforeTheRowsAreLaidOutReadsTheFields_data() {
        QTest::addColumn<QString>("builder");
        QTest::addColumn<QString>("toast");
        QTest::newRow("nick") << "nick" << QString();
        QTest::newRow("pwd") << "pwd"
                             << "请输入新密码";
        QTest::newRow("dpwd") << "dpwd"
                              << "请输入6位数字";
    }

    void submitBeforeTheRowsAreLaidOutReadsTheFields() {
        QFETCH(QString, builder);
        QFETCH(QString, toast);
        m_fixture->signInSeeded(QStringLiteral("20002"));
        // Made on the stack and never pushed: loadViewIfNeeded builds the view, but no layout pass
        // gives the table its rows. The fields must exist by then all the same.
        ModifyUserInfoViewController editor;
        editor.setBuilder(builder);
        editor.loadViewIfNeeded();
        QLineEdit *first = builder == "nick" ? editor.nickNameTF() : editor.pwdTF();
        QVERIFY(first);
        // Only the first field is filled. For "pwd" the complaint must therefore move on to the
        // new password, which proves that the text set here was read.
        first->setText(builder == "nick" ? QStringLiteral("新昵称") : QStringLiteral("135790"));
        editor.rightAction();
        if (toast.isEmpty())
            WAIT_COMPARE(m_fixture->requests(AccountApi::ChangeNickPath).size(), 1);
        else
            QCOMPARE(Toast::history(), QStringList{toast});
    }

    // A reload while the screen lies under another recycles the rows and their fields with them; a tap on "提交"
    // before the rows are laid out again reads fields made anew, as they first were.
    void submitAfterTheRowsWentReadsFieldsMadeAgain_data() {
        QTest::addColumn<QString>("builder");
        QTest::addColumn<QString>("toast");
        QTest::newRow("nick") << "nick" << QString();
        QTest::newRow("pwd") << "pwd"
                             << "请输入旧密码";
        QTest::newRow("dpwd") << "dpwd"
                              << "请输入6位数字";
    }

    void submitAfterTheRowsWentReadsFieldsMadeAgain() {
        QFETCH(QString, builder);
        QFETCH(QString, toast);
        m_fixture->signInSeeded(QStringLiteral("20002"));
        User::shareInstance()->nick = QStringLiteral("青屿");
        ModifyUserInfoViewController editor;
        editor.setBuilder(builder);
        editor.loadViewIfNeeded();
        // Deleting the field stands in for the recycled row that takes it along. The screen has to
        // notice that the field is gone and make another, not use the old pointer.
        delete (builder == "nick" ? editor.nickNameTF() : editor.pwdTF());
        editor.rightAction();
        if (toast.isEmpty()) {
            // The name was never typed in this test: the field made anew is filled from User, so
            // the current nickname is what gets sent. The password fields come back empty, hence
            // the toasts about the first of them.
            WAIT_COMPARE(m_fixture->requests(AccountApi::ChangeNickPath).size(), 1);
            QCOMPARE(m_fixture->requests(AccountApi::ChangeNickPath).first().params.value("nickname"),
                     QStringLiteral("青屿"));
        } else {
            QCOMPARE(Toast::history(), QStringList{toast});
        }
    }

    void nicknameHintIsMadeOnce() {
        m_fixture->signInSeeded(QStringLiteral("20002"));
        auto *editor = openEditor<ModifyUserInfoViewController>("nick");
        // Reloading the table must reuse the hint, so the number of widgets may not grow with the
        // reloads.
        QCOMPARE(widgetsAddedByReloads(editor), 0);
    }

    // The values are the old password, the new one and its repeat, checked in that order. Six
    // digits are required of each: 13579 is one short, and 24680a has six characters but not six
    // digits. The two new entries are compared only when both are well formed, as with 246800 and
    // 246801.
    void tradePasswordRules_data() {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("toast");
        QTest::newRow("old five digits") << QStringList{"13579", "246800", "246800"} << "请输入6位数字";
        QTest::newRow("new not digits") << QStringList{"135790", "24680a", "24680a"} << "请输入6位数字";
        QTest::newRow("repeat short") << QStringList{"135790", "246800", "2468"} << "请确认6位数字";
        QTest::newRow("differ") << QStringList{"135790", "246800", "246801"} << "两次输入的密码不一致";
        QTest::newRow("sent") << QStringList{"135790", "246800", "246800"} << "修改成功";
    }

    void tradePasswordRules() {
        QFETCH(QStringList, typed);
        QFETCH(QString, toast);
        m_fixture->signInSeeded(QStringLiteral("20001"));
        auto *editor = openEditor<ModifyUserInfoViewController>("dpwd");
        editor->pwdTF()->setText(typed.at(0));
        editor->passwordTF()->setText(typed.at(1));
        editor->passwordRF()->setText(typed.at(2));
        editor->rightAction();
        WAIT_COMPARE(Toast::history(), QStringList{toast});
        const auto sent = m_fixture->requests(AccountApi::ChangeTradePwdPath);
        QCOMPARE(sent.size(), toast == "修改成功" ? 1 : 0);
        if (!sent.isEmpty())
            QCOMPARE(sent.first().method, QStringLiteral("POST"));
    }

    void loginPasswordGoesInAPostBodyAndAWrongOneStays() {
        m_fixture->signInSeeded(QStringLiteral("20002"));
        // The form has no field for the phone number; it is taken from User and must turn up as
        // user_mobile in the request.
        User::shareInstance()->phone = "13800138001";
        auto *editor = openEditor<ModifyUserInfoViewController>("pwd");
        QVERIFY(editor->pwdTF()->isVisible());
        QVERIFY(editor->passwordTF()->isVisible());
        editor->rightAction();
        QCOMPARE(Toast::history(), QStringList{"请输入旧密码"});
        editor->pwdTF()->setText("wrong1");
        // Only a new password the sign-in screen would accept is sent.
        editor->passwordTF()->setText("abc");
        editor->rightAction();
        QCOMPARE(Toast::history().last(), QStringLiteral("密码长度应为6-18个字符"));
        QVERIFY(m_fixture->requests(AccountApi::ChangePwdPath).isEmpty());
        editor->passwordTF()->setText("newpass1");
        // Two submits in a row with no event loop between them, like a double tap. Just one
        // request may reach the server, so the second has to be ignored while the first is
        // unanswered.
        editor->rightAction();
        editor->rightAction();
        WAIT_COMPARE(Toast::history().last(), QStringLiteral("原密码错误"));
        QCOMPARE(m_fixture->requests(AccountApi::ChangePwdPath).size(), 1);
        // A refused password leaves the editor open, so the same screen can be used for the next
        // attempt, which has the right old password and returns to the opener.
        QCOMPARE(m_fixture->top(), static_cast<ViewController *>(editor));
        editor->pwdTF()->setText("abc12345");
        editor->passwordTF()->setText("newpass9");
        editor->rightAction();
        WAIT_COMPARE(m_fixture->top(), static_cast<ViewController *>(m_opener));
        const DevServer::Request sent = m_fixture->requests(AccountApi::ChangePwdPath).last();
        QCOMPARE(sent.method, QStringLiteral("POST"));
        QCOMPARE(sent.params.value("new_pwd"), QStringLiteral("newpass9"));
        QCOMPARE(sent.params.value("user_mobile"), QStringLiteral("13800138001"));
    }

    // The server retires the credential of the old password: the session takes the one the reply hands over, saves it,
    // and its requests go on being the signed-in user's.
    void aNewPasswordKeepsTheSessionSignedIn() {
        // The account's own password, whatever a test before changed it to.
        m_fixture->server->startOver();
        m_fixture->signInSeeded(QStringLiteral("20002"));
        const QString before = User::shareInstance()->userAuthStr;
        auto *editor = openEditor<ModifyUserInfoViewController>("pwd");
        editor->pwdTF()->setText("abc12345");
        editor->passwordTF()->setText("newpass9");
        editor->rightAction();
        WAIT_COMPARE(m_fixture->top(), static_cast<ViewController *>(m_opener));
        const QString now = User::shareInstance()->userAuthStr;
        QVERIFY(!now.isEmpty());
        QVERIFY(now != before);
        // Asks the server directly with a given credential, past the app's own session, so that
        // the new and the old one can be compared: code 100 for the new, -1 for the old.
        const auto answered = [this](const QString &auth) {
            return WorldSession{*m_fixture->server, QStringLiteral("20002"), auth}
                .reply(QStringLiteral("POST"), AccountApi::UserInfoPath)
                .value("code")
                .toString();
        };
        QCOMPARE(answered(now), QStringLiteral("100"));
        QCOMPARE(answered(before), QStringLiteral("-1"));
        // Reads back the stored archive, not the object in memory. Were the old credential still
        // saved there, a restarted app would come up with one the server refuses.
        const std::optional<QVariantMap> saved =
            SessionArchiveReader::read(Utils::getNSDataForKey(MobileSession::ArchiveKey));
        QVERIFY(saved);
        QCOMPARE(saved->value("user").toMap().value("userAuthStr").toString(), now);
        QVERIFY(MobileSession::shareInstance()->isLogin());

        // The profile the session opens next is read with it.
        UserInfoViewController *profile = m_fixture->push(new UserInfoViewController);
        WAIT_COMPARE(rowValue(profile, 1, 2), QStringLiteral("13800138001"));
    }

    void mottoIsCutTo35AndAReturnSubmits() {
        m_fixture->signInSeeded(QStringLiteral("20002"));
        auto *editor = openEditor<UserSignInputViewController>();
        renderToPng(m_fixture->window.get(), "motto_editor");
        // Forty characters are set and 35 stay. Setting the text must not submit it, so the
        // request count is still zero here.
        editor->textView()->setPlainText(QString(40, QChar(u'稳')));
        QCOMPARE(editor->textView()->toPlainText().size(), 35);
        QVERIFY(m_fixture->requests(AccountApi::ChangeSignPath).isEmpty());
        // setPlainText leaves the cursor at the start, so it is moved behind the text before
        // Return is pressed. The value sent is the 35 characters alone, with no line break from
        // the key.
        editor->textView()->moveCursor(QTextCursor::End);
        QTest::keyClick(editor->textView(), Qt::Key_Return);
        WAIT_COMPARE(m_fixture->requests(AccountApi::ChangeSignPath).size(), 1);
        QCOMPARE(m_fixture->requests(AccountApi::ChangeSignPath).first().params.value("sign"),
                 QString(35, QChar(u'稳')));
        WAIT_COMPARE(m_fixture->top(), static_cast<ViewController *>(m_opener));
        QCOMPARE(m_opener->passValueCalls, 1);
        QVERIFY(Toast::history().isEmpty());
    }

    void tradePasswordChangeNeedsRealName() {
        m_fixture->signInSeeded(QStringLiteral("20002"));
        auto *menu = m_fixture->push(new ModifyPwdsViewController);
        renderToPng(m_fixture->window.get(), "password_menu");
        menu->tableView()->selectRow({0, 1});
        // Row 1, the trade password, is refused without a verified real name, while row 0, the
        // login password, opens for the same account.
        QCOMPARE(Toast::history(), QStringList{"请先实名认证再修改支付密码"});
        menu->tableView()->selectRow({0, 0});
        QCOMPARE(qobject_cast<FullScreenViewController *>(m_fixture->top())->builder(), QStringLiteral("pwd"));
        renderToPng(m_fixture->window.get(), "password_editor");
    }

private:
    // Declared before the fixture and so destroyed after it: the folder is deleted only when
    // nothing of the fixture can still use it.
    QTemporaryDir m_temp;
    std::unique_ptr<CentreFixture> m_fixture;
    // Not owned here: the screen is pushed on the fixture's stack, and each openEditor call sets
    // the pointer anew.
    OpenerScreen *m_opener = nullptr;
};

// The class with Q_OBJECT is defined in a .cpp file, so the moc output has to be included at the
// end, where the class is already known.
ORBELUNE_TEST_MAIN(tst_Profile)
#include "tst_profile.moc"
