/*
 * Fills one profile row with long texts, as another user's and as the viewer's own, and checks by
 * geometry that its controls lie inside it and clear of each other and of the two text labels. The
 * row is a plain widget here, without a screen or a server, and is drawn to a picture at the end.
 */
#include "community/CommunityScreens.h"
#include "community/models/OtherAccount.h"
#include "community/userpage/AttentionUserTableViewCell.h"
#include "platform/Button.h"
#include "platform/Label.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/TestSetup.h"

#include <QLabel>

// The profile row at the top of a user page: every control has a place of its own.
class tst_ProfileRow : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() {
        prepareScreenTests();
        registerCommunityScreens();
    }

    void controlsNeverSitOnOneAnother_data() {
        QTest::addColumn<bool>("ownPage");
        QTest::newRow("another user's page") << false;
        QTest::newRow("own page") << true;
    }
    void controlsNeverSitOnOneAnother() {
        QFETCH(bool, ownPage);
        OtherAccount account;
        // Name and signature are made too long for their labels, so both labels use all the width
        // they may take.
        account.nickname = QStringLiteral("青屿慢投价值投资长期主义践行者一号二号三号");
        account.person_sign = QStringLiteral("投资的第一原则：不要赔钱！第二原则：永远不要忘记第一原则。");
        account.publicCnt = QStringLiteral("12");
        account.fansCnt = QStringLiteral("120");
        account.sex = QStringLiteral("1");
        account.is_follow = QStringLiteral("0");
        AttentionUserTableViewCell row;
        row.resize(375, int(ownPage ? AttentionUserTableViewCell::OwnHeight : AttentionUserTableViewCell::OtherHeight));
        row.fill(account, ownPage);
        row.show();

        // The buttons for asking and following are checked on another user's page alone.
        QList<QWidget *> controls{row.attentionNum(), row.fanceNumLB(), row.avatarButton()};
        if (!ownPage)
            controls << row.questBtn() << row.attenBtn();
        for (int i = 0; i < controls.size(); ++i) {
            QVERIFY(row.rect().contains(controls.at(i)->geometry()));
            // Starting after i compares each pair once: ten pairs for five controls, three on the
            // own page.
            for (int j = i + 1; j < controls.size(); ++j)
                QVERIFY2(!controls.at(i)->geometry().intersects(controls.at(j)->geometry()),
                         qPrintable(QStringLiteral("control %1 on control %2").arg(i).arg(j)));
        }
        for (QLabel *label : {row.userNameLB(), row.simpleDescritionLB()}) {
            for (QWidget *control : controls)
                QVERIFY(!label->geometry().intersects(control->geometry()));
            // Ending in an ellipsis proves the text was cut, so the overlap check met a full
            // label.
            QVERIFY(qobject_cast<Label *>(label)->shownText().endsWith(QChar(0x2026)));
        }
        renderToPng(&row, ownPage ? "userpage-header-own" : "userpage-header");
    }
};

ORBELUNE_TEST_MAIN(tst_ProfileRow)
#include "tst_profilerow.moc"
