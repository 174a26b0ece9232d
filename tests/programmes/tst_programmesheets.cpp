/*
 * Opens programme screens in the fixture's window and judges them by geometry, hit testing and
 * pixels. The disclosure test compares a label's rectangle with its screen's, both in window
 * coordinates. The sheet tests look up which widget lies under the back button and sample the
 * colour beside it. Parameters are handed to a screen before it is pushed, and data that arrives
 * later is waited for.
 */
#include "ProgrammeTesting.h"

#include "platform/NavigationBar.h"
#include "programmes/DepositionPlanViewController.h"
#include "programmes/PlanMoneyInputViewController.h"
#include "programmes/follow/BuyProCommitOrderViewController.h"
#include "tests/support/EventLoopWait.h"
#include "trading/buy/BuyFundFooter.h"
#include "trading/sheet/TradePasswordSheet.h"

#include <QLabel>

// The programme screens' footers and sheets: the partner's disclosure stays on the screen, and a dimmed sheet dims
// the navigation bar too, so nothing behind it can be tapped.
class tst_ProgrammeSheets : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<ProgrammeFixture>(); }
    void init() { m_fixture->reset(); }
    void cleanup() { m_fixture->close(); }

    // The value picks the opener in the test, "amount" for openAmount() and anything else for
    // openCommit(), and also ends the name of the picture.
    void disclosureStaysOnTheScreen_data() {
        QTest::addColumn<QString>("screen");
        QTest::newRow("programme amount") << "amount";
        QTest::newRow("follow-buy confirmation") << "commit";
    }
    void disclosureStaysOnTheScreen() {
        QFETCH(QString, screen);
        // Signing in is left to the tests that need it; the drawdown test opens its page without
        // it.
        m_fixture->signIn(QStringLiteral("110101199001011234"), QStringLiteral("3"));
        FullScreenViewController *opened = screen == "amount" ? openAmount() : openCommit();
        QWidget *window = m_fixture->window.get();
        QLabel *disclosure = nullptr;
        // The label is looked up again at each poll, since it may be built only after the screen
        // is shown. Once the wait succeeds the pointer is not null.
        WAIT_VERIFY((disclosure = disclosureOn(opened)) && disclosure->isVisible());
        // A label pushed past the screen's edge still counts as visible in Qt, so the rectangles
        // have to be compared too.
        const QRect onWindow(disclosure->mapTo(window, QPoint(0, 0)), disclosure->size());
        const QRect screenOnWindow(opened->mapTo(window, QPoint(0, 0)), opened->size());
        // The whole label must fit, not just a part. In the message, bottom() is the last row
        // inside: a screen at 0 with a height of 600 ends at 599.
        QVERIFY2(screenOnWindow.contains(onWindow), qPrintable(QStringLiteral("disclosure ends at %1, screen at %2")
                                                                   .arg(onWindow.bottom())
                                                                   .arg(screenOnWindow.bottom())));
        renderToPng(window, "programme-footer-" + screen);
    }

    void followBuyPasswordPanelDimsTheBar() {
        m_fixture->signIn(QStringLiteral("110101199001011234"), QStringLiteral("3"));
        auto *commit = static_cast<BuyProCommitOrderViewController *>(openCommit());
        commit->viewFooter()->agreeBtn()->click();
        // The button waits for the balance, the card's limit and the terms alike.
        WAIT_VERIFY(commit->viewFooter()->sureButton()->isEnabled());
        commit->viewFooter()->sureButton()->click();
        QVERIFY(commit->sheet()->passwordInputView());
        verifyBarCovered();
        renderToPng(m_fixture->window.get(), "followbuy-password-panel");

        // The cover must go with the panel, or the back button would stay dead after the sheet is
        // closed.
        commit->sheet()->hidePasswordView();
        QVERIFY(barTappable());
    }

    void drawdownExplanationDimsTheBar() {
        auto *page = new DepositionPlanViewController;
        page->setPassDic({{"programmeId", "1001"}, {"programmeName", "澄岚稳健增利组合"}});
        m_fixture->nav->pushViewController(page, false);
        // The page's data has to be in before the row is selected. The selection is then made by
        // calling the handler directly, with no tap involved.
        WAIT_VERIFY(!page->depostionPlanInfo1().programmeId.isEmpty());
        page->didSelectRow(page->myTableView(), {0, 3});
        QVERIFY(page->maxWithDrawContainer()->isVisible());
        verifyBarCovered();
        renderToPng(m_fixture->window.get(), "programme-drawdown");
    }

private:
    FullScreenViewController *openAmount() {
        auto *entry = new PlanMoneyInputViewController;
        entry->setPassDic({{"step", "0"}, {"programmeId", "1001"}});
        m_fixture->nav->pushViewController(entry, false);
        return entry;
    }

    FullScreenViewController *openCommit() {
        auto *commit = new BuyProCommitOrderViewController;
        commit->setPassDic(
            {{"ppAmount", "733.30"}, {"price", "1000.00"}, {"code", "000000"}, {"vuserId", "30001"}, {"step", "0"}});
        m_fixture->nav->pushViewController(commit, false);
        return commit;
    }

    // Finds the label by its wording, hidden ones included, which is why the caller also asks
    // whether it is visible. Gives null when no label matches.
    static QLabel *disclosureOn(QWidget *screen) {
        for (QLabel *label : screen->findChildren<QLabel *>()) {
            if (label->text().contains(QStringLiteral("基金销售资格证书")))
                return label;
        }
        return nullptr;
    }

    // The point where the back button sits.
    QPoint backButtonPoint() const { return QPoint(30, NavigationBar::StatusBarHeight + NavigationBar::BarHeight / 2); }

    // Takes the innermost widget at the back button and climbs its parents. Meeting the navigation
    // bar means a tap would reach it; a sheet lying on top has other ancestors, so the climb ends
    // at the window with false.
    bool barTappable() const {
        QWidget *hit = m_fixture->window->childAt(backButtonPoint());
        for (QWidget *widget = hit; widget; widget = widget->parentWidget()) {
            if (qobject_cast<NavigationBar *>(widget))
                return true;
        }
        return false;
    }

    // A failed check returns from this helper alone: the test counts as failed, but the lines
    // after the call still run.
    void verifyBarCovered() {
        QVERIFY2(!barTappable(), "the navigation bar stays bright and takes taps behind the sheet");
        // What covers it is dimmed like the sheet.
        const QImage shot = m_fixture->window->grab().toImage();
        // Sampled 150 pixels to the right of the back button, clear of its glyph. Lightness runs
        // from 0 to 255: a white bar under 30% black comes to about 178 and passes, an undimmed
        // one at 255 fails.
        const QColor bar = shot.pixelColor(backButtonPoint() + QPoint(150, 0));
        QVERIFY2(bar.lightness() < 200, qPrintable(bar.name()));
    }

    std::unique_ptr<ProgrammeFixture> m_fixture;
};

ORBELUNE_TEST_MAIN(tst_ProgrammeSheets)
#include "tst_programmesheets.moc"
