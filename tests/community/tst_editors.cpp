/*
 * Exercises the two community editors with Qt Test, from the bare text rules through the keyboard
 * toolbar to whole screens talking to a development server. A screen test presents its editor
 * through openCompose or openPublish, sends key events to it, clicks the right-hand button and
 * then reads the request the server recorded. Both helpers install a dismiss callback that appends
 * its status to the shared m_completions, so waiting for that list to equal {0} is how a test
 * knows a send has finished. One fixture serves the whole run; init resets it, activates its
 * window, signs in and empties the saved draft and the list, and cleanup closes it.
 */
#include "CommunityTesting.h"

#include "community/FundLinkText.h"
#include "community/editors/EditorTextView.h"
#include "community/editors/FundCriticleEditViewController.h"
#include "community/editors/PublishHotPointViewController.h"
#include "community/editors/PublishInfo.h"
#include "community/editors/Quillbar.h"
#include "home/search/FundSearchViewController.h"
#include "platform/ActionSheet.h"
#include "platform/Button.h"
#include "platform/ImagePicker.h"
#include "platform/Keyboard.h"
#include "platform/NavigationItem.h"
#include "platform/ScrollView.h"
#include "platform/Toast.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/SentRequests.h"

#include <QBuffer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTextBoundaryFinder>
#include <QTextDocument>

#include <algorithm>

namespace {

// In UTF-16 none of these is a single QChar: Smile and ExtensionB take two units, ThumbsUpTone and
// Flag four. ExtensionB is an ideograph, so a filter that dropped surrogate pairs wholesale would
// wrongly remove it.
const QString Smile = QString::fromUcs4(U"\U0001F600");
const QString ThumbsUpTone = QString::fromUcs4(U"\U0001F44D\U0001F3FD");
const QString Flag = QString::fromUcs4(U"\U0001F1E8\U0001F1F3");
const QString ExtensionB = QString::fromUcs4(U"\U00020BB7");

// Types text as a keyboard would, one character (or surrogate pair) per key.
void type(QWidget *widget, const QString &text) {
    // Grapheme boundaries also keep longer clusters in one event, such as a flag made of two code
    // points. Empty text has no next boundary, so nothing is sent.
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    qsizetype start = 0;
    while (finder.toNextBoundary() >= 0) {
        const QString piece = text.mid(start, finder.position() - start);
        start = finder.position();
        // The key code is 0, so the widget has only the event's text to go by. sendEvent delivers
        // synchronously, which lets the events live on the stack and means a key has been handled
        // before the next one is made.
        QKeyEvent press(QEvent::KeyPress, 0, Qt::NoModifier, piece);
        QApplication::sendEvent(widget, &press);
        QKeyEvent release(QEvent::KeyRelease, 0, Qt::NoModifier, piece);
        QApplication::sendEvent(widget, &release);
    }
}

// The name becomes the text between the dollar signs of the inserted token. Passing this straight
// to the editor skips the picker and its search request.
SearchFundInfo pickedFund(const QString &name, const QString &code) {
    SearchFundInfo fund;
    fund.fund_name = name;
    fund.code = code;
    fund.fund_money_type = QStringLiteral("0");
    fund.ta_name = QStringLiteral("澄岚基金");
    return fund;
}

} // namespace

// Qt Test runs the private slots in declaration order and takes a slot ending in _data as the row
// source of the slot it is named after. The helpers under plain private are not slots, so they are
// never run as tests.
class tst_Editors : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        // Built once for the run; what must be fresh for a test, or for a single data row, belongs
        // in init instead.
        m_fixture = std::make_unique<CommunityScreenFixture>();
        m_pictures.reset(new QTemporaryDir);
    }
    void init() {
        m_fixture->reset();
        // Inputs take the focus, and with it the keyboard, only in the active window.
        m_fixture->window->activateWindow();
        // When this check fails Qt Test skips the test function, so a window that never became
        // active shows up here and not as a puzzling focus failure later.
        QVERIFY(windowActive(m_fixture->window.get()));
        m_fixture->signIn();
        // A publishing screen opens with the saved title and content, so a draft left by one test
        // would show up in the text of the next.
        Utils::saveTitle(QString());
        Utils::saveContent(QString());
        // A leftover 0 would satisfy the next test's wait at once, before its own reply had
        // arrived.
        m_completions.clear();
    }
    void cleanup() { m_fixture->close(); }

    // The text rules shared by both editors.

    void emojiGoAndOtherCharactersStay_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("kept");
        QTest::newRow("single emoji") << QString("好" + Smile) << "好";
        QTest::newRow("modifier sequence") << QString("赞" + ThumbsUpTone + "!") << "赞!";
        QTest::newRow("flag") << QString(Flag + "中国") << "中国";
        // The digit is part of the keycap sequence 1, U+FE0F, U+20E3, so it goes with the rest and
        // only 号 remains. A plain digit is ordinary text.
        QTest::newRow("keycap") << QString::fromUcs4(U"1\uFE0F\u20E3号") << "号";
        QTest::newRow("extension B ideograph") << QString("吉" + ExtensionB) << QString("吉" + ExtensionB);
        // Two code points that form one grapheme, but no emoji: cluster length alone must not
        // decide what is removed.
        QTest::newRow("combining mark") << QString::fromUcs4(U"e\u0301te") << QString::fromUcs4(U"e\u0301te");
        // Unicode gives © the Emoji property although it normally shows as text, so that property
        // alone is not enough to remove a character.
        QTest::newRow("text symbols") << "★→©"
                                      << "★→©";
    }

    void emojiGoAndOtherCharactersStay() {
        QFETCH(QString, text);
        QFETCH(QString, kept);
        bool removed = false;
        QCOMPARE(FundLinkText::withoutEmoji(text, &removed), kept);
        // The flag must be true exactly when the text changed, so the rows that keep their text
        // also prove that it stays false.
        QCOMPARE(removed, kept != text);
    }

    void lengthCountsTheTextAfterTheChange_data() {
        QTest::addColumn<int>("current");
        QTest::addColumn<int>("replaced");
        QTest::addColumn<int>("inserted");
        QTest::addColumn<bool>("fits");
        // The size checked is current - replaced + inserted, and 5000 itself still fits: 4990 - 0
        // + 10 = 5000 passes, while 4995 - 0 + 10 = 5005 in the next row does not.
        QTest::newRow("paste up to the limit") << 4990 << 0 << 10 << true;
        QTest::newRow("one over") << 4995 << 0 << 10 << false;
        // Counting only the insertion would give 5005 and refuse this paste; with the selection
        // taken off it is 4995 - 10 + 10 = 4995.
        QTest::newRow("paste over a selection of its size") << 4995 << 10 << 10 << true;
        QTest::newRow("deleting at the limit") << 5000 << 1 << 0 << true;
    }

    void lengthCountsTheTextAfterTheChange() {
        QFETCH(int, current);
        QFETCH(int, replaced);
        QFETCH(int, inserted);
        QFETCH(bool, fits);
        QCOMPARE(FundLinkText::fitsLimit(current, replaced, inserted), fits);
    }

    void tokenBeforeACursor_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("length");
        // The dollars stand at 2 and 8, so a cursor at 9 is directly behind the closing one. The
        // token runs from 2 and is 7 long, both dollars included.
        QTest::newRow("inserted fund") << "买 $澄岚&成长$ 吧" << 9 << 2 << 7;
        // The cursor is directly behind a closing dollar here too, but 5 is not among the known
        // names, so the dollars are ordinary text.
        QTest::newRow("typed dollars, no such fund") << "价格 $5$" << 6 << -1 << 0;
        QTest::newRow("not after a dollar") << "$澄岚&成长$ 吧" << 10 << -1 << 0;
        // A lone dollar has no partner before it and so closes nothing.
        QTest::newRow("at the start") << "$" << 1 << -1 << 0;
    }

    void tokenBeforeACursor() {
        QFETCH(QString, text);
        QFETCH(int, position);
        QFETCH(int, start);
        QFETCH(int, length);
        const auto token = FundLinkText::tokenBefore(text, position, {"澄岚&成长"});
        // A start of -1 in a row stands for no token. The pair is compared only when there is one,
        // because an empty optional must not be dereferenced.
        QCOMPARE(token.has_value(), start >= 0);
        if (token)
            QCOMPARE(*token, std::make_pair(qsizetype(start), qsizetype(length)));
    }

    // The keyboard toolbar.

    void toolbarResizesOnlyItsOwnContainer() {
        QWidget screen;
        screen.resize(Window::Width, Window::Height);
        auto *sibling = new QWidget(&screen);
        sibling->setGeometry(0, 500, Window::Width, 100);
        auto *container = new QWidget(&screen);
        container->setGeometry(0, 0, Window::Width, 400);
        auto *field = new QLineEdit(container);
        field->setGeometry(10, 100, 200, 30);
        auto *hidden = new QLineEdit(container);
        hidden->setGeometry(10, 200, 200, 30);
        // The screen is never shown, so neither field is visible in Qt's sense. Only the explicit
        // hide() sets this one apart, and it must keep it out of the sorted inputs and without an
        // accessory view.
        hidden->hide();
        Quillbar bar({QStringLiteral("插入基金按钮")});
        // Setup reparents the container's children, so the fields have to exist, with their
        // geometry and hidden state, before this call.
        bar.setupQuillbarForView(container, Quillbar::ToolBar);
        // A plain view gets a scroll view at the back that takes its children.
        auto *scroll = qobject_cast<ScrollView *>(bar.currentRootView());
        QVERIFY(scroll);
        QCOMPARE(scroll->parentWidget(), container);
        QCOMPARE(field->parentWidget(), scroll);
        QCOMPARE(bar.sortedInputs(), QList<QWidget *>{field});
        QCOMPARE(Keyboard::shared()->inputAccessoryView(field), bar.toolBar());
        QVERIFY(!Keyboard::shared()->inputAccessoryView(hidden));

        // Only the inner scroll view gives way to the keyboard. The container keeps its 400, and
        // the sibling and the screen keep their geometry.
        bar.keyboardWillShow(216);
        // The first appearance counts a saved y of 0.
        QCOMPARE(scroll->height(), Window::Height - 216 - Quillbar::ToolBarHeight);
        QCOMPARE(container->geometry(), QRect(0, 0, Window::Width, 400));
        QCOMPARE(sibling->geometry(), QRect(0, 500, Window::Width, 100));
        QCOMPARE(screen.size(), QSize(Window::Width, Window::Height));
        bar.showQuillbar();
        // Hiding the keyboard has to undo both effects: the scroll view gets its 400 back and the
        // bar goes away.
        bar.keyboardWillHide();
        QCOMPARE(scroll->height(), 400);
        QVERIFY(bar.toolBar()->isHidden());

        // A container that is a scroll view already is used as it is.
        auto *table = new TableView(&screen);
        auto *cellField = new QLineEdit(table);
        cellField->setGeometry(0, 40, 100, 30);
        Quillbar tableBar({QStringLiteral("插入基金按钮")});
        tableBar.setupQuillbarForView(table, Quillbar::ToolBar);
        QCOMPARE(tableBar.currentRootView(), table);
        QCOMPARE(cellField->parentWidget(), table);
    }

    void containerSlidesToKeepTheFocusedInputInView_data() {
        QTest::addColumn<int>("containerY");
        QTest::addColumn<int>("inputY");
        QTest::addColumn<int>("movedTo");
        // The container comes down by 80, from -200 to -120. The same 80 from a start of 0 would
        // leave a gap above it, so the next row stays at 0.
        QTest::newRow("high input, container far up") << -200 << 30 << -120;
        QTest::newRow("high input, never below 0") << 0 << 30 << 0;
        // The limit is 647 - 256 - 80 = 311.
        QTest::newRow("low input slides up") << 0 << 411 << -120;
        QTest::newRow("input in view stays") << 0 << 200 << 0;
    }

    void containerSlidesToKeepTheFocusedInputInView() {
        QFETCH(int, containerY);
        QFETCH(int, inputY);
        QFETCH(int, movedTo);
        QWidget screen;
        screen.resize(Window::Width, Window::Height);
        auto *container = new ScrollView(&screen);
        container->setGeometry(0, containerY, Window::Width, 1000);
        auto *field = new QLineEdit(container);
        // inputY is measured on the screen, so the container's offset is taken off: 30 with a
        // container at -200 puts the field at 230 inside it.
        field->move(10, inputY - containerY);
        Quillbar bar({QStringLiteral("插入基金按钮")});
        // -1 is no button index, so the 0 checked at the end can only have come from the callback.
        int reported = -1;
        bar.setupQuillbarForView(container, Quillbar::ToolBar, [&reported](QObject *, int index) { reported = index; });
        screen.show();
        screen.activateWindow();
        // setFocus gives a widget the focus only in an active window, and it is the focus that
        // sets off the slide. Without this wait the container might not move at all.
        QVERIFY(windowActive(&screen));
        field->setFocus();
        QCOMPARE(container->y(), movedTo);
        // A tap on a button ends editing, puts the container back and reports the button.
        bar.didClickButtonDone(0);
        QVERIFY(!field->hasFocus());
        QCOMPARE(container->y(), containerY);
        QCOMPARE(reported, 0);
    }

    void validationCutsWhatDoesNotFit_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QString>("valid");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::newRow("digits refuse a letter") << int(Quillbar::Digits) << "12"
                                                << "a"
                                                << "12";
        QTest::newRow("trimmed drops a trailing space") << int(Quillbar::Trimmed) << "ab"
                                                        << " "
                                                        << "ab";
        // Ten digits plus 01 make twelve. The first new digit still fits and only the last is cut,
        // so the input is shortened and not refused as a whole.
        QTest::newRow("phone stops at 11") << int(Quillbar::Phone) << "1380013800"
                                           << "01"
                                           << "13800138000";
        QTest::newRow("account takes its characters") << int(Quillbar::Account) << "a_b"
                                                      << "@"
                                                      << "a_b@";
    }

    void validationCutsWhatDoesNotFit() {
        QFETCH(int, type);
        QFETCH(QString, valid);
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        Quillbar bar({QStringLiteral("插入基金按钮")});
        QLineEdit field;
        bar.setupValidationType(Quillbar::ValidationType(type), &field);
        field.setText(valid);
        // setText emits textChanged but not textEdited, so the rule has to hold for text set by
        // code as well as for typed text. The first call gives the field a valid value to start
        // from.
        field.setText(valid + typed);
        QCOMPARE(field.text(), shown);
    }

    // The compose screen against the development server.

    void questionCarriesAFundLinkAndCompletesOnItsReply() {
        // With auserId and no qid the question mode asks a new question; a qid in the hand-over
        // makes it an answer, as the mode tests below show.
        FundCriticleEditViewController *editor = openCompose("question", {{"auserId", "30001"}});
        QCOMPARE(editor->navigationItem()->title(), QString("提问"));
        QVERIFY(editor->hintLabel()->isVisible() || editor->textView()->hasFocus());
        QVERIFY(editor->myQuillbar()->sortedInputs().contains(editor->textView()));
        type(editor->textView(), "请问");

        // The toolbar's button opens the fund picker; the picked fund comes back as a token at the cursor.
        const QJsonObject hit{{"code", "960004"}, {"fund_name", "澄岚&成长 \"A\""}, {"fund_money_type", "0"}};
        // The reply is scripted before the search text is set, because that text starts the
        // request. The ampersand and the quotes in the name test the escaping on the way into the
        // link and back.
        m_fixture->server->script("search/Fund", DevServer::Reply::success(QJsonArray{hit}));
        QCOMPARE(editor->myQuillbar()->toolBar()->findChild<Button *>()->accessibleName(), QString("插入基金"));
        editor->myQuillbar()->toolBar()->findChild<Button *>()->click();
        auto *picker = qobject_cast<FundSearchViewController *>(editor->navigationController()->topViewController());
        QVERIFY(picker);
        picker->searchBar()->setText("澄岚");
        WAIT_COMPARE(picker->fundInfoArray().size(), 1);
        picker->tableView()->selectRow({1, 1});
        WAIT_COMPARE(editor->navigationController()->topViewController(), editor);
        // The inserted token is the name between dollars plus one space. The cursor must end up
        // behind that space so that the next keys continue the sentence.
        QCOMPARE(editor->textView()->toPlainText(), QString("请问$澄岚&成长 \"A\"$ "));
        QCOMPARE(editor->textView()->textCursor().position(), editor->textView()->toPlainText().size());
        QCOMPARE(editor->insertFunds().first().fCode, QString("960004"));
        // The content sent must end in 好吗&lt;b&gt;: typed markup is escaped so that it cannot mix
        // with the generated link, and the emoji is gone.
        type(editor->textView(), "好吗<b>" + Smile);
        // The keyboard is up with the toolbar on it, and the table stands above them.
        QVERIFY(Keyboard::shared()->isVisible());
        QCOMPARE(editor->myQuillbar()->toolBar()->parentWidget(), m_fixture->window.get());
        QVERIFY(editor->myQuillbar()->toolBar()->isVisible());
        QCOMPARE(editor->tableView()->height(), Window::Height - Keyboard::DefaultHeight - Quillbar::ToolBarHeight);
        renderToPng(m_fixture->window.get(), "compose_question");

        // The delay keeps the first request open while the second click is made. One recorded
        // request then shows that a disabled button sends nothing, and the completion comes with
        // the reply, not with the click.
        m_fixture->server->script("userqa/question", DevServer::Reply::delayed(200, R"({"code":"100","data":{}})"));
        editor->rightBtn()->click();
        QVERIFY(!editor->rightBtn()->isEnabled());
        editor->rightBtn()->click();
        WAIT_COMPARE(m_completions, QList<int>{0});
        const QList<DevServer::Request> sent = m_fixture->requests("userqa/question");
        QCOMPARE(sent.size(), 1);
        const DevServer::Request request = sent.first();
        QCOMPARE(request.method, QString("POST"));
        QCOMPARE(request.params.value("auserId"), QString("30001"));
        QCOMPARE(request.params.value("quserId"), User::shareInstance()->userId);
        QCOMPARE(request.params.value("userAuthStr"), User::shareInstance()->userAuthStr);
        const QString content = request.params.value("content");
        QVERIFY2(content.startsWith("请问<a href=\"/fundInfo/fundInfoPc?"), qPrintable(content));
        QVERIFY(content.contains("fCode=960004"));
        QVERIFY(content.endsWith("</a> 好吗&lt;b&gt;"));
        // The link reads back to the fund, name and all.
        QStringList links;
        QList<TextRange> ranges;
        // Parsing the sent content the way a reader would yields its link. If escaping had damaged
        // the name, the fund read back from that link would not match.
        Utils::attributedString(&links, &ranges, content, Qt::black, Fonts::system(15), 0);
        QCOMPARE(FundLinkText::fundForLink(links.value(0))->fundName, QString("澄岚&成长 \"A\""));
        QVERIFY(!m_fixture->presented());
    }

    void modesSendTheirOwnFields_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QVariantMap>("handOver");
        QTest::addColumn<QString>("path");
        QTest::addColumn<QStringList>("keys");
        // The path follows from the mode and the hand-over together: question with a qid goes to
        // userqa/answer, without one to userqa/question.
        QTest::newRow("comment") << "dynameic" << QVariantMap{{"userId", "30001"}, {"feedId", "50000"}}
                                 << "feed/comment" << QStringList{"content", "feedId", "userAuthStr", "userId"};
        QTest::newRow("answer") << "question" << QVariantMap{{"auserId", "20001"}, {"qid", "80000"}} << "userqa/answer"
                                << QStringList{"content", "qid", "userAuthStr", "userId"};
        QTest::newRow("fund comment") << "fund" << QVariantMap{{"objId", "77"}, {"pid", "5"}} << "comment/add"
                                      << QStringList{"content", "objId", "pid", "type", "userAuthStr", "userId"};
    }

    void modesSendTheirOwnFields() {
        QFETCH(QString, mode);
        QFETCH(QVariantMap, handOver);
        QFETCH(QString, path);
        QFETCH(QStringList, keys);
        m_fixture->server->script(path, DevServer::Reply::success(QJsonObject{}));
        FundCriticleEditViewController *editor = openCompose(mode, handOver);
        type(editor->textView(), "说得好");
        editor->rightBtn()->click();
        WAIT_COMPARE(m_completions, QList<int>{0});
        const DevServer::Request request = m_fixture->requests(path).first();
        // The whole key list is compared in order, so a field too many fails just like a missing
        // one. The rows list their keys alphabetically.
        QCOMPARE(ownFields(request).keys(), keys);
        QCOMPARE(request.method, QString("POST"));
    }

    void modesShowTheirTitleAndHint_data() {
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QVariantMap>("handOver");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("hint");
        QTest::newRow("question") << "question" << QVariantMap{{"auserId", "20001"}} << "提问"
                                  << "在此输入你要发布的内容";
        QTest::newRow("answer") << "question" << QVariantMap{{"auserId", "20001"}, {"qid", "80000"}} << "提问"
                                << "在此输入你要发布的内容";
        QTest::newRow("comment") << "dynameic" << QVariantMap{{"feedId", "50000"}} << "发表评论"
                                 << "在此输入你要发布的内容";
        QTest::newRow("fund comment") << "fund" << QVariantMap{{"objId", "77"}} << "发表评论"
                                      << "在此输入你要发布的内容";
    }

    void modesShowTheirTitleAndHint() {
        QFETCH(QString, mode);
        QFETCH(QVariantMap, handOver);
        QFETCH(QString, title);
        QFETCH(QString, hint);
        FundCriticleEditViewController *editor = openCompose(mode, handOver);
        QCOMPARE(editor->navigationItem()->title(), title);
        QCOMPARE(editor->hintLabel()->text(), hint);
        // The hint stands in the empty text view.
        type(editor->textView(), "问");
        QVERIFY(!editor->hintLabel()->isVisible());
        // Deleting the only character empties the view again, and the hint has to come back and
        // not just vanish once.
        QTest::keyClick(editor->textView(), Qt::Key_Backspace);
        QVERIFY(editor->hintLabel()->isVisible());
        // The hint lies on the text view's white, not on a band of the table's grey.
        QLabel *hintLabel = editor->hintLabel();
        // The sample is taken near the label's top right corner, because a pixel on the letters
        // themselves would not be white. It is mapped to window coordinates since the whole window
        // is grabbed.
        const QPoint blank = hintLabel->mapTo(m_fixture->window.get(), QPoint(hintLabel->width() - 2, 1));
        QCOMPARE(m_fixture->window->grab().toImage().pixelColor(blank), QColor(Qt::white));
        // Spaces in the row name become underscores, so the fund comment row is saved as
        // compose_hint_fund_comment.
        renderToPng(m_fixture->window.get(), "compose_hint_" + QString(QTest::currentDataTag()).replace(' ', '_'));
    }

    void emojiAreTakenOutWithAWord() {
        m_fixture->server->script("feed/comment", DevServer::Reply::success(QJsonObject{}));
        FundCriticleEditViewController *editor = openCompose("dynameic", {{"feedId", "50000"}});
        type(editor->textView(), "好" + Smile + "看");
        editor->rightBtn()->click();
        // Checked right after the click, without a wait: the notice has to appear as the text is
        // sent, not when the reply comes.
        QCOMPARE(Toast::history(), QStringList{FundCriticleEditViewController::EmojiRemovedMessage});
        renderToPng(m_fixture->window.get(), "compose_emoji_removed");
        WAIT_COMPARE(m_completions, QList<int>{0});
        QCOMPARE(m_fixture->requests("feed/comment").first().params.value("content"), QString("好看"));
    }

    void emptyOrFailedSendLeavesTheScreenEditing() {
        FundCriticleEditViewController *editor = openCompose("dynameic", {{"feedId", "50000"}});
        // Nothing is left once both emoji are gone, so the send stops at the empty-text message.
        // That message must be the only toast, with no notice about removed emoji beside it.
        type(editor->textView(), Smile + Smile);
        editor->rightBtn()->click();
        QCOMPARE(Toast::history(), QStringList{"请输入发表的内容"});
        QVERIFY(m_fixture->requests("feed/comment").isEmpty());

        m_fixture->server->script("feed/comment", DevServer::Reply::failure("-3", "动态已删除"));
        type(editor->textView(), "看好");
        editor->rightBtn()->click();
        // The toast carries the server's own message and marks the reply as handled. Only after
        // that do the checks on the button, the text and the empty completion list mean anything.
        WAIT_VERIFY(Toast::history().contains("动态已删除"));
        QVERIFY(editor->rightBtn()->isEnabled());
        // The text survives the failure so that it can be sent again. The emoji of the first
        // attempt are no longer in front of it.
        QCOMPARE(editor->textView()->toPlainText(), QString("看好"));
        QVERIFY(m_completions.isEmpty());

        // Cancel discards without a word and calls nothing.
        editor->leftbtn()->click();
        QVERIFY(!m_fixture->presented());
        QVERIFY(m_completions.isEmpty());
    }

    void backspaceAfterAnInsertedFundRemovesTheWholeToken() {
        FundCriticleEditViewController *editor = openCompose("dynameic", {{"feedId", "50000"}});
        type(editor->textView(), "看");
        editor->insertFundInfoToTextView(pickedFund("远帆科技", "000004"));
        // A token of a name the list does not know stays character by character.
        type(editor->textView(), "和$5$");
        // The cursor is behind the closing dollar of $5$, yet 5 is no inserted fund, so just that
        // dollar goes. It is typed again afterwards to restore the text.
        QTest::keyClick(editor->textView(), Qt::Key_Backspace);
        QCOMPARE(editor->textView()->toPlainText(), QString("看$远帆科技$ 和$5"));
        type(editor->textView(), "$");
        QTextCursor cursor = editor->textView()->textCursor();
        // 看 is at 0 and the token covers 1 to 6, so 7 is directly behind its closing dollar.
        // Backspace takes those six characters, leaves the space after them and puts the cursor at
        // 1.
        cursor.setPosition(7);
        editor->textView()->setTextCursor(cursor);
        QTest::keyClick(editor->textView(), Qt::Key_Backspace);
        QCOMPARE(editor->textView()->toPlainText(), QString("看 和$5$"));
        QCOMPARE(editor->textView()->textCursor().position(), 1);
    }

    // The publishing screen against the development server.

    void postWithPicturesSendsItsPartsInTextOrder() {
        PublishHotPointViewController *screen = openPublish();
        screen->titleTF()->setText(QString("标题").repeated(18));
        // 标题 repeated 18 times is 36 characters and the field keeps 30, which is why the title
        // sent later is 15 repeats.
        QCOMPARE(screen->titleTF()->text().size(), 30);
        screen->contentTV()->setFocus();
        // The typed text looks just like the marker of the first picture. It must reach the server
        // escaped, or the two could not be told apart.
        type(screen->contentTV(), "定投<image0>");
        screen->insertImage(picture(800, 600, Qt::red));
        screen->insertImage(picture(600, 400, Qt::blue));
        QCOMPARE(screen->imagePaths().size(), 2);
        for (const QString &path : screen->imagePaths())
            QVERIFY(path.endsWith(".jpg"));
        screen->insertFundInfoToTextView({"澄岚&成长", "0", "000001"});
        QTest::keyClick(screen->contentTV(), Qt::Key_End, Qt::ControlModifier);
        renderToPng(m_fixture->window.get(), "publish_pictures");

        // A deleted token keeps the pictures around it.
        QTest::keyClick(screen->contentTV(), Qt::Key_Backspace);
        // The first Backspace takes the space behind the token. The second then stands behind the
        // closing dollar and removes the whole token, which must not take the pictures before it
        // along.
        QTest::keyClick(screen->contentTV(), Qt::Key_Backspace);
        QCOMPARE(PublishInfo::publishInfo(*screen->contentTV()->document()).imagePathArray.size(), 2);
        screen->insertFundInfoToTextView({"澄岚&成长", "0", "000001"});

        // The paths are copied before sending, since the files are expected to be deleted once the
        // post has gone through.
        const QStringList files = screen->imagePaths();
        screen->rightBtn()->click();
        QVERIFY(!screen->rightBtn()->isEnabled());
        WAIT_COMPARE(m_completions, QList<int>{0});
        const DevServer::Request request = m_fixture->requests("feed/publish").first();
        QCOMPARE(request.method, QString("POST"));
        // The type goes with the pictures: the post without any in
        // fundHandedOverLeadsTheTextAndItsCodes has no such field.
        QCOMPARE(request.params.value("type"), QString("16"));
        QCOMPARE(request.params.value("keyForFile"), QString("file[]"));
        // The fund was inserted twice but stands in the text once, so its code must be listed
        // once. A list that only grew on insertion would fail here.
        QCOMPARE(request.params.value("fundCodes"), QString("000001"));
        QCOMPARE(request.params.value("title"), QString("标题").repeated(15));
        const QString content = request.params.value("content");
        // The typed "<image0>" is text; the pictures are the markers.
        QVERIFY2(content.startsWith("定投&lt;image0&gt;<image0><image1><a href="), qPrintable(content));
        QCOMPARE(request.files.size(), 2);
        QCOMPARE(request.files.at(0).field, QString("file[]"));
        // The files go out in the order of their markers: <image0> belongs to the first one and
        // <image1> to the second.
        QCOMPARE(request.files.at(0).name, QFileInfo(files.at(0)).fileName());
        QCOMPARE(request.files.at(1).name, QFileInfo(files.at(1)).fileName());
        QVERIFY(Toast::history().contains("发布成功"));
        for (const QString &path : files)
            QVERIFY(!QFile::exists(path));
        QCOMPARE(Utils::dynamicContent(), QString(""));
    }

    void fundHandedOverLeadsTheTextAndItsCodes() {
        PublishHotPointViewController *screen =
            openPublish({{"insertFundInfo", QVariant::fromValue(InsertFundInfo{"青屿稳健", "0", "000002"})}});
        QCOMPARE(screen->contentTV()->toPlainText(), QString("$青屿稳健$ "));
        screen->insertFundInfoToTextView({"远帆科技", "0", "000004"});
        screen->rightBtn()->click();
        WAIT_COMPARE(m_completions, QList<int>{0});
        const DevServer::Request request = m_fixture->requests("feed/publish").first();
        // The codes follow the order of the tokens in the text: the fund handed over first, the
        // one inserted later second.
        QCOMPARE(request.params.value("fundCodes"), QString("000002,000004"));
        QVERIFY(!request.params.contains("type"));
        QVERIFY(request.files.isEmpty());
    }

    // A tap on 插入基金 opens the picker with the focus on its search field: the next keys search.
    void insertingAFundLandsOnTheSearchField() {
        PublishHotPointViewController *screen = openPublish();
        // A text edit receives its mouse events on the viewport, so the click has to go there and
        // not to the edit itself.
        QTest::mouseClick(screen->contentTV()->viewport(), Qt::LeftButton);
        type(screen->contentTV(), "看好");
        const QList<Button *> buttons = m_fixture->window->findChildren<Button *>();
        // The search covers the whole window, so the name alone may match a button that is not on
        // show. Only a visible one can be tapped.
        const auto insert = std::find_if(buttons.cbegin(), buttons.cend(), [](const Button *button) {
            return button->accessibleName() == QStringLiteral("插入基金") && button->isVisible();
        });
        QVERIFY(insert != buttons.cend());
        QTest::mouseClick(*insert, Qt::LeftButton);
        auto *picker = qobject_cast<FundSearchViewController *>(screen->navigationController()->topViewController());
        QVERIFY(picker);
        WAIT_COMPARE(QApplication::focusWidget(), picker->searchBar());
        // The keys go to whichever widget holds the focus, not to the picker's field by name. That
        // is what proves the focus landed there.
        QTest::keyClicks(QApplication::focusWidget(), "960");
        // No reply is scripted in this test, so the 8 depends on the funds the development server
        // itself finds for 960.
        WAIT_COMPARE(picker->fundInfoArray().size(), 8);
    }

    void sixthPictureIsRefusedAndLeavingKeepsTextOnly() {
        PublishHotPointViewController *screen = openPublish();
        screen->titleTF()->setText("草稿");
        type(screen->contentTV(), "先写");
        for (int i = 0; i < 5; ++i)
            screen->insertImage(picture(40, 40, Qt::green));
        // With five pictures in place this action must stop at the toast, before the action sheet
        // opens. With fewer it opens the sheet, as
        // picturesComeFromTheLibraryAndTheCameraIsNotThere shows.
        screen->btnAction(1);
        QCOMPARE(Toast::history().last(), QString("最多添加五张"));
        QVERIFY(ActionSheet::visibleSheets().isEmpty());
        // Taken while the screen still exists; leaving is expected to delete these files.
        const QStringList files = screen->imagePaths();
        screen->leftbtn()->click();
        QVERIFY(!m_fixture->presented());
        for (const QString &path : files)
            QVERIFY(!QFile::exists(path));
        QCOMPARE(Utils::dynamicTitle(), QString("草稿"));
        // The draft holds the words alone. Markers for the five pictures would point to files that
        // are gone by the time it is opened again.
        QCOMPARE(Utils::dynamicContent(), QString("先写"));

        PublishHotPointViewController *again = openPublish();
        QCOMPARE(again->titleTF()->text(), QString("草稿"));
        QCOMPARE(again->contentTV()->toPlainText(), QString("先写"));
        QVERIFY(!again->hintLabel()->isVisible());
    }

    void screenGoesWhileItsTextHasTheFocus() {
        PublishHotPointViewController *screen = openPublish();
        type(screen->contentTV(), "写到一半");
        // The test means something only if the text view really holds the focus when the screen is
        // destroyed, so that is established first.
        WAIT_VERIFY(screen->contentTV()->hasFocus());
        QVERIFY(Keyboard::shared()->isVisible());
        // The focus and the keyboard go while the screen is being destroyed; nothing may reach it then.
        QPointer<QWidget> navigation = screen->navigationController();
        // This takes the screen down from the outside, without its own leave button. The screen
        // pointer must not be used after this line.
        delete navigation;
        QVERIFY(!Keyboard::shared()->isVisible());
        QVERIFY(!m_fixture->presented());
    }

    void picturesComeFromTheLibraryAndTheCameraIsNotThere() {
        PublishHotPointViewController *screen = openPublish();
        screen->btnAction(1);
        QCOMPARE(ActionSheet::visibleSheets().size(), 1);
        QCOMPARE(ActionSheet::visibleSheets().first()->buttonTitles(), (QStringList{"拍照", "从相册中选取", "取消"}));
        // The indices follow the titles checked above: 0 is the camera, which must add no picture,
        // and 1 is the library.
        ActionSheet::visibleSheets().first()->clickButtonAtIndex(0);
        QVERIFY(screen->imagePaths().isEmpty());

        const QString file = m_pictures->filePath("album.png");
        picture(1200, 900, Qt::darkCyan).save(file);
        // The file is set before the library button is clicked, because the picker answers with it
        // instead of asking a user.
        ImagePicker::setNextFile(file);
        screen->btnAction(1);
        ActionSheet::visibleSheets().first()->clickButtonAtIndex(1);
        WAIT_COMPARE(screen->imagePaths().size(), 1);
        QFile stored(screen->imagePaths().first());
        QVERIFY(stored.open(QIODevice::ReadOnly));
        const QByteArray data = stored.readAll();
        QVERIFY(data.size() <= PublishHotPointViewController::PictureBytes);
        // FF D8 is how a JPEG starts. The album file was a PNG, so the picture was converted on
        // the way in and not just copied.
        QVERIFY(data.startsWith("\xFF\xD8"));
    }

    void overLongTextIsRefusedWithAToast() {
        PublishHotPointViewController *screen = openPublish();
        screen->contentTV()->setPlainText(QString(4995, u'字'));
        QTextCursor cursor = screen->contentTV()->textCursor();
        // setPlainText leaves the cursor at the start, so it is moved to the end, where a user
        // would go on typing.
        cursor.movePosition(QTextCursor::End);
        screen->contentTV()->setTextCursor(cursor);
        type(screen->contentTV(), "12345");
        // 4995 plus five typed characters is exactly 5000, which is still allowed and leaves 0 on
        // the counter. The sixth would make 5001 and is refused, leaving the text as it was.
        QCOMPARE(screen->contentTV()->toPlainText().size(), 5000);
        QCOMPARE(screen->limitNumLB()->text(), QString("0"));
        type(screen->contentTV(), "6");
        QCOMPARE(screen->contentTV()->toPlainText().size(), 5000);
        QCOMPARE(Toast::history().last(), QString("超过字数限制"));
    }

private:
    // The mode, the hand-over and the callback are set before the editor is presented, so they are
    // in place when the screen appears. The callback captures this test object and records the
    // status in m_completions.
    FundCriticleEditViewController *openCompose(const QString &mode, const QVariantMap &handOver) {
        auto *editor = new FundCriticleEditViewController;
        editor->setBuilder(mode);
        editor->setPassDic(handOver);
        editor->setDismissProcess([this](int status) { m_completions.append(status); });
        m_fixture->opener->presentViewController(new NavigationController(editor), false);
        return editor;
    }

    // The publishing counterpart of openCompose. It takes no mode, and without a hand-over it
    // opens with the saved draft.
    PublishHotPointViewController *openPublish(const QVariantMap &handOver = {}) {
        auto *screen = new PublishHotPointViewController;
        screen->setPassDic(handOver);
        screen->setDismissProcess([this](int status) { m_completions.append(status); });
        m_fixture->opener->presentViewController(new NavigationController(screen), false);
        return screen;
    }

    static QImage picture(int width, int height, Qt::GlobalColor colour) {
        QImage image(width, height, QImage::Format_RGB32);
        // A QImage made from a size and a format starts with undefined pixels, so it has to be
        // filled before use.
        image.fill(colour);
        return image;
    }

    std::unique_ptr<CommunityScreenFixture> m_fixture;
    std::unique_ptr<QTemporaryDir> m_pictures;
    // Holds the statuses of finished screens in order: a successful send adds a 0, while a
    // cancelled or failed one adds nothing. Comparing the whole list also catches a callback that
    // fires twice.
    QList<int> m_completions;
};

// Creates the application object before the test object, which the widgets need. Because the
// Q_OBJECT class is defined in this source file, the generated moc code has to be included after
// it.
QTEST_MAIN(tst_Editors)
#include "tst_editors.moc"
