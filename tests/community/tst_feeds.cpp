/*
 * Tests the community feed from the JSON of one post up to whole screens. The early tests are
 * pure: post() builds an object, read() turns it into a model, and the row layout or link text
 * made from it is compared. The later ones push a screen, wait for its asynchronous loads, act on
 * it and then check items, cells and the requests the server recorded. One fixture is shared
 * through m_fixture and is reset and signed in before a test, so scripted replies and request
 * counts belong to that test. A reply has to be scripted before the push or call that triggers its
 * request.
 */
#include "CommunityTesting.h"

#include "community/FundLinkText.h"
#include "community/editors/EditorTextView.h"
#include "community/editors/PublishHotPointViewController.h"
#include "community/feeds/FeedRowLayout.h"
#include "community/feeds/FeedTextLabel.h"
#include "community/feeds/HotPointViewController.h"
#include "community/feeds/Index3TableViewCell1_x.h"
#include "community/models/FeedItemReader.h"
#include "community/models/FundIntelegent.h"
#include "community/userpage/AttentionUserViewController.h"
#include "core/web/PageBridge.h"
#include "core/web/WebAddress.h"
#include "core/web/WebViewController.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"
#include "platform/ViewController.h"
#include "platform/WebView.h"
#include "platform/Window.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/Finger.h"
#include "tests/support/Keystrokes.h"
#include "tests/support/PageTap.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/SeenText.h"
#include "tests/support/SentRequests.h"
#include "tests/support/Settle.h"
#include "tests/support/WorldSession.h"

#include <QAccessible>
#include <QJsonArray>
#include <QLabel>
#include <QTimeZone>

#include <functional>

namespace {

// The page-to-app schemes must be known to the engine before the application object exists.
const bool schemesRegistered = (PageBridge::registerSchemes(), true);

// Takes the same cleaning path for a hand-made object as the content tests expect of a real one,
// with no network or screen involved.
DynameicModel read(const QJsonObject &object) {
    return FeedItemReader::readCleaned(object);
}

// Builds a plain post whose fields a test can replace. Extras are inserted last and
// QJsonObject::insert overwrites an existing key, so post("1", {{"fid", "99999"}}) has the fid
// 99999.
QJsonObject post(const QString &fid, const QJsonObject &extra = {}) {
    // Counts and flags are strings by default; a test that wants a JSON number, a null or a
    // further key passes it as an extra. The praise count of 9 is relied on by the praise test's
    // arithmetic.
    QJsonObject object{{"fid", fid},        {"user_id", "30001"}, {"nickname", "青屿慢投"}, {"create_time", "0"},
                       {"praise_cnt", "9"}, {"is_praise", "0"},   {"comment_cnt", "0"},     {"content", "长期持有"}};
    for (auto it = extra.begin(); it != extra.end(); ++it)
        object.insert(it.key(), it.value());
    return object;
}

// A picture whose left half is red and right half blue.
QImage halves() {
    // At 400 pixels wide the colours meet at x = 200, while showsHalves samples x = 100 and x =
    // 300. Both samples lie 100 pixels from the edge, so blur from scaling or JPEG compression
    // there does not reach them.
    QImage image(400, 300, QImage::Format_RGB32);
    image.fill(Qt::red);
    for (int x = 200; x < 400; ++x) {
        for (int y = 0; y < 300; ++y)
            image.setPixel(x, y, qRgb(0, 0, 255));
    }
    return image;
}

// Whether the colours at a quarter and three quarters across, halfway down, are red and blue; a JPEG's colours are
// near, not exact.
bool showsHalves(const QImage &shown) {
    // Each channel may be off by at most 39. A pixel of (230, 20, 15) passes as red, with
    // differences of 25, 20 and 15, while blue against red fails on two channels.
    const auto near = [](QRgb pixel, QRgb wanted) {
        return qAbs(qRed(pixel) - qRed(wanted)) < 40 && qAbs(qGreen(pixel) - qGreen(wanted)) < 40 &&
               qAbs(qBlue(pixel) - qBlue(wanted)) < 40;
    };
    // A null image has height 0, so this line is harmless for it; the isNull() test must still
    // come before the pixel() calls, which need coordinates inside the image.
    const int y = shown.height() / 2;
    return !shown.isNull() && near(shown.pixel(shown.width() / 4, y), qRgb(255, 0, 0)) &&
           near(shown.pixel(shown.width() * 3 / 4, y), qRgb(0, 0, 255));
}

// A feed row's picture as it shows, once its own has loaded.
bool rowShowsHalves(Index3TableViewCell1_x *row) {
    // Accepts a null row so that it can be polled while the table has no cell there yet.
    // Visibility is checked separately because grab() also renders a hidden widget, and the text
    // is checked so that a row showing both picture and marker fails.
    return row && row->thumbView()->isVisible() && showsHalves(row->thumbView()->grab().toImage()) &&
           !row->contentLabel()->plainText().contains(QLatin1String("<image"));
}

} // namespace

// Qt Test runs the private slots in the order declared. A slot ending in _data fills the table for
// the slot of the same name, which then runs once per row, with init() and cleanup() around each
// row.
class tst_Feeds : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        QVERIFY(schemesRegistered);
        // Built once for the entire run; init() brings it back to a known state rather than making
        // a new one.
        m_fixture = std::make_unique<CommunityScreenFixture>();
        m_fixture->passThroughProxy();
    }
    // A test that needs a signed-out start has to undo this sign-in itself before it makes its
    // screen, as signedOutAsksForSignInOnce does.
    void init() {
        m_fixture->reset();
        m_fixture->signIn();
    }
    void cleanup() { m_fixture->close(); }

    // The item model.

    void contentIsCleaned_data() {
        QTest::addColumn<QString>("content");
        QTest::addColumn<QString>("cleaned");
        QTest::newRow("runs of breaks") << "a\n\n\nb\r\nc"
                                        << "a\nb\nc";
        // Only breaks are dropped at the ends. Trimming all white space would turn this content
        // into "a" and fail the row.
        QTest::newRow("breaks at the ends, spaces kept") << "\n\n a \n"
                                                         << " a ";
        // U+FFFC is the character Qt's rich text uses in place of an inline object such as a
        // picture, so text taken from an editor can contain it. The markers in the next row have
        // one and two digits, so the number's length must not matter.
        QTest::newRow("object replacement removed") << QString("买入%1持有").arg(QChar(0xfffc)) << "买入持有";
        // The row shows the pictures as its picture.
        QTest::newRow("picture markers removed") << "看图<image0>再看<image12>"
                                                 << "看图再看";
    }

    void contentIsCleaned() {
        QFETCH(QString, content);
        QFETCH(QString, cleaned);
        QCOMPARE(read(post("1", {{"content", content}})).content, cleaned);
    }

    void mappingKeepsUnsetApartFromNullAndNumbers() {
        const DynameicModel item = read(post("1", {{"praise_cnt", 12}, {"title", QJsonValue::Null}}));
        QCOMPARE(item.praise_cnt, QString("12"));
        // Both halves are needed, since a null QString is also empty. A JSON null gives an empty
        // string that is not null, whereas the absent index_img_min below stays a null string,
        // which lets later code tell the two apart.
        QVERIFY(!item.title.isNull() && item.title.isEmpty());
        QVERIFY(item.index_img_min.isNull());
        QVERIFY(!item.hasOld());
        QCOMPARE(item.iconWidth, 0.0f);
    }

    void picturesKeepTheirSchemeAndRelaysNestTwoLevels() {
        const QJsonObject inner = post("3", {{"content", "\n\n底层观点\n"}});
        const QJsonObject outer = post("2", {{"content", "\n\n转发\n"}, {"old", inner}});
        const DynameicModel item =
            read(post("1", {{"old", outer},
                            {"index_img_min", "https://img.example/https/a_min.png"},
                            {"order_info", QJsonObject{{"fund_code", "000001"}, {"amount_type", "1"}}}}));
        // The address has "https" a second time inside its path, so a rewrite that replaced that
        // text anywhere in the string would show up here.
        QCOMPARE(item.index_img_min, QString("https://img.example/https/a_min.png"));
        // The order travels inside a QVariant. value() gives a default-made object when the stored
        // type does not match, so comparing a field is what proves that the right type was stored.
        QCOMPARE(item.order_info.value<DynameicOrder>().fund_code, QString("000001"));
        // The chain is post 1 quoting post 2 quoting post 3. Each quoted() call goes one level
        // down, so the second call below reaches post 3.
        const DynameicModel old = item.quoted();
        QCOMPARE(old.content, QString("转发"));
        // Only the first quoted level is cleaned.
        QCOMPARE(old.quoted().content, QString("\n\n底层观点\n"));
    }

    // The row presenter.

    void countsAndTime_data() {
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("shown");
        // What a screen reader hears after the action.
        QTest::addColumn<QString>("heard");
        QTest::newRow("zero") << "0"
                              << "评论"
                              << "0";
        QTest::newRow("unset") << QString() << "评论"
                               << "0";
        QTest::newRow("99") << "99"
                            << "99"
                            << "99";
        QTest::newRow("100") << "100"
                             << "99+"
                             << "99+";
    }

    void countsAndTime() {
        QFETCH(QString, count);
        QFETCH(QString, shown);
        QFETCH(QString, heard);
        QCOMPARE(FeedRowLayout::countText(count, "评论"), shown);
        // Layout names use the same cap as the visible text but speak a zero: a count of 100 is
        // shown as "99+" and heard as "评论 99+", while an unset count shows just the word and is
        // heard as "评论 0".
        const FeedRowLayout row =
            FeedRowLayout::make(read(post("1", {{"comment_cnt", count}, {"praise_cnt", count}})), 375, true);
        QCOMPARE(row.commentName, "评论 " + heard);
        QCOMPARE(row.praiseName, "点赞 " + heard);
        // 13 May 2026 19:05 in Shanghai: a 24-hour clock.
        const QDateTime posted(QDate(2026, 5, 13), QTime(19, 5), QTimeZone(8 * 3600));
        // The moment is built with a fixed offset of eight hours, so its epoch value is the same
        // on any machine. Formatting it in UTC would give 11:05, not 19:05.
        QCOMPARE(FeedRowLayout::timeText(QString::number(posted.toSecsSinceEpoch())), QString("05-13 19:05"));
    }

    // A nickname's direction controls cannot turn the title after it around: "青屿:看好960004" reads so.
    void quotedNicknameCannotTurnTheTitleAround() {
        // U+202E is the right-to-left override. Left open at the end of the nickname, it would
        // reach into the title joined after it. The string comparison covers the characters, and
        // readsInOrder covers their drawn order from the colon on, which equal strings alone
        // cannot prove.
        const QJsonObject quoted = post("2", {{"nickname", "青屿\u202E"}, {"title", "看好960004"}});
        const QString title = FeedRowLayout::make(read(post("1", {{"old", quoted}})), 375, true).quoteTitle;
        QCOMPARE(seenText(title), QString("青屿:看好960004"));
        QVERIFY(readsInOrder(title, title.indexOf(u':'), title.size(), Fonts::boldSystem(14)));
    }

    void rowLayoutSwitchesElements() {
        // Content of nothing but spaces and a break counts as no content. The absent parts must
        // add no margins either, which is why the height is exactly the sum of head, footer and
        // gap.
        const FeedRowLayout bare = FeedRowLayout::make(read(post("1", {{"content", " \n "}})), 375, true);
        QVERIFY(bare.contentRect.isNull() && bare.titleRect.isNull() && bare.pictureRect.isNull() && !bare.hasQuote);
        QCOMPARE(bare.height, FeedRowLayout::HeadHeight + FeedRowLayout::FooterHeight + FeedRowLayout::GapHeight);

        const QJsonObject untitled = post("2", {{"content", "先看看"}});
        const QJsonObject titled = post("3", {{"content", "先看看"}, {"title", "心得"}});
        // With the last argument true, the quoted nickname goes before the quote's title, or
        // before its content when there is no title. With false the untitled quote shows its
        // content alone. When a title carries the nickname, the content does not repeat it.
        const FeedRowLayout timeline = FeedRowLayout::make(read(post("1", {{"old", untitled}})), 375, true);
        QCOMPARE(seenText(timeline.quoteContent.text.text()), QString("青屿慢投:先看看"));
        QVERIFY(timeline.quoteTitle.isEmpty());
        const FeedRowLayout ofFund = FeedRowLayout::make(read(post("1", {{"old", untitled}})), 375, false);
        QCOMPARE(ofFund.quoteContent.text.text(), QString("先看看"));
        const FeedRowLayout withTitle = FeedRowLayout::make(read(post("1", {{"old", titled}})), 375, true);
        QCOMPARE(seenText(withTitle.quoteTitle), QString("青屿慢投:心得"));
        QCOMPARE(withTitle.quoteContent.text.text(), QString("先看看"));

        // Until the icon size is known both sides are 0 and the layout reserves a square of 100 by
        // 100. Once the size is set, 200 by 150 is used as it is, so the row's geometry depends on
        // these two fields as well as on the post.
        DynameicModel pictured = read(post("4", {{"index_img_min", "http://127.0.0.1/x_min.png"}}));
        QCOMPARE(FeedRowLayout::make(pictured, 375, true).pictureRect.size(), QSizeF(100, 100));
        pictured.iconWidth = 200;
        pictured.iconHeight = 150;
        QCOMPARE(FeedRowLayout::make(pictured, 375, true).pictureRect.size(), QSizeF(200, 150));

        // Five characters repeated 80 times make 400, far more than fits. The upper bound checks
        // the cap; the lower one checks that the text was cut to several lines and not dropped or
        // squeezed into one.
        const QString longText = QString("长期持有，").repeated(80);
        const FeedRowLayout cut = FeedRowLayout::make(read(post("5", {{"content", longText}})), 375, true);
        QVERIFY(cut.contentRect.height() <= FeedTextLabel::MaxHeight && cut.contentRect.height() > 40);
    }

    // Fund links.

    void fundLinksReadBackExactly_data() {
        // These names contain characters with a meaning in query strings or markup: an ampersand
        // splits parameters, quotes and angle brackets end attributes and tags, and a plus can
        // decode to a space. A missing or doubled escape changes at least one of them.
        QTest::addColumn<QString>("name");
        QTest::newRow("ampersand") << "澄岚成长&价值混合";
        QTest::newRow("markup and quotes") << "<b>\"远帆\"</b>=1;x=2";
        QTest::newRow("percent and plus") << "禾丰 100%+债券";
    }

    void fundLinksReadBackExactly() {
        QFETCH(QString, name);
        const InsertFundInfo fund{name, "1", "000001"};
        // The round trip goes from token to link markup to displayed text with its address, and
        // back to a fund. The italic tag is typed by the user and must be escaped by content(), or
        // feedText would treat it as markup.
        const QString content = FundLinkText::content("看好 " + FundLinkText::token(name) + " <i>href</i>", {fund});
        QStringList links;
        QList<TextRange> ranges;
        const AttributedString text = FeedTextLabel::feedText(content, &links, &ranges);
        // The user's own markup stays text; the fund becomes the one link.
        QCOMPARE(text.text(), "看好 $" + name + "$ <i>href</i>");
        QCOMPARE(links.size(), 1);
        // Ranges index the displayed text, not the markup. For the ampersand row the link starts
        // at 3, after "看好 ", and is 11 long: nine characters of name and two dollar signs.
        QCOMPARE(text.text().mid(ranges.first().location, ranges.first().length), "$" + name + "$");
        const auto opened = FundLinkText::fundForLink(links.first());
        // The result is an optional, and reading through an empty one is undefined. QVERIFY
        // returns from the test on failure, so it has to come before the dereferences.
        QVERIFY(opened);
        QCOMPARE(opened->fundName, name);
        QCOMPARE(opened->fundCode, QString("000001"));
        QCOMPARE(opened->fund_money_type, QString("1"));
    }

    // A screen reader reads a post's whole text and each link in it as a link it can open; by keyboard Tab goes
    // from link to link and on past the last, and Return opens the one it is on.
    void aPostReadsItsTextAndOpensItsLinksByKeyboard() {
        Window window;
        auto *screen = new ViewController;
        window.setRootViewController(screen);
        // Qt's default Tab order follows the order in which widgets are created. Button, label and
        // second button are therefore made in this order, so that Tab enters the label from one
        // side and leaves it on the other.
        auto *before = new Button(QStringLiteral("评论"), screen);
        before->setGeometry(10, 10, 80, 30);
        auto *label = new FeedTextLabel(screen);
        label->setGeometry(10, 60, 355, 80);
        auto *after = new Button(QStringLiteral("赞"), screen);
        after->setGeometry(10, 160, 80, 30);
        const QString fund = QStringLiteral("http://127.0.0.1/fundInfo/fundInfoPc?code=000001");
        const QString user = QStringLiteral("http://127.0.0.1/user?id=30001");
        QStringList links;
        QList<TextRange> ranges;
        const AttributedString text = FeedTextLabel::feedText(
            QStringLiteral("持有 <a href=\"%1\">$澄岚成长&amp;价值混合$</a> 一年了，问 <a href=\"%2\">@青屿慢投</a>")
                .arg(fund, user),
            &links, &ranges);
        label->setText(text, links, ranges);
        window.makeKeyAndVisible();
        // QApplication::focusWidget() reports focus in the active window only, so the focus checks
        // below mean nothing until the window is active.
        QVERIFY(windowActive(&window));

        const QString whole = QStringLiteral("持有 $澄岚成长&价值混合$ 一年了，问 @青屿慢投");
        QAccessibleInterface *read = QAccessible::queryAccessibleInterface(label);
        QCOMPARE(read->role(), QAccessible::StaticText);
        QCOMPARE(read->text(QAccessible::Value), whole);
        QCOMPARE(read->textInterface()->text(0, read->textInterface()->characterCount()), whole);
        QCOMPARE(read->childCount(), 2);
        const QStringList names{QStringLiteral("$澄岚成长&价值混合$"), QStringLiteral("@青屿慢投")};
        for (int i = 0; i < 2; ++i) {
            QAccessibleInterface *link = read->child(i);
            QCOMPARE(link->role(), QAccessible::Link);
            QCOMPARE(link->text(QAccessible::Name), names.at(i));
            QCOMPARE(link->hyperlinkInterface()->anchorTarget(), i == 0 ? fund : user);
            // Link positions must index the same text the label reports as its value, with the end
            // exclusive. The first link runs from 3 to 14, and the slice of length 11 is its name.
            QCOMPARE(whole.mid(link->hyperlinkInterface()->startIndex(),
                               link->hyperlinkInterface()->endIndex() - link->hyperlinkInterface()->startIndex()),
                     names.at(i));
        }

        QSignalSpy tapped(label, &FeedTextLabel::linkTapped);
        before->setFocus(Qt::TabFocusReason);
        // Tab enters the label at link 0, and the next Tab moves to link 1 without leaving the
        // widget. Only a Tab on the last link passes focus on, and Backtab from the following
        // button returns to the last link, not the first.
        QTest::keyClick(before, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), label);
        QCOMPARE(label->currentLink(), 0);
        QVERIFY(read->child(0)->state().focused);
        QTest::keyClick(label, Qt::Key_Tab);
        QCOMPARE(label->currentLink(), 1);
        renderToPng(&window, "feed-text-keyboard-on-second-link");
        QTest::keyClick(label, Qt::Key_Return);
        QCOMPARE(tapped.size(), 1);
        QCOMPARE(tapped.first().first().toString(), user);
        QTest::keyClick(label, Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), after);
        QTest::keyClick(after, Qt::Key_Backtab);
        QCOMPARE(label->currentLink(), 1);
        // Link 1 is the current one here, so a press on child 0 that opened the current link would
        // report the user's address. The action has to open the link of its own child.
        read->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(tapped.last().first().toString(), fund);
    }

    void onlyFundPageLinksOpenAFund_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("opens");
        QTest::newRow("fund page") << "http://127.0.0.1:8081/fundInfo/fundInfoPc?code=000001&fund_name=X" << true;
        QTest::newRow("empty code") << "http://127.0.0.1:8081/fundInfo/fundInfoPc?code=&fund_name=X" << false;
        QTest::newRow("other path") << "http://127.0.0.1:8081/user/logout?code=000001" << false;
        // The address contains the fund page's path and a code, but only as text behind another
        // scheme. Searching the string for the path would accept it.
        QTest::newRow("script") << "javascript:alert(1)//fundInfo/fundInfoPc?code=1" << false;
    }

    void onlyFundPageLinksOpenAFund() {
        QFETCH(QString, address);
        QFETCH(bool, opens);
        QCOMPARE(FundLinkText::fundForLink(address).has_value(), opens);
    }

    // The timeline against the development server.

    void timelineLoadsPagesWithTheViewersCredentials() {
        auto *screen = new HotPointViewController;
        m_fixture->push(screen);
        WAIT_COMPARE(screen->dataArray().size(), 10);
        QVERIFY(screen->rightBtn()->isVisible());
        const DevServer::Request request = m_fixture->requests("feed/selfFeed").first();
        QCOMPARE(request.params.value("userId"), User::shareInstance()->userId);
        QCOMPARE(request.params.value("page"), QString("1"));
        QCOMPARE(request.params.value("pageSize"), QString("10"));
        // An item has a section to itself, so the cell of item n is addressed as {n, 0} on this
        // screen.
        QCOMPARE(screen->myTableView()->numberOfSections(), 10);
        // A freshly read item has a width of 0, as the mapping test shows, so 100 means that the
        // size was filled in afterwards. That need not have happened when the ten items arrive,
        // hence the wait.
        WAIT_VERIFY(screen->item(1).iconWidth == 100.0f);
        renderToPng(m_fixture->window.get(), "timeline");

        // A picture post and a relay of a relay further down.
        screen->myTableView()->scrollToRow({3, 0}, false);
        WAIT_VERIFY(screen->myTableView()->cellForRow({3, 0}));
        auto *relay = qobject_cast<Index3TableViewCell1_x *>(screen->myTableView()->cellForRow({3, 0}));
        QVERIFY(relay->backView()->isVisible());
        // isHidden() asks about the widget's own state. Using !isVisible() would also be true when
        // merely a parent was hidden, and would prove less.
        QVERIFY(relay->oldThumbImage()->isHidden());
        renderToPng(m_fixture->window.get(), "timeline_relay");
    }

    // A post written with a picture shows that picture, never its marker, in the stream, on its author's page and on
    // its own page.
    void aPostsPictureShowsWhereverThePostShows() {
        auto *stream = new HotPointViewController;
        m_fixture->push(stream);
        WAIT_COMPARE(stream->dataArray().size(), 10);
        stream->rightBtn()->click();
        auto *editor = qobject_cast<PublishHotPointViewController *>(m_fixture->presented());
        QVERIFY(editor);
        typeKeys(editor->contentTV(), "看图");
        editor->insertImage(halves());
        editor->rightBtn()->click();
        WAIT_VERIFY(!m_fixture->presented());
        WAIT_VERIFY(stream->item(0).content == "看图");
        // Taken only after item 0 has the new text. Before that, item 0 is still the previous
        // first post and its fid would lead the rest of the test to the wrong page.
        const QString fid = stream->item(0).fid;
        WAIT_VERIFY(rowShowsHalves(qobject_cast<Index3TableViewCell1_x *>(stream->myTableView()->cellForRow({0, 0}))));
        renderToPng(m_fixture->window.get(), "timeline_picture");

        FundIntelegent own;
        own.user_id = User::shareInstance()->userId;
        auto *page = new AttentionUserViewController;
        page->setPassValue(QVariant::fromValue(own));
        m_fixture->push(page);
        WAIT_VERIFY(!page->segment(UserPageSegment::Feeds).items.isEmpty());
        // On the user's page the first post is at section 1, not 0. Its list is waited for first,
        // and the cell is looked up afresh on each poll, since it may not exist at once.
        WAIT_VERIFY(rowShowsHalves(qobject_cast<Index3TableViewCell1_x *>(page->myTableView()->cellForRow({1, 0}))));

        auto *web = new WebViewController;
        web->setPassDic({{"WEB_USEAGE", "hotPoint"}, {"dynameicModel", QVariantMap{{"fid", fid}}}});
        web->setReqUrlStr(WebAddress::feedPage(fid));
        m_fixture->push(web);
        // The picture drawn on a canvas, as the page shows it: red and blue at a quarter and three quarters across.
        const QString drawn = QStringLiteral(
            "(function(){var i=document.querySelector('.text img.inline');"
            "if(!i||!i.complete||!i.naturalWidth||document.body.innerText.indexOf('<image')>=0)return null;"
            "var c=document.createElement('canvas');c.width=i.naturalWidth;c.height=i.naturalHeight;"
            "var g=c.getContext('2d');g.drawImage(i,0,0);var l=g.getImageData(c.width/4,c.height/2,1,1).data,"
            "r=g.getImageData(c.width*3/4,c.height/2,1,1).data;return [l[0],l[1],l[2],r[0],r[1],r[2]];})()");
        QVariantList colours;
        // The script gives null while the picture is loading or a marker is still in the page's
        // text. That becomes an empty list, so the wait goes on until all six channel values
        // arrive, three for each sampled point.
        WAIT_VERIFY((colours = PageTap::evaluated(web->webView(), drawn).toList()).size() == 6);
        QImage shown(2, 1, QImage::Format_RGB32);
        shown.setPixel(0, 0, qRgb(colours[0].toInt(), colours[1].toInt(), colours[2].toInt()));
        shown.setPixel(1, 0, qRgb(colours[3].toInt(), colours[4].toInt(), colours[5].toInt()));
        // Scaled to four pixels wide, the image is sampled at x = 1 and x = 3, which come from the
        // left and the right source pixel, so the same colour check serves the web page too.
        QVERIFY(showsHalves(shown.scaled(4, 1)));
    }

    // Scrolled to its third page, the stream keeps the post the user was at in view after a change: a comment
    // written on the post's page, or a follow made on another user's page whose newer posts come in above it. The
    // change loads the pages on show once, and coming back from a page loads nothing.
    void theStreamKeepsItsPlaceAfterAChange_data() {
        QTest::addColumn<bool>("comment");
        QTest::newRow("a comment on the post's page") << true;
        QTest::newRow("a follow on another user's page") << false;
    }

    void theStreamKeepsItsPlaceAfterAChange() {
        QFETCH(bool, comment);
        const WorldSession me = WorldSession::signIn(*m_fixture->server);
        // Twenty-five posts do not fill three pages of ten, so the stream reaches 30 only with at
        // least five posts the server already has. Row 22 then lies well inside the third page.
        for (int i = 1; i <= 25; ++i)
            QCOMPARE(me.post("feed/publish", {{"content", QString("第%1条").arg(i)}}), QString("100 发布成功"));
        // These are published last but by a user not yet followed, so they stay out of the stream
        // at first. In the follow case they enter at the top, above everything already loaded.
        const WorldSession other = WorldSession::signIn(*m_fixture->server, "13800138001");
        for (int i = 1; i <= 3; ++i)
            QCOMPARE(other.post("feed/publish", {{"content", QString("新来的第%1条").arg(i)}}),
                     QString("100 发布成功"));

        auto *stream = new HotPointViewController;
        m_fixture->push(stream);
        WAIT_COMPARE(stream->dataArray().size(), 10);
        // Each page is waited for before the next is requested, so the pages come in order and the
        // current page ends at 3.
        for (const int shown : {20, 30}) {
            stream->loadMore();
            WAIT_COMPARE(stream->dataArray().size(), shown);
        }
        QCOMPARE(stream->currentPage(), 3);
        TableView *table = stream->myTableView();
        table->scrollToRow({22, 0}, false);
        QVERIFY(settle());
        // The post is remembered by fid because its index may change: the follow case moves it
        // from 22 to 25.
        const QString fid = stream->item(22).fid;
        // A post counts as in view when its top is inside the viewport and its head fits above the
        // lower edge. One pixel of slack absorbs rounding, so at an offset of 5000 a top of 4999
        // still passes. A post no longer in the list has index -1 and gives false.
        const auto inView = [&] {
            const int index = stream->indexOfItem(fid);
            const QRectF row = index < 0 ? QRectF() : table->rectForRow({index, 0});
            return !row.isNull() && row.top() >= table->contentOffsetY() - 1 &&
                   row.top() < table->contentOffsetY() + table->height() - FeedRowLayout::HeadHeight;
        };
        QVERIFY(inView());
        // Requests made while paging are forgotten here, so the counts below cover only what the
        // change and the return cause.
        m_fixture->server->clearRequests();

        if (comment) {
            renderToPng(m_fixture->window.get(), "timeline_page3_before_comment");
            stream->didSelectRow(table, {22, 0});
            auto *page = qobject_cast<WebViewController *>(m_fixture->top());
            QVERIFY(page);
            // On a loaded machine the engine's first load can outlast the page's time-out: it is made again.
            const auto shown = [page] {
                return !page->webView()->isLoading() &&
                       PageTap::evaluated(page->webView(), "document.getElementById('comment') !== null").toBool();
            };
            // Stops as soon as the comment element exists. There are at most three waits, and a
            // wait that runs out starts the page again.
            for (int attempt = 0; attempt < 3 && !waitUntil(shown); ++attempt)
                page->webView()->reload();
            QVERIFY(PageTap::tap(page->webView(), "comment"));
            WAIT_VERIFY(m_fixture->presented());
            auto *editor = qobject_cast<FullScreenViewController *>(m_fixture->presented());
            typeKeys(editor->findChild<QTextEdit *>(), "说得好");
            editor->rightBtn()->click();
            WAIT_VERIFY(!m_fixture->presented() && settle());
        } else {
            FundIntelegent them;
            them.user_id = other.userId;
            auto *page = new AttentionUserViewController;
            page->setPassValue(QVariant::fromValue(them));
            m_fixture->push(page);
            WAIT_VERIFY(page->rightActionBtn()->isVisible() && settle());
            page->rightActionBtn()->click();
            WAIT_COMPARE(m_fixture->requests("relate/follow").size(), 1);
            QVERIFY(settle());
        }
        m_fixture->nav->popToViewController(stream, false);
        WAIT_VERIFY(m_fixture->requests("feed/selfFeed").size() == 1 && settle());
        const DevServer::Request reload = m_fixture->requests("feed/selfFeed").first();
        QCOMPARE(reload.params.value("page"), QString("1"));
        // The three pages on show come back in one request: page 1 with a size of 3 × 10 = 30.
        // Reloading with the usual size of 10 would drop row 22 from the list and lose the user's
        // place.
        QCOMPARE(reload.params.value("pageSize"), QString("30"));
        QVERIFY(inView());
        if (comment) {
            QCOMPARE(stream->item(stream->indexOfItem(fid)).comment_cnt, QString("1"));
            renderToPng(m_fixture->window.get(), "timeline_page3_after_comment");
        } else {
            QCOMPARE(stream->item(0).user_id, other.userId);
            // The followed user's three posts are now on top, so 22 + 3 = 25. The view has to
            // follow the post and not keep the old offset.
            QCOMPARE(stream->indexOfItem(fid), 25);
        }
        // Back from the post's page or the user's page, nothing more is loaded.
        QVERIFY(settle());
        QCOMPARE(m_fixture->requests("feed/selfFeed").size(), 1);
    }

    void praiseFindsItsItemByIdAcrossARefresh() {
        auto *screen = new HotPointViewController;
        m_fixture->push(screen);
        WAIT_COMPARE(screen->dataArray().size(), 10);
        const DynameicModel before = screen->item(2);
        auto *cell = qobject_cast<Index3TableViewCell1_x *>(screen->myTableView()->cellForRow({2, 0}));
        QVERIFY(cell);
        // The reply is held back while the list is refreshed and shifted by one item.
        m_fixture->server->script("feed/praisefeed",
                                  DevServer::Reply::json(R"({"code":"100","message":"","data":{"result":{}}})"));
        m_fixture->proxy->hold("feed/praisefeed");
        cell->zanButton()->click();
        // The second click comes while the first praise is still unanswered and must not send
        // another request, which the count of one further down checks.
        cell->zanButton()->click();
        // The new list is 99999 followed by 50000 to 50008, which moves the praised item from
        // index 2 to 3. A reply applied by the old index would mark its neighbour.
        QJsonArray shifted{post("1", {{"fid", "99999"}})};
        for (int i = 0; i < 9; ++i)
            shifted.append(post(QString::number(50000 + i)));
        m_fixture->server->script("feed/selfFeed", DevServer::Reply::success(QJsonObject{{"list", shifted}}));
        screen->refreshAction();
        WAIT_VERIFY(screen->item(0).fid == "99999");
        WAIT_COMPARE(m_fixture->requests("feed/praisefeed").size(), 1);
        m_fixture->proxy->release();
        WAIT_VERIFY(Toast::history().contains("赞+1"));
        QCOMPARE(m_fixture->requests("feed/praisefeed").size(), 1);
        QCOMPARE(m_fixture->requests("feed/praisefeed").first().method, QString("POST"));
        const int index = screen->indexOfItem(before.fid);
        QCOMPARE(index, 3);
        QCOMPARE(screen->item(index).is_praise, QString("1"));
        // The refreshed list brought a praise count of 9 from post(), so the reply must make it
        // 10. The count seen before the refresh no longer matters.
        QCOMPARE(screen->item(index).praise_cnt,
                 QString::number(post(before.fid).value("praise_cnt").toString().toInt() + 1));
        QCOMPARE(screen->item(0).is_praise, QString("0"));
    }

    // Items are read from their rows as they show; one changed in place keeps the change as further pages come.
    void aPraisedItemStaysPraisedAsTheNextPageComes() {
        auto *screen = new HotPointViewController;
        m_fixture->push(screen);
        WAIT_COMPARE(screen->dataArray().size(), 10);
        const DynameicModel before = screen->item(2);
        // The opposite of whatever the server sent, so the test works for an item in either state.
        const QString praised = before.is_praise.toInt() != 0 ? "0" : "1";
        auto *cell = qobject_cast<Index3TableViewCell1_x *>(screen->myTableView()->cellForRow({2, 0}));
        QVERIFY(cell);
        cell->zanButton()->click();
        WAIT_COMPARE(screen->item(2).is_praise, praised);
        QJsonArray next;
        for (int i = 0; i < 10; ++i)
            next.append(post(QString::number(60000 + i)));
        m_fixture->server->script("feed/selfFeed", DevServer::Reply::success(QJsonObject{{"list", next}}));
        screen->loadMore();
        WAIT_COMPARE(screen->dataArray().size(), 20);
        QCOMPARE(screen->item(2).fid, before.fid);
        QCOMPARE(screen->item(2).is_praise, praised);
        // The new page is appended after the first ten, so index 12 is its third item, 60000 + 2.
        QCOMPARE(screen->item(12).fid, QString("60002"));
        QCOMPARE(screen->item(12).content, QString("长期持有"));
    }

    void unpraiseNeverGoesBelowZero() {
        auto *screen = new HotPointViewController;
        // An item that is praised but counts zero praises: plain subtraction on cancelling would
        // show -1. The reply is scripted before the push because showing the screen starts the
        // load.
        m_fixture->server->script("feed/selfFeed",
                                  DevServer::Reply::success(QJsonObject{
                                      {"list", QJsonArray{post("7", {{"praise_cnt", "0"}, {"is_praise", "1"}})}}}));
        m_fixture->push(screen);
        WAIT_COMPARE(screen->dataArray().size(), 1);
        m_fixture->server->script("feed/delpraise", DevServer::Reply::success(QJsonObject{}));
        screen->cancelPraisefeed("7");
        WAIT_COMPARE(screen->item(0).is_praise, QString("0"));
        QCOMPARE(screen->item(0).praise_cnt, QString("0"));
        QCOMPARE(screen->myTableView()->numberOfSections(), 1);
    }

    void rowTapsOpenTheFeedPageFundAndAuthor() {
        auto *screen = new HotPointViewController;
        m_fixture->push(screen);
        WAIT_COMPARE(screen->dataArray().size(), 10);
        screen->didSelectRow(screen->myTableView(), {0, 0});
        auto *page = qobject_cast<WebViewController *>(m_fixture->top());
        QVERIFY(page);
        const QString address = page->reqUrlStr();
        QVERIFY2(address.startsWith(m_fixture->server->webBasePath() + "//dynamic/index?feedId=50000&userId="),
                 qPrintable(address));
        m_fixture->nav->popViewController(false);

        auto *cell = qobject_cast<Index3TableViewCell1_x *>(screen->myTableView()->cellForRow({0, 0}));
        QCOMPARE(cell->contentLabel()->links().size(), 1);
        // Emitting the signal directly leaves the label's hit testing out and checks just how the
        // screen handles the link. The fund name compared below contains an ampersand, so the
        // link's encoding is checked on the way.
        Q_EMIT cell->contentLabel()->linkTapped(cell->contentLabel()->links().first());
        QCOMPARE(m_fixture->screenName(m_fixture->top()), QString("StockAndFundsDetail2ViewController"));
        const auto fund = qobject_cast<FullScreenViewController *>(m_fixture->top())
                              ->passDic()
                              .value("FundInfo")
                              .value<DepositionPlan_FundInfo>();
        QCOMPARE(fund.fundName, QString("澄岚成长&价值混合"));
        QCOMPARE(fund.fundCode, QString("000001"));
        m_fixture->nav->popViewController(false);

        // The cell is looked up again after the other screen was on top, so the test does not
        // depend on the table having kept the earlier one.
        cell = qobject_cast<Index3TableViewCell1_x *>(screen->myTableView()->cellForRow({0, 0}));
        cell->headButton()->click();
        QCOMPARE(m_fixture->screenName(m_fixture->top()), QString("AttentionUserViewController"));
    }

    void mineListsTheViewersOwnItems() {
        auto *screen = new HotPointViewController;
        // Set before the push, since that starts the load and the builder decides which request is
        // sent. For "mine" the viewer's id goes out both as the user asking and as the user whose
        // posts are wanted.
        screen->setBuilder("mine");
        m_fixture->push(screen);
        const QString viewer = User::shareInstance()->userId;
        WAIT_VERIFY(wasSent(m_fixture->requests("feed/getFeedByUserId"), {{"tuserId", viewer}, {"userId", viewer}}));
        QVERIFY(screen->leftbtn()->isVisible());
    }

    void aFailedTimelineSaysSoAndOffersARetry() {
        m_fixture->server->script("feed/selfFeed", DevServer::Reply::httpError(502));
        auto *screen = new HotPointViewController;
        m_fixture->push(screen);
        WAIT_VERIFY(screen->networkErrorView() && screen->networkErrorView()->isVisible());
        QCOMPARE(screen->networkErrorView()->message(), QString("网络不给力,请稍后再试"));
        // The scripted failure is removed before the tap, so that the retry reaches the server's
        // ordinary reply and can bring the ten items.
        m_fixture->server->clearScripts();
        QTest::mouseClick(screen->networkErrorView(), Qt::LeftButton);
        WAIT_COMPARE(screen->dataArray().size(), 10);
        QVERIFY(!screen->networkErrorView()->isVisible());
    }

    // An empty timeline says so to a screen reader too, where its posts would be.
    void anEmptyTimelineIsHeardAsEmpty() {
        m_fixture->server->script("feed/selfFeed", DevServer::Reply::success(QJsonObject{{"list", QJsonArray{}}}));
        auto *screen = new HotPointViewController;
        m_fixture->push(screen);
        WAIT_VERIFY(screen->showNoData());
        QStringList heard;
        // The lambda calls itself, which needs a variable with a spelled-out type to capture by
        // reference. It stops at an invisible element without visiting its children, so a hidden
        // "no data" label does not count as heard.
        const std::function<void(QAccessibleInterface *)> listen = [&](QAccessibleInterface *iface) {
            if (!iface || iface->state().invisible)
                return;
            heard << iface->text(QAccessible::Name);
            for (int i = 0; i < iface->childCount(); ++i)
                listen(iface->child(i));
        };
        listen(QAccessible::queryAccessibleInterface(screen->myTableView()));
        QVERIFY2(heard.contains("暂无数据"), qPrintable(heard.join(" | ")));
        renderToPng(m_fixture->window.get(), "timeline_empty");
    }

    // A pull-to-refresh the server fails keeps the stream on show and says so in a toast.
    void aFailedRefreshKeepsTheTimeline() {
        auto *screen = new HotPointViewController;
        m_fixture->push(screen);
        WAIT_COMPARE(screen->dataArray().size(), 10);
        m_fixture->server->script("feed/selfFeed", DevServer::Reply::httpError(500));
        screen->myTableView()->headerBeginRefreshing();
        // Comparing the whole history with a list of one also fails when the same message is shown
        // twice.
        WAIT_COMPARE(Toast::history(), QStringList{"网络不给力,请稍后再试"});
        // The error view may not have been created at all, so it is tested for null before being
        // asked whether it is visible.
        QVERIFY(!screen->networkErrorView() || !screen->networkErrorView()->isVisible());
        QCOMPARE(screen->dataArray().size(), 10);
        QVERIFY(!screen->myTableView()->isHeaderRefreshing());
        renderToPng(m_fixture->window.get(), "feeds-failed-refresh");
    }

    void signedOutAsksForSignInOnce() {
        // Signing out comes before the screen is made, so the screen meets a signed-out user from
        // the start. It must then present the login and send no timeline request.
        CommunityScreenFixture::signOut();
        auto *screen = new HotPointViewController;
        m_fixture->push(screen);
        QCOMPARE(m_fixture->screenName(m_fixture->presented()), QString("LoginViewController"));
        QVERIFY(screen->showLogin());
        QVERIFY(m_fixture->requests("feed/selfFeed").isEmpty());
    }

    // A row's layout is made once per content and width, and stays the same while rows of other widths are laid out.
    void layoutIsMadeOncePerContent() {
        auto *screen = new HotPointViewController;
        m_fixture->push(screen);
        WAIT_COMPARE(screen->dataArray().size(), 10);
        TableView *table = screen->myTableView();
        // Comparing addresses tells a kept layout from an equal one made again. The reference must
        // also survive 40 widths of 10 rows, 400 further layouts, so the store behind layoutFor
        // may neither move nor drop its entries during that.
        const FeedRowLayout *first = &screen->layoutFor(0);
        table->reloadData();
        QCOMPARE(&screen->layoutFor(0), first);
        const int width = table->width();
        for (int narrower = 1; narrower <= 40; ++narrower) {
            table->resize(width - narrower, table->height());
            // The right edge has to lie within the narrowed table, which fails if a layout made
            // for the full width is handed out again.
            for (int row = 0; row < screen->dataArray().size(); ++row)
                QVERIFY(screen->layoutFor(row).contentRect.right() <= width - narrower);
        }
        table->resize(width, table->height());
        QCOMPARE(&screen->layoutFor(0), first);
    }

private:
    // QTEST_MAIN makes the test object after the application object and on the stack, so the
    // fixture and its windows are destroyed while the application still exists.
    std::unique_ptr<CommunityScreenFixture> m_fixture;
};

// The class with Q_OBJECT is declared in a source file, so its generated moc code has to be
// included below, after the class definition.
QTEST_MAIN(tst_Feeds)
#include "tst_feeds.moc"
