/*
 * Puts one editor row through its plain state, its delete state and back by clicking the row's own
 * delete control twice, and compares the visibility and geometry of its widgets after both clicks.
 */
#include "home/EditOptionsCell.h"
#include "home/HomeScreens.h"
#include "home/models/OptionFundModel.h"
#include "platform/Button.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/TestSetup.h"

// A watch-list editor row: its delete button never lies over a control the user could still tap.
class tst_EditOptionsCell : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        prepareScreenTests();
        registerHomeScreens();
    }

    void deleteButtonTakesThePlaceOfTheRowsControls() {
        OptionFundModel fund;
        fund.name = QStringLiteral("澄岚新兴动力股票");
        fund.code = QStringLiteral("960004");
        EditOptionsCell row;
        row.resize(375, 60);
        row.setItem(fund, false);
        row.show();
        // The two pointers are taken before the first click, so the same widgets are examined in
        // both states.
        const QList<QWidget *> controls{row.onTopButton(), row.reorderHandle()};

        row.deleteControl()->click();
        QVERIFY(row.deleteButton()->isVisible());
        // A control passes by being hidden or by lying clear of the button, so the row may use
        // either way.
        for (QWidget *control : controls)
            QVERIFY(!control->isVisible() || !control->geometry().intersects(row.deleteButton()->geometry()));
        renderToPng(&row, "editoptions-delete");

        // The same control undoes its first click; here a control still hidden fails the test.
        row.deleteControl()->click();
        QVERIFY(row.deleteButton()->isHidden());
        for (QWidget *control : controls)
            QVERIFY(control->isVisible());
    }
};

ORBELUNE_TEST_MAIN(tst_EditOptionsCell)
#include "tst_editoptionscell.moc"
