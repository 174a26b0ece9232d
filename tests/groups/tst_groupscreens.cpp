/*
 * Drives the group screens through one fixture shared by the whole run: a test opens a screen by
 * its registered name, checks row geometry and texts, then taps or selects and looks at which
 * screen ends up on top. The fixture signs in and resets before a test and closes after it, so no
 * test depends on where another one stopped. Where a tap should lead somewhere the check waits for
 * the new screen, and where it should do nothing the top is compared at once. The share header is
 * tested as a bare widget, and the error reply is handed to the screen directly instead of coming
 * from the server.
 */
#include "GroupTesting.h"

#include "core/net/NetTask.h"
#include "core/widgets/ColouredLabels.h"
#include "groups/addfund/AddFundViewController.h"
#include "groups/lists/ExampleTableViewController.h"
#include "groups/lists/GroupManageViewController.h"
#include "groups/lists/MoreGroupTableViewCell.h"
#include "groups/lists/MoreGroupViewController.h"
#include "groups/wizard/AddGroup1ViewController.h"
#include "groups/wizard/AddGroup2ViewController.h"
#include "groups/wizard/AddGroupConfirmHeader.h"
#include "groups/wizard/AddGroupConfirmTableViewCell_x.h"
#include "groups/wizard/AddGroupConfirmViewController.h"
#include "groups/wizard/AddGroupHeader.h"
#include "platform/Button.h"
#include "platform/ImageView.h"
#include "platform/Toast.h"
#include "tests/support/ReloadedWidgets.h"

#include <QLabel>

namespace {

// The height comes from the laid-out rectangle, so it reflects what the table really placed. It is
// a qreal, hence expectations such as 85.0.
qreal rowHeight(TableView *table, int section, int row) {
    return table->rectForRow({section, row}).height();
}

// Gives null while the top screen is of another class, which lets the wait macros poll it until
// the wanted screen has arrived.
template <class Screen> Screen *topAs(GroupScreenFixture *fixture) {
    return qobject_cast<Screen *>(fixture->top());
}

} // namespace

// The example list, the group list and cards, and the wizard from its first step to the add-fund screen.
class TestGroupScreens : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<GroupScreenFixture>(); }
    void init() {
        m_fixture->signIn();
        m_fixture->reset();
    }
    void cleanup() { m_fixture->close(); }

    void exampleRowsOpenTheirScreensByName_data();
    void exampleRowsOpenTheirScreensByName();
    void groupListStartsTheWizard();
    void groupCardsAreRoundAndInert();
    void wizardRunsFromStepOneToTheAddFundScreen();
    void confirmationShowsTwoBlocksAtTheirShare();
    void shareTextAndBand_data();
    void shareTextAndBand();
    void errorReplyReachesTheErrorHandling();

private:
    std::unique_ptr<GroupScreenFixture> m_fixture;
};

// The class name carries its module prefix, because that is the form screenName() returns, while
// open() takes the bare name.
void TestGroupScreens::exampleRowsOpenTheirScreensByName_data() {
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("className");
    QTest::newRow("组合") << 0 << "组合"
                          << "Pelmoravine.GroupManageViewController";
    QTest::newRow("稳中求进的组合") << 1 << "稳中求进的组合"
                                    << "Pelmoravine.MoreGroupViewController";
}

void TestGroupScreens::exampleRowsOpenTheirScreensByName() {
    QFETCH(int, row);
    QFETCH(QString, title);
    QFETCH(QString, className);
    auto *examples = m_fixture->open<ExampleTableViewController>("ExampleTableViewController");
    QCOMPARE(examples->title(), QString("例子"));
    QCOMPARE(examples->tableView()->numberOfRowsInSection(0), 2);
    renderToPng(m_fixture->window.get(), "groups-examples");

    examples->tableView()->selectRow({0, row});
    WAIT_COMPARE(m_fixture->top()->title(), title);
    ViewController *first = m_fixture->top();
    QCOMPARE(GroupScreenFixture::screenName(first), className);
    // The registry can also answer with a placeholder, so a matching title and name are not taken
    // as proof of a real screen.
    QVERIFY(!ScreenRegistry::isPlaceholder(first));

    // The same row must work a second time after coming back. Three screens on the stack mean the
    // root, the examples and one opened screen; a row that pushed twice would give four.
    m_fixture->nav->popViewController(false);
    examples->tableView()->selectRow({0, row});
    WAIT_VERIFY(m_fixture->top() != examples);
    QCOMPARE(m_fixture->nav->viewControllers().size(), 3);
    QCOMPARE(m_fixture->top()->title(), title);
}

void TestGroupScreens::groupListStartsTheWizard() {
    auto *groups = m_fixture->open<GroupManageViewController>("GroupManageViewController");
    TableView *table = groups->tableView();
    QCOMPARE(table->numberOfRowsInSection(0), 3);
    QCOMPARE(rowHeight(table, 0, 2), 85.0);
    Button *create = groups->rightBtn();
    QCOMPARE(create->text(), QString("创建"));
    QVERIFY(create->isVisibleTo(create->parentWidget()));
    // The expected width is measured with the button's own font, so the check holds whatever font
    // the machine supplies: the text's advance plus 4 points.
    QCOMPARE(create->width(), create->fontMetrics().horizontalAdvance("创建") + 4);
    groups->setTitle("组合");
    renderToPng(m_fixture->window.get(), "groups-list");

    // Selecting a group leads nowhere, so the top is compared straight away. The later tap on the
    // button then starts from a list that is still on top.
    table->selectRow({0, 1});
    QCOMPARE(m_fixture->top(), groups);
    QTest::mouseClick(create, Qt::LeftButton);
    WAIT_VERIFY(topAs<AddGroup1ViewController>(m_fixture.get()));
    QCOMPARE(m_fixture->top()->title(), QString("组合"));
}

void TestGroupScreens::groupCardsAreRoundAndInert() {
    auto *cards = m_fixture->open<MoreGroupViewController>("MoreGroupViewController");
    QVERIFY(cards->title().isEmpty());
    TableView *table = cards->tableView();
    QCOMPARE(table->numberOfRowsInSection(0), 3);
    auto *card = qobject_cast<MoreGroupTableViewCell *>(table->cellForRow({0, 0}));
    QVERIFY(card);
    // Corners of the 70-point picture are cut away, its centre stays.
    QImage picture(70, 70, QImage::Format_ARGB32_Premultiplied);
    // A new QImage has undefined contents. Without this fill the corner's alpha could be anything,
    // and the check for 0 would mean nothing.
    picture.fill(Qt::transparent);
    // DrawChildren alone leaves out the widget's window background, which would otherwise paint
    // the corners too.
    card->hintImageView->render(&picture, QPoint(), QRegion(), QWidget::DrawChildren);
    // The point (2, 2) is about 47 points from the centre at (35, 35), well outside a circle of
    // radius 35, so it has to stay transparent.
    QCOMPARE(qAlpha(picture.pixel(2, 2)), 0);
    QCOMPARE(qAlpha(picture.pixel(35, 35)), 255);
    QTest::mouseClick(card->attentionBtn, Qt::LeftButton);
    table->selectRow({0, 0});
    QCOMPARE(m_fixture->top(), cards);
    // The count covers the whole visit: neither opening the cards nor tapping the button or the
    // row may send a request.
    QCOMPARE(m_fixture->server->requests().size(), 0);
    // The title was empty on opening, as checked above, so it is set here just before the picture
    // is rendered.
    cards->setTitle("稳中求进的组合");
    renderToPng(m_fixture->window.get(), "groups-cards");
}

void TestGroupScreens::wizardRunsFromStepOneToTheAddFundScreen() {
    auto *step1 = m_fixture->open<AddGroup1ViewController>("AddGroup1ViewController");
    QCOMPARE(step1->title(), QString("组合"));
    QCOMPARE(step1->rightBtn()->text(), QString("下一步"));
    TableView *table = step1->tableView();
    QCOMPARE(table->numberOfSections(), 2);
    QCOMPARE(rowHeight(table, 0, 0), 50.0);
    QCOMPARE(rowHeight(table, 1, 0), 300.0);
    // These are floating-point rectangles, whose bottom is top plus height, so the difference is
    // exactly the gap between the two sections.
    QCOMPARE(table->rectForRow({1, 0}).top() - table->rectForRow({0, 0}).bottom(), 25.0);
    auto *header = table->findChild<AddGroupHeader *>();
    QVERIFY(header);
    QCOMPARE(header->height(), 150);
    // The float is widened before the multiplication, which gives a hair under 250 of the 375
    // points. That leaves 125 for the progress view of step one, a third of the width; step two
    // shows 250.
    QCOMPARE(header->trailConstraint(), 375 * qreal(0.66666663f));
    QCOMPARE(header->processView->width(), 125);
    renderToPng(m_fixture->window.get(), "groups-wizard-step1");
    // Zero means that reloading leaves no additional widgets behind. A screen that adds subviews
    // on every reload would grow here.
    QCOMPARE(widgetsAddedByReloads(step1), 0);

    QTest::mouseClick(step1->rightBtn(), Qt::LeftButton);
    WAIT_VERIFY(topAs<AddGroup2ViewController>(m_fixture.get()));
    auto *step2 = topAs<AddGroup2ViewController>(m_fixture.get());
    QCOMPARE(step2->title(), QString("组合"));
    QCOMPARE(step2->tableView()->numberOfRowsInSection(0), 1);
    QCOMPARE(rowHeight(step2->tableView(), 0, 0), 60.0);
    // The second step has a header of its own in its own table, so the pointer is looked up again;
    // the old one still belongs to step one.
    header = step2->tableView()->findChild<AddGroupHeader *>();
    QCOMPARE(header->stempLB->text(), QString("第二步"));
    QCOMPARE(header->descLB->text(), QString("现在，你最多可以添加20只基金"));
    QCOMPARE(header->processView->width(), 250);
    renderToPng(m_fixture->window.get(), "groups-wizard-step2");
    QCOMPARE(widgetsAddedByReloads(step2), 0);

    // "创建" leads nowhere yet.
    QTest::mouseClick(step2->rightBtn(), Qt::LeftButton);
    QCOMPARE(m_fixture->top(), step2);
    QVERIFY(!m_fixture->presented());

    step2->tableView()->selectRow({0, 0});
    // The add-fund screen is presented over the stack, not pushed onto it. That is why it is
    // sought through presented(), and why step two is still the top once it has closed.
    WAIT_VERIFY(qobject_cast<AddFundViewController *>(m_fixture->presented()));
    auto *addFund = qobject_cast<AddFundViewController *>(m_fixture->presented());
    QTest::mouseClick(addFund->rightBtn(), Qt::LeftButton);
    WAIT_VERIFY(!m_fixture->presented());
    QCOMPARE(m_fixture->top(), step2);
    // Closing the add-fund screen this way adds nothing, so the list keeps its single row.
    QCOMPARE(step2->tableView()->numberOfRowsInSection(0), 1);
}

void TestGroupScreens::confirmationShowsTwoBlocksAtTheirShare() {
    auto *confirm = m_fixture->open<AddGroupConfirmViewController>("AddGroupConfirmViewController");
    QCOMPARE(confirm->title(), QString("创建组合"));
    QCOMPARE(confirm->rightBtn()->text(), QString("创建"));
    QCOMPARE(confirm->rightBtn()->size(), QSize(30, 20));
    TableView *table = confirm->tableView();
    QCOMPARE(table->numberOfSections(), 3);
    QCOMPARE(table->numberOfRowsInSection(0), 1);
    QCOMPARE(table->numberOfRowsInSection(1), 3);
    QCOMPARE(table->numberOfRowsInSection(2), 3);
    QCOMPARE(rowHeight(table, 0, 0), 150.0);
    QCOMPARE(rowHeight(table, 1, 2), 55.0);
    // A 10-point gap ends a block, a 30-point header starts the next.
    QCOMPARE(table->rectForRow({2, 0}).top() - table->rectForRow({1, 2}).bottom(), 40.0);
    const QList<AddGroupConfirmHeader *> headers = table->findChildren<AddGroupConfirmHeader *>();
    // An empty list would let the loop below pass without checking a single header.
    QVERIFY(!headers.isEmpty());
    for (AddGroupConfirmHeader *header : headers)
        QCOMPARE(header->percentLB->text(), QString("40.0%"));
    auto *fund = qobject_cast<AddGroupConfirmTableViewCell_x *>(table->cellForRow({1, 0}));
    // The cell is given both the screen as its delegate and its own position, and the two are
    // checked together on the first row of the first block.
    QCOMPARE(fund->delegate(), confirm);
    QCOMPARE(fund->indexPath(), (IndexPath{1, 0}));

    QTest::mouseClick(confirm->rightBtn(), Qt::LeftButton);
    table->selectRow({1, 1});
    QCOMPARE(m_fixture->top(), confirm);
    renderToPng(m_fixture->window.get(), "groups-wizard-step3");
    QCOMPARE(widgetsAddedByReloads(confirm), 0);
}

// The band ends at width times percent over 100: on 320 points, 40 gives 128 and 12.5 gives 40.
// The text keeps six significant digits and adds ".0" to whole numbers. The expected end for a
// third is computed from the same float, since 33.333333 has no exact float value.
void TestGroupScreens::shareTextAndBand_data() {
    QTest::addColumn<float>("percent");
    QTest::addColumn<QString>("text");
    QTest::addColumn<qreal>("bandEnd");
    QTest::newRow("40") << 40.0f << "40.0%" << 128.0;
    QTest::newRow("12.5") << 12.5f << "12.5%" << 40.0;
    QTest::newRow("a third") << 33.333333f << "33.3333%" << 320 * qreal(33.333333f) / 100;
    QTest::newRow("none") << 0.0f << "0.0%" << 0.0;
    QTest::newRow("whole") << 100.0f << "100.0%" << 320.0;
}

void TestGroupScreens::shareTextAndBand() {
    QFETCH(float, percent);
    QFETCH(QString, text);
    QFETCH(qreal, bandEnd);
    AddGroupConfirmHeader header;
    // The size is set by hand because no layout does it here; the width of 320 is what the
    // expected band ends are based on.
    header.resize(320, AddGroupConfirmHeader::Height);
    header.setPercent(percent);
    QCOMPARE(header.percentLB->text(), text);
    // An absolute tolerance also works for the row that expects 0, where a relative comparison
    // would accept almost nothing.
    QVERIFY(qAbs(header.bandEnd(header.width()) - bandEnd) < 1e-3);
    // The band is drawn in orange up to its end and no further.
    const QImage drawn = header.grab().toImage();
    // The sampled pixel spans 1 to 2 across, so it is fully covered once the band reaches 2. With
    // a share of 0 there is no orange to find.
    if (bandEnd >= 2)
        QCOMPARE(drawn.pixelColor(1, 2), QColor("#fb9402"));
    // At 100 percent the band covers the last pixel as well, so that row is left out of this
    // check.
    if (bandEnd <= 318)
        QVERIFY(drawn.pixelColor(319, 2) != QColor("#fb9402"));
}

void TestGroupScreens::errorReplyReachesTheErrorHandling() {
    auto *groups = m_fixture->open<GroupManageViewController>("GroupManageViewController");
    QVariantMap params;
    // The task is built by the screen itself but filled in by hand: a code of "101", a message,
    // and the network marked reachable. Passing it to receiveData() takes the same entry as a
    // reply, and the message must then be among the toasts.
    NetTask *task = groups->constructNetTask({"version/getVersion", params});
    task->code = "101";
    task->message = "服务升级中";
    task->isNetWorkReachable = true;
    groups->receiveData(task);
    QVERIFY(Toast::history().contains("服务升级中"));
}

ORBELUNE_TEST_MAIN(TestGroupScreens)
#include "tst_groupscreens.moc"
