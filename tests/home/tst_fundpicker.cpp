/*
 * Uses the fund search screen as a picker and records what it hands back. The block given to
 * setDismissProcess adds a status and a fund code to m_picked, and the tests type a search, then
 * pick or cancel, and compare that list and the stored search history. Before every test init
 * removes the history database, empties m_picked, signs out and pushes a new picker over a plain
 * screen, so a test starts with no history and no picks.
 */
#include "HomeTesting.h"

#include "core/widgets/ColouredLabels.h"
#include "home/search/FundSearchHistoryTableViewCell0.h"
#include "home/search/FundSearchViewController.h"
#include "home/search/SearchHistoryPanel.h"
#include "home/search/SearchHistoryStore.h"
#include "home/search/SearchHistoryTableViewCell.h"
#include "home/search/SearchTableViewCell0_x.h"
#include "platform/Button.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/Settle.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QLabel>
#include <QStandardPaths>

namespace {

// The row is scrolled into view before its cell is asked for. A row of another class gives null.
template <class Cell> Cell *cellAt(TableView *table, int section, int row) {
    table->scrollToRow({section, row}, false);
    return qobject_cast<Cell *>(table->cellForRow({section, row}));
}

} // namespace

// The picker as the editors open it: pushed over their screen with a completion block.
class TestFundPicker : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<HomeScreenFixture>(); }
    void init() {
        // The history lives in a file and would outlast a test, so it goes before the new picker
        // is made and can read it.
        QFile::remove(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation) + "/mySqliteDB.sqlite");
        m_picked.clear();
        HomeScreenFixture::signOut();
        // A plain screen is the root, so after a pick or a cancel there is something under the
        // picker to return to.
        m_fixture->reset(new FullScreenViewController);
        m_picker = qobject_cast<FundSearchViewController *>(
            ScreenRegistry::shared()->create(QStringLiteral("FundSearchViewController")));
        // The block is set before the push, so it is in place before the picker can be used.
        m_picker->setDismissProcess([this](int status, const SearchFundInfo &fund) {
            m_picked.append({status, fund.code});
        });
        m_fixture->nav->pushViewController(m_picker, false);
    }
    void cleanup() { m_fixture->close(); }

    void opensOnTheHistoryWithoutTags();
    void showsEveryFundWithoutButtons();
    void pickHandsTheFundBackOnce();
    void cancelHandsNothingBack();

private:
    std::unique_ptr<HomeScreenFixture> m_fixture;
    FundSearchViewController *m_picker = nullptr;
    QList<std::pair<int, QString>> m_picked;
};

void TestFundPicker::opensOnTheHistoryWithoutTags() {
    // The picker from init was opened on an empty history. Six texts are saved, that picker is
    // popped, and a second one is opened so that it starts with them.
    for (const char *text : {"a", "b", "c", "d", "e", "f"})
        SearchHistoryStore::save(text);
    m_fixture->nav->popToRootViewController(false);
    // In the active window, where the focus lands on the search field, the user's next step, not on the history.
    m_fixture->window->activateWindow();
    QVERIFY(windowActive(m_fixture->window.get()));
    m_picker = new FundSearchViewController;
    m_fixture->nav->pushViewController(m_picker, false);
    QVERIFY(m_picker->historyPanel()->isShown());
    WAIT_COMPARE(QApplication::focusWidget(), m_picker->searchBar());
    QCOMPARE(m_picker->searchBar()->placeholderText(), QString("搜索基金名称/代码/首字母"));
    TableView *history = m_picker->historyPanel()->searchHistoryView();
    QCOMPARE(history->numberOfRowsInSection(0), 6);
    auto *first = cellAt<FundSearchHistoryTableViewCell0>(history, 0, 0);
    QVERIFY(first);
    // The history row has a single button here, which would change if the picker gained further
    // actions in it.
    QCOMPARE(first->findChildren<Button *>().size(), 1);
    // The first row is 44 high and the one after it 40.
    QCOMPARE(history->rectForRow({0, 0}).height(), 44.0);
    QCOMPARE(history->rectForRow({0, 1}).height(), 40.0);
    // Settling first gives a late tag request time to be sent, so that the empty list below means
    // something.
    QVERIFY(settle());
    QVERIFY(m_fixture->requests("Search/GetTag").isEmpty());
    renderToPng(m_fixture->window.get(), "picker-history");
}

void TestFundPicker::showsEveryFundWithoutButtons() {
    // The world's eight funds whose code holds "960".
    m_picker->searchBar()->setText("960");
    // Eight hits are fewer than the ten asked for, so one reply holds them all.
    WAIT_COMPARE(m_picker->fundInfoArray().size(), 8);
    QVERIFY(!m_picker->historyPanel()->isShown());
    QCOMPARE(m_fixture->requests("search/Fund").first().params,
             (QMap<QString, QString>{{"text", "960"}, {"pageSize", "10"}, {"userId", ""}, {"userAuthStr", ""}}));
    TableView *table = m_picker->tableView();
    QCOMPARE(table->numberOfRowsInSection(0), 0);
    // Nine rows for eight funds: one row comes before them, so row 1 shows
    // fundInfoArray().first(). Sections 0 and 2 stay empty in the picker.
    QCOMPARE(table->numberOfRowsInSection(1), 9);
    QCOMPARE(table->numberOfRowsInSection(2), 0);
    auto *hit = cellAt<SearchTableViewCell0_x>(table, 1, 1);
    // Asked relative to the row, so the answer is the button's own state and not that of the
    // window around it.
    QVERIFY(!hit->addBtn->isVisibleTo(hit));
    // The money fund's tags, as its page shows them.
    QCOMPARE(m_picker->fundInfoArray().first().code, QString("960001"));
    QCOMPARE(hit->chips().at(0)->text(), QString("货币型"));
    QCOMPARE(hit->chips().at(2)->text(), QString("T+0快速赎回"));
    QVERIFY(settle());
    renderToPng(m_fixture->window.get(), "picker-results");
}

void TestFundPicker::pickHandsTheFundBackOnce() {
    // The typed text has 12 characters and the fund's name 8, so the history check at the end can
    // tell which of the two was stored.
    const QString text = QStringLiteral("澄岚新兴动力股票型证券投");
    QCOMPARE(text.size(), 12);
    QJsonObject fund{{"code", "960004"},
                     {"fund_name", "澄岚新兴动力股票"},
                     {"fund_money_type", "0"},
                     {"label", QJsonArray{"股票型"}}};
    m_fixture->server->script("search/Fund", DevServer::Reply::success(QJsonArray{fund}));
    m_picker->searchBar()->setText(text);
    WAIT_COMPARE(m_picker->fundInfoArray().size(), 1);
    // The pick may delete the picker. The guarded pointer turns null in that case, and the second
    // selection is made just when the picker still lives.
    QPointer<FundSearchViewController> picker = m_picker;
    m_picker->tableView()->selectRow({1, 1});
    if (picker)
        picker->didSelectRow(picker->tableView(), {1, 1});
    // Status 0 goes with a pick, and a second selection of the same row must not add another pair.
    QCOMPARE(m_picked, (QList<std::pair<int, QString>>{{0, "960004"}}));
    QVERIFY(m_fixture->top() != m_picker);
    QStringList stored;
    for (const SearchHistInfo &entry : SearchHistoryStore::list())
        stored << entry.histText;
    // The search text is stored once, in full, even if the row was selected twice.
    QCOMPARE(stored, QStringList{text});
}

void TestFundPicker::cancelHandsNothingBack() {
    m_picker->searchBar()->setText("960");
    WAIT_COMPARE(m_picker->fundInfoArray().size(), 8);
    // Cancelling leaves by the right button with results on screen: the block is not called, and a
    // text that was typed but led to no pick does not enter the history.
    QTest::mouseClick(m_picker->rightBtn(), Qt::LeftButton);
    QVERIFY(m_fixture->top() != m_picker);
    QVERIFY(m_picked.isEmpty());
    QVERIFY(SearchHistoryStore::list().isEmpty());
}

ORBELUNE_TEST_MAIN(TestFundPicker)
#include "tst_fundpicker.moc"
