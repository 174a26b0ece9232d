#include "platform/ActionSheet.h"
#include "platform/AlertView.h"
#include "platform/Fonts.h"
#include "platform/Toast.h"
#include "platform/Window.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/ManualClock.h"
#include "tests/support/TestSetup.h"

#include <QLabel>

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
        clock.advance(999);
        QVERIFY(!done);
        clock.advance(1);
        QVERIFY(done);
        WAIT_VERIFY(Toast::visibleTexts().isEmpty());
        QCOMPARE(Toast::history(), QStringList{"保存图片成功"});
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
        QCOMPARE(kept.first(), QString::number(shown - Toast::HistoryLength));
        QCOMPARE(kept.last(), QString::number(shown - 1));
    }

private:
    std::unique_ptr<Window> m_window;
};

ORBELUNE_TEST_MAIN(tst_Prompts)
#include "tst_prompts.moc"
