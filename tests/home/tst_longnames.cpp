/*
 * Feeds names too long for their labels into the home page and the watch list and checks that the
 * drawn text ends in an ellipsis inside the label. Each test scripts the dev server's reply, makes
 * the screen ask for it and waits until the model holds it. Only then are the cells fetched and
 * their labels handed to one shared check. Both tests use a single fixture, reset near the start
 * of each and closed after each.
 */
#include "HomeTesting.h"

#include "core/api/OptionalApi.h"
#include "core/widgets/RedLabel.h"
#include "home/Index3TableViewCell0_x.h"
#include "home/Index3TableViewCell1_xs.h"
#include "home/Index3TableViewCellL0_x.h"
#include "home/Index3ViewController.h"
#include "home/OptionTableCell.h"
#include "home/OptionsViewController.h"
#include "platform/Label.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

const QString LongFundName = QStringLiteral("澄岚新兴产业精选灵活配置混合型证券投资基金A类");
const QString LongNickname = QStringLiteral("岚山观澜价值投资长期主义践行者一号");
const QString LongTitle = QStringLiteral("现金管理与资产配置：一位十年老基民的定投心得与复盘笔记全集");

QJsonObject indexResult(const DevServer &server) {
    QJsonObject result = HomeScreenFixture::samplePageResult(server);
    // QJsonArray and QJsonObject give out copies here, so the changed object must go back into the
    // array and the array back into the result, or the sample text stays. The two calls for "feed"
    // add up because the second reads what the first wrote. The list must not be empty, since
    // first() is taken unchecked.
    const auto lengthen = [&result](const char *list, const char *key, const QString &text) {
        QJsonArray items = result.value(QLatin1String(list)).toArray();
        QJsonObject first = items.first().toObject();
        first[QLatin1String(key)] = text;
        items[0] = first;
        result[QLatin1String(list)] = items;
    };
    lengthen("recommendProgramme", "nickname", LongNickname);
    lengthen("recommendFund", "fundName", LongFundName);
    lengthen("feed", "title", LongTitle);
    lengthen("feed", "nickname", LongNickname + LongNickname);
    return result;
}

// Scrolls without animation before asking, so the row is in view when its cell is fetched. A cell
// of another class gives null, hence the QVERIFY after each call.
template <class Cell> Cell *cellAt(TableView *table, int section, int row) {
    table->scrollToRow({section, row}, false);
    return qobject_cast<Cell *>(table->cellForRow({section, row}));
}

} // namespace

// Names longer than their place end in "…" at the place's edge, never cut in the middle of a character or running
// into the column beside them.
class tst_LongNames : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<HomeScreenFixture>(); }
    void cleanup() { m_fixture->close(); }

    void homeRowsEndLongNamesInAnEllipsis() {
        HomeScreenFixture::signOut();
        auto *page = new Index3ViewController;
        m_fixture->reset(page);
        m_fixture->server->script("Index/index", DevServer::Reply::success(indexResult(*m_fixture->server)));
        page->tableView()->headerBeginRefreshing();
        // Waiting for rows alone would also accept a reply that was not the scripted one, so the
        // name of the first fund is compared as well.
        WAIT_VERIFY(!page->recommendFundArray().isEmpty() &&
                    page->recommendFundArray().first().fundName == LongFundName);

        auto *programme = cellAt<Index3TableViewCell0_x>(page->tableView(), 0, 0);
        QVERIFY(programme);
        verifyEllipsis(programme->titleLB, LongNickname);
        auto *fund = cellAt<Index3TableViewCell1_xs>(page->tableView(), 1, 0);
        QVERIFY(fund);
        verifyEllipsis(fund->fundNameLB, LongFundName);
        QVERIFY(fund->fundNameLB->geometry().right() < fund->rangeLB->geometry().left());
        auto *feed = cellAt<Index3TableViewCellL0_x>(page->tableView(), 2, 0);
        QVERIFY(feed);
        verifyEllipsis(feed->titleLabel, LongTitle);
        verifyEllipsis(feed->userNameLB, LongNickname + LongNickname);
        page->tableView()->scrollToRow({0, 0}, false);
        renderToPng(m_fixture->window.get(), "home-long-names");
    }

    void watchListRowEndsALongNameBeforeTheFigures() {
        m_fixture->signIn();
        m_fixture->reset();
        QJsonObject row{{"name", LongFundName}, {"code", "960004"}, {"fund_net", "1.8432"},  {"last_rise", "1.27"},
                        {"month_rise", "3.12"}, {"year_rate", ""},  {"fund_money_type", "0"}};
        m_fixture->server->script(OptionalApi::FundsPath, DevServer::Reply::success(QJsonArray{row}));
        auto *screen = new OptionsViewController;
        m_fixture->push(screen);
        WAIT_COMPARE(screen->datalist().size(), 1);
        auto *cell = qobject_cast<OptionTableCell *>(screen->tableView()->cellForRow({0, 0}));
        QVERIFY(cell);
        verifyEllipsis(cell->nameLabel(), LongFundName);
        QVERIFY(cell->nameLabel()->geometry().right() < cell->value1Label()->geometry().left());
        renderToPng(m_fixture->window.get(), "watchlist-long-name");
    }

private:
    // text() must still hold the whole name while shownText() holds the shortened one. A check
    // that fails here returns from this helper only: the test is marked failed, but its next lines
    // still run.
    static void verifyEllipsis(QLabel *label, const QString &text) {
        QCOMPARE(label->text(), text);
        auto *bounded = qobject_cast<Label *>(label);
        QVERIFY2(bounded, "a plain QLabel cuts what does not fit");
        QVERIFY2(bounded->shownText().endsWith(QChar(0x2026)), qPrintable(bounded->shownText()));
        // contentsRect() leaves out margins and frame, so this is the width that the text itself
        // may fill.
        QVERIFY(bounded->fontMetrics().horizontalAdvance(bounded->shownText()) <= bounded->contentsRect().width());
    }

    std::unique_ptr<HomeScreenFixture> m_fixture;
};

ORBELUNE_TEST_MAIN(tst_LongNames)
#include "tst_longnames.moc"
