/*
 * Drives each kind of alert from building it to pressing a button, and checks that the callback
 * receives the tag of the pressed button. MyAlertView is created anew per test and goes away after
 * an answer, whereas CustomAlert is one shared instance that each test sets up again and that can
 * still be queried after closing. The alerts appear in one window, so a test answers its alert
 * before the next one opens. The remaining tests check text escaping, row layout and sprite
 * positions without showing anything.
 */
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/widgets/AlertContentView.h"
#include "core/widgets/CustomAlert.h"
#include "core/widgets/CustomTextfield2.h"
#include "core/widgets/MyAlertView.h"
#include "core/widgets/RainObject.h"
#include "core/widgets/SpriteObject.h"
#include "platform/Button.h"
#include "platform/ImageView.h"
#include "platform/Window.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/TestSetup.h"

#include <QLabel>

// The alerts the app draws itself, and the sprite records.
class tst_DrawnAlerts : public QObject {
    Q_OBJECT

    static QList<Button *> buttons(QWidget *panel) {
        QList<Button *> found = panel->findChildren<Button *>();
        // Tags decide the order, not creation or position, so first() and last() in the tests mean
        // the lowest and the highest tag.
        std::sort(found.begin(), found.end(), [](Button *a, Button *b) { return a->tag() < b->tag(); });
        return found;
    }

private Q_SLOTS:
    void initTestCase() {
        prepareScreenTests();
        m_window.makeKeyAndVisible();
        User::shareInstance()->phone = QStringLiteral("13812345678");
        User::shareInstance()->userId = QStringLiteral("1001");
    }

    void fourRowsCloseUpTheGap() {
        // Row four uses the keys fourthTitle and forthValue; the label below is looked up by that
        // same spelling, so the keys have to match exactly.
        const QVariantMap four{{"firstTitle", "基金名称"},  {"firstValue", "澄岚新兴动力股票"},
                               {"secondTitle", "买入金额"}, {"secondValue", "1,000.00元"},
                               {"thirdTitle", "手续费"},    {"thirdValue", "1.50元"},
                               {"fourthTitle", "支付方式"}, {"forthValue", "现金宝"}};
        auto *alert = new MyAlertView(QStringLiteral("确认购买"), four);
        QCOMPARE(alert->separateLineVerticalSpace(), MyAlertView::FourRowSpace);
        QCOMPARE(alert->label("forthValue")->text(), QStringLiteral("现金宝"));
        QVariantMap five = four;
        five.insert({{"fifthTitle", "预计确认"}, {"fifthValue", "T+1"}});
        alert->configWihtDic(five);
        QCOMPARE(alert->separateLineVerticalSpace(), MyAlertView::FiveRowSpace);

        QList<int> tags;
        alert->showWidSelectBlock([&](int tag) { tags << tag; });
        QVERIFY(m_window.overlays().contains(alert));
        renderToPng(&m_window, QStringLiteral("myalertview"));
        // The alert destroys itself after the answer; the wait below needs a pointer that notices.
        QPointer<MyAlertView> guard(alert);
        QTest::mouseClick(buttons(alert->contentView()).first(), Qt::LeftButton);
        QCOMPARE(tags, QList<int>{0});
        WAIT_VERIFY(!guard);
    }

    void gestureHintAnswersWithTheButtonTag() {
        MyAlertView *hint = MyAlertView::initHintSetGesture();
        QVERIFY(hint->contentView2());
        QList<int> tags;
        hint->showWidSelectBlock([&](int tag) { tags << tag; });
        renderToPng(&m_window, QStringLiteral("myalertview_gesture"));
        QTest::mouseClick(buttons(hint->contentView2()).last(), Qt::LeftButton);
        QCOMPARE(tags, QList<int>{1});
    }

    void customAlertButtons_data() {
        QTest::addColumn<QString>("cancel");
        QTest::addColumn<QString>("confirm");
        QTest::addColumn<QStringList>("titles");
        // titles holds the expected buttons in tag order, so the confirm title comes last and its
        // tag is the list's size minus one: 1 for two buttons, 0 for one.
        QTest::newRow("two") << "取消"
                             << "确定" << QStringList{"取消", "确定"};
        QTest::newRow("no cancel") << ""
                                   << "我知道了" << QStringList{"我知道了"};
    }
    void customAlertButtons() {
        QFETCH(QString, cancel);
        QFETCH(QString, confirm);
        QFETCH(QStringList, titles);
        QList<int> tags;
        CustomAlert *alert = CustomAlert::shareInstance()->initWithTitle(
            QStringLiteral("温馨提示"), QStringLiteral("您的订单已提交，预计下一个交易日确认份额。"), cancel, confirm,
            [&](int tag) { tags << tag; });
        alert->show();
        QCOMPARE(alert->btnTitleArray(), titles);
        const QList<Button *> shown = buttons(alert->panel());
        QCOMPARE(shown.size(), titles.size());
        QCOMPARE(shown.last()->text(), confirm);
        // A lone button fills the panel with 10 points left on either side. Its y is taken from
        // the button itself and so is not checked.
        if (titles.size() == 1)
            QCOMPARE(shown.first()->geometry(), QRect(10, shown.first()->y(), alert->panel()->width() - 20, 40));
        else
            renderToPng(&m_window, QStringLiteral("customalert"));
        QTest::mouseClick(shown.last(), Qt::LeftButton);
        QCOMPARE(tags, QList<int>{int(titles.size()) - 1});
        QVERIFY(!alert->isVisible());
    }

    void messageListAlert() {
        const QVariantList lines{QVariantMap{{"title", "基金名称"}, {"content", "澄岚新兴动力股票"}},
                                 QVariantMap{{"title", "赎回份额"},
                                             {"content", "共 500.00 份"},
                                             {"heighLightText", "500.00"},
                                             {"heighLightTexColort", QColor(0xef443d)}}};
        CustomAlert *alert = CustomAlert::shareInstance()->initWithTitle(
            QStringLiteral("确认赎回"), lines, QStringLiteral("取消"), QStringLiteral("赎回"), {});
        alert->show();
        QCOMPARE(alert->alertStyle(), int(CustomAlert::MessageList));
        QVERIFY(alert->panel()->findChild<AlertContentView *>());
        renderToPng(&m_window, QStringLiteral("customalert_list"));
        // No callback was given, so this answers the alert with none to call.
        alert->btnAction(0);
    }

    void loginPromptTakesTwentyCharacters() {
        CustomAlert *alert = CustomAlert::shareInstance()->initLoginAlert();
        alert->show();
        QCOMPARE(alert->title(), QStringLiteral("请输入登录密码"));
        QVERIFY(alert->panel()->findChild<QLabel *>() != nullptr);
        const QList<QLabel *> labels = alert->panel()->findChildren<QLabel *>();
        // Three digits are kept at each end and the five between become four stars: 13812345678
        // gives 138****678. The labels are searched by text, as the test has no handle on the
        // right one.
        QVERIFY(std::any_of(labels.begin(), labels.end(), [](QLabel *l) { return l->text() == "138****678"; }));
        CustomTextfield2 *field = alert->passwordTF();
        // One character more than fits: the 21st is refused. Backspace then shows that a full
        // field can still be edited, leaving 19.
        QTest::keyClicks(field, QString(21, QLatin1Char('a')));
        QCOMPARE(field->text().size(), 20);
        QTest::keyClick(field, Qt::Key_Backspace);
        QCOMPARE(field->text().size(), 19);
        QCOMPARE(field->echoMode(), QLineEdit::Password);
        renderToPng(&m_window, QStringLiteral("customalert_login"));
        alert->btnAction(0);
    }

    void contentHighlightsTheFirstOccurrence() {
        // The 5 after the b stays bare, as only the first match is wrapped. Text is escaped even
        // when nothing matches, so angle brackets in the content cannot turn into tags.
        QCOMPARE(AlertContentView::filterLinkWithContent("a 5 b 5", "5", QColor(0xef443d)),
                 QStringLiteral("a <span style=\"color:#ef443d\">5</span> b 5"));
        QCOMPARE(AlertContentView::filterLinkWithContent("a<b>", "x", Qt::red), QStringLiteral("a&lt;b&gt;"));
        QCOMPARE(AlertContentView::filterLinkWithContent("abc", "", Qt::red), QStringLiteral("abc"));
        AlertContentView view(QRect(0, 0, 275, 0), {QVariantMap{{"title", "一"}, {"content", "二"}},
                                                    QVariantMap{{"title", "三"}, {"content", "四"}}});
        const QList<QLabel *> labels = view.findChildren<QLabel *>();
        QCOMPARE(labels.size(), 4);
        // Labels come in pairs, title then content, so index 2 is the second title. The view
        // starts with height 0 and grows to its last row; QRect::bottom() is one short of the
        // edge, hence the + 1.
        QCOMPARE(view.height(), labels.at(2)->geometry().bottom() + 1);
        QCOMPARE(labels.at(2)->y(), labels.at(0)->height() + AlertContentView::RowGap);
    }

    void spriteSteps() {
        SpriteObject sprite;
        QWidget view;
        ImageView image;
        sprite.setSpriteView(&view);
        sprite.setSpriteImg(&image);
        sprite.setFrame(QRectF(100, 10, 20, 30));
        QCOMPARE(sprite.ori_frame(), QRectF(100, 10, 20, 30));
        sprite.setDistance(50);
        // Two steps together go 10 left and 40 down, from (100, 10) to (90, 50). The view follows
        // the frame, while ori_frame keeps the starting place.
        sprite.animi_slanting();
        sprite.animi_slanting();
        QCOMPARE(sprite.frame(), QRectF(90, 50, 20, 30));
        QCOMPARE(view.geometry(), QRect(90, 50, 20, 30));
        QCOMPARE(sprite.ori_frame(), QRectF(100, 10, 20, 30));
        // The image is placed at the new frame, 60 further left with y unchanged.
        sprite.animi_landsmove();
        QCOMPARE(image.geometry(), QRect(30, 50, 20, 30));
        // Clearing ori_frame must leave the current frame alone; the two are stored apart.
        sprite.setOri_frame(QRectF());
        QCOMPARE(sprite.frame(), QRectF(30, 50, 20, 30));
        RainObject rain{QRectF(1, 2, 3, 4), QRectF(1, 2, 3, 4), 0.5, 2, 0.8};
        QCOMPARE(rain.yspeed, 2.0);
    }

private:
    Window m_window;
};

ORBELUNE_TEST_MAIN(tst_DrawnAlerts)
#include "tst_drawnalerts.moc"
