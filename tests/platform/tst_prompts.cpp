/*
 * Shows alerts, action sheets and toasts over a window made anew for each test, and checks what
 * they report and when they go. Buttons are pressed by index, which reaches the delegate and, for
 * a sheet, the callback too. Toasts run on a manual clock moved by hand, so a duration is checked
 * to its last unit without waiting it out. The toast history is static and outlives a test, so the
 * tests that read it clear it first.
 */
#include "platform/ActionSheet.h"
#include "platform/AlertView.h"
#include "platform/Fonts.h"
#include "platform/Toast.h"
#include "platform/Window.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TestSetup.h"

#include <QLabel>
#include <QPointer>

// Both delegates use one method name; the type of the first parameter tells the two overrides
// apart.
class Answers : public QObject, public AlertViewDelegate, public ActionSheetDelegate {
public:
    QList<int> alertAnswers;
    QList<int> sheetAnswers;
    void clickedButtonAtIndex(AlertView *, int index) override { alertAnswers.append(index); }
    void clickedButtonAtIndex(ActionSheet *, int index) override { sheetAnswers.append(index); }
};

class tst_Prompts : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void init() {
        m_window = std::make_unique<Window>();
        m_window->makeKeyAndVisible();
    }
    void cleanup() { m_window.reset(); }

    void alertPutsCancelFirst() {
        Answers answers;
        auto *alert = new AlertView("消息提醒", "您有一条新消息是否查看?", &answers, "取消", {"确定"});
        alert->setTag(102);
        alert->show();
        QCOMPARE(AlertView::visibleAlerts(), QList<AlertView *>{alert});
        QCOMPARE(alert->buttonTitles(), (QStringList{"取消", "确定"}));
        QCOMPARE(alert->cancelButtonIndex(), 0);
        QVERIFY(m_window->overlays().size() == 1);
        // Turns null when the alert is deleted, which may come after the click returns, hence the
        // wait below; the list of visible alerts is empty at once.
        QPointer<AlertView> guard(alert);
        alert->clickButtonAtIndex(1);
        QCOMPARE(answers.alertAnswers, QList<int>{1});
        QVERIFY(AlertView::visibleAlerts().isEmpty());
        WAIT_VERIFY(!guard);
    }

    void alertGrowsForItsWrappedLines() {
        Fonts::install();
        auto *alert = new AlertView("提示",
                                    "账户余额自动申购Tessaline现金宝货币基金  000000 ，每日结息，随取随用。"
                                    "（双休日收益累计到周一计算）",
                                    nullptr, QString(), {"确认"});
        alert->show();
        QCOMPARE(m_window->overlays().size(), 1);
        const QList<QLabel *> labels = m_window->overlays().first()->findChildren<QLabel *>();
        // The title and the message; without this count the loop below would pass on an empty
        // list.
        QCOMPARE(labels.size(), 2);
        for (QLabel *label : labels) {
            QVERIFY2(label->height() >= label->heightForWidth(label->width()), qPrintable(label->text()));
            QVERIFY(label->parentWidget()->rect().contains(label->geometry()));
        }
        alert->clickButtonAtIndex(0);
    }

    void sheetPutsCancelLast() {
        Answers answers;
        auto *sheet = new ActionSheet(QString(), &answers, "取消", {"保存图片到相册"});
        QList<int> called;
        sheet->setCallback([&](int index) { called.append(index); });
        sheet->show();
        QCOMPARE(ActionSheet::visibleSheets().size(), 1);
        QCOMPARE(sheet->buttonTitles(), (QStringList{"保存图片到相册", "取消"}));
        QCOMPARE(sheet->cancelButtonIndex(), 1);
        // The one other button takes index 0, so cancel is 1, and a single click is told to both
        // the delegate and the callback.
        sheet->clickButtonAtIndex(1);
        QCOMPARE(answers.sheetAnswers, QList<int>{1});
        QCOMPARE(called, QList<int>{1});
    }

    void toastLastsItsDuration() {
        ManualClock clock;
        Toast::clearHistory();
        bool done = false;
        Toast::show(m_window.get(), "保存图片成功", Toast::DefaultDuration, [&] { done = true; });
        QCOMPARE(Toast::visibleTexts(), QStringList{"保存图片成功"});
        // With the step of 1 below this makes 1000: nothing is done at 999, and the callback runs
        // within the advance that completes the duration.
        clock.advance(999);
        QVERIFY(!done);
        clock.advance(1);
        QVERIFY(done);
        WAIT_VERIFY(Toast::visibleTexts().isEmpty());
        QCOMPARE(Toast::history(), QStringList{"保存图片成功"});
    }

    void toastOutlastsTheScreenThatClosesUnderIt_data() {
        QTest::addColumn<bool>("gone");
        QTest::newRow("the screen closed and gone") << true;
        QTest::newRow("the screen closed and kept") << false;
    }

    // A toast raised as its screen closes, as "发布成功" is, shows for its whole time over what shows next; what was
    // to follow it on the screen goes with the screen.
    void toastOutlastsTheScreenThatClosesUnderIt() {
        QFETCH(bool, gone);
        ManualClock clock;
        auto *screen = new QWidget(m_window.get());
        screen->setGeometry(0, 64, Window::Width, Window::Height - 64);
        screen->show();
        bool followed = false;
        const QPointer<Toast> toast =
            Toast::show(screen, "发布成功", Toast::DefaultDuration, [&followed] { followed = true; });
        // Taken in window coordinates, as the screen, which starts 64 below the window's top, may
        // be deleted before the second reading.
        const QPoint shownAt = toast->mapTo(m_window.get(), QPoint(0, 0));
        if (gone)
            delete screen;
        else
            screen->hide();
        clock.advance(Toast::DefaultDuration - 1);
        QCOMPARE(Toast::visibleTexts(), QStringList{"发布成功"});
        QCOMPARE(toast->mapTo(m_window.get(), QPoint(0, 0)), shownAt);
        clock.advance(1);
        WAIT_VERIFY(!toast);
        // Deleting the screen drops the callback; a screen that is only hidden still exists, so
        // its callback runs.
        QCOMPARE(followed, !gone);
    }

    // A long session keeps only the newest texts it was told.
    void toastHistoryKeepsTheNewest() {
        ManualClock clock;
        Toast::clearHistory();
        const qsizetype shown = Toast::HistoryLength + 5;
        for (qsizetype i = 0; i < shown; ++i)
            Toast::show(m_window.get(), QString::number(i));
        clock.advance(Toast::DefaultDuration);
        const QStringList kept = Toast::history();
        QCOMPARE(kept.size(), Toast::HistoryLength);
        // The numbers run from 0 to HistoryLength + 4, so the five oldest, 0 to 4, are dropped and
        // 5 comes first.
        QCOMPARE(kept.first(), QString::number(shown - Toast::HistoryLength));
        QCOMPARE(kept.last(), QString::number(shown - 1));
    }

private:
    std::unique_ptr<Window> m_window;
};

ORBELUNE_TEST_MAIN(tst_Prompts)
#include "tst_prompts.moc"
