/*
 * Drives the editor in which a user reorders and deletes watched funds or programmes, and checks
 * what reaches the server, the toasts and the opener. Each case opens an editor over the fixture's
 * opener and changes the list; most then leave by Done or back. The two kinds of change travel
 * differently: a deletion goes out at once through RemovePath, a new order goes out whole through
 * EditPath on Done. One HomeScreenFixture serves all cases, so it is reset before and closed after
 * each. Answers arrive through the event loop, hence the WAIT_ checks.
 */
#include "HomeTesting.h"

#include "core/api/OptionalApi.h"
#include "home/EditOptionsCell.h"
#include "home/EditOptionsViewController.h"
#include "platform/Button.h"
#include "platform/Toast.h"
#include "tests/support/Finger.h"
#include "tests/support/SentRequests.h"

namespace {

// Turns bare codes into the models the editor takes. codes() goes the other way, so a case can
// state an expected order as a plain list of codes.
QList<OptionFundModel> items(const QStringList &codes) {
    QList<OptionFundModel> list;
    for (const QString &code : codes) {
        OptionFundModel model;
        model.code = code;
        model.name = QStringLiteral("澄岚基金") + code;
        list.append(model);
    }
    return list;
}

QStringList codes(const QList<OptionFundModel> &list) {
    QStringList found;
    for (const OptionFundModel &model : list)
        found.append(model.code);
    return found;
}

} // namespace

class tst_EditOptions : public QObject {
    Q_OBJECT

    EditOptionsViewController *open(const QString &builder, const QStringList &list) {
        auto *editor = new EditOptionsViewController;
        // Builder, delegate and list are set before the editor is presented, so it has them all by
        // the time it appears.
        editor->setBuilder(builder);
        editor->setPassDelegate(m_fixture->opener);
        editor->setPassValue(QVariant::fromValue(items(list)));
        m_fixture->opener->presentViewController(new NavigationController(editor), false);
        return editor;
    }

    // Asks the opener and not the editor, so it can still be called after the editor has closed.
    bool isOpen() const { return m_fixture->presented() != nullptr; }

private Q_SLOTS:
    void initTestCase() { m_fixture = std::make_unique<HomeScreenFixture>(); }
    // Runs before each case and each data row. The exact counts compared below, of requests and of
    // passValueCalls, hold only if they start from nothing.
    void init() {
        m_fixture->signIn();
        m_fixture->reset();
    }
    // Runs after a failed check too, so an editor left open by a case that returned early does not
    // reach the next one.
    void cleanup() { m_fixture->close(); }

    void reorderedListIsSavedOnDone_data() {
        QTest::addColumn<QString>("builder");
        QTest::addColumn<QString>("type");
        QTest::newRow("funds") << "fund"
                               << "2";
        QTest::newRow("programmes") << "comb"
                                    << "1";
    }

    void reorderedListIsSavedOnDone() {
        QFETCH(QString, builder);
        QFETCH(QString, type);
        EditOptionsViewController *editor = open(builder, {"A", "B", "C"});
        // The builder is part of the picture's name, so the two rows do not overwrite each other's
        // picture.
        renderToPng(m_fixture->window.get(), "watchlist_editor_" + builder);
        editor->moveRow(1, 0);
        QVERIFY(editor->isModify());
        editor->doneButton()->click();
        WAIT_COMPARE(m_fixture->requests(OptionalApi::EditPath).size(), 1);
        const DevServer::Request sent = m_fixture->requests(OptionalApi::EditPath).first();
        // moveRow(1, 0) takes B from place 1 to place 0. What is sent is the whole list in its new
        // order, not the single move, and the type tells funds (2) from programmes (1).
        QCOMPARE(ownFields(sent), (QMap<QString, QString>{{"codes", "B,A,C"},
                                                          {"type", type},
                                                          {"userId", User::shareInstance()->userId},
                                                          {"userAuthStr", User::shareInstance()->userAuthStr}}));
        // After a move the editor stays until the save is answered, so closing has to be waited
        // for. The opener is called back exactly once.
        WAIT_VERIFY(!isOpen());
        QCOMPARE(m_fixture->opener->passValueCalls, 1);
    }

    void movesByHandleAndToTheTop() {
        EditOptionsViewController *editor = open("fund", {"A", "B", "C", "D"});
        auto *cell = qobject_cast<EditOptionsCell *>(editor->tableView()->cellForRow({0, 0}));
        QVERIFY(cell);
        // A finger drag on the handle inside the table: the table must not take it over.
        Window *window = m_fixture->window.get();
        const QPoint handle = cell->reorderHandle()->mapTo(window, cell->reorderHandle()->rect().center());
        // A drag of 125 downwards carries A past B and C but not past D.
        Finger::drag(window, handle, handle + QPoint(0, 125));
        QCOMPARE(codes(editor->datalist()), (QStringList{"B", "C", "A", "D"}));
        // An offset still at 0 shows that the drag moved the row and did not scroll the table.
        QCOMPARE(editor->tableView()->contentOffsetY(), 0.0);

        // Place 3 is looked up after the drag and holds D. The button puts D first and leaves the
        // others in their order.
        auto *last = qobject_cast<EditOptionsCell *>(editor->tableView()->cellForRow({0, 3}));
        last->onTopButton()->click();
        QCOMPARE(codes(editor->datalist()), (QStringList{"D", "B", "C", "A"}));
    }

    void firstRowToTopStillSavesTheOrder() {
        EditOptionsViewController *editor = open("fund", {"A", "B"});
        // Row 0 is already at the top, so the order stays A,B; the call still counts as a change,
        // and Done sends it.
        editor->moveToTop(0);
        editor->rightAction();
        WAIT_COMPARE(m_fixture->requests(OptionalApi::EditPath).size(), 1);
        QCOMPARE(m_fixture->requests(OptionalApi::EditPath).first().params.value("codes"), QString("A,B"));
    }

    void deletionsGoOutAtOnceAndNeedNoSave() {
        EditOptionsViewController *editor = open("fund", {"A", "B", "C"});
        auto *cell = qobject_cast<EditOptionsCell *>(editor->tableView()->cellForRow({0, 1}));
        cell->deleteControl()->click();
        // Deleting takes two clicks: the control in the row brings out the delete button, and only
        // that button removes the row.
        QVERIFY(cell->deleteButton()->isVisible());
        cell->deleteButton()->click();
        QCOMPARE(codes(editor->datalist()), (QStringList{"A", "C"}));
        // A deletion does not mark the list as modified, because it has its own request. Only a
        // new order is left for Done to save.
        QVERIFY(!editor->isModify());
        WAIT_COMPARE(Toast::history(), QStringList{"成功删除"});
        const DevServer::Request sent = m_fixture->requests(OptionalApi::RemovePath).first();
        QCOMPARE(ownFields(sent), (QMap<QString, QString>{{"code", "B"},
                                                          {"type", "2"},
                                                          {"userId", User::shareInstance()->userId},
                                                          {"userAuthStr", User::shareInstance()->userAuthStr}}));
        QCOMPARE(HomeScreenFixture::eventIds(), QStringList{"unFocusedOnFund"});

        editor->rightAction();
        // With nothing modified Done closes the editor directly, so no wait is needed; it sends no
        // order and does not call the opener back.
        QVERIFY(!isOpen());
        QVERIFY(m_fixture->requests(OptionalApi::EditPath).isEmpty());
        QCOMPARE(m_fixture->opener->passValueCalls, 0);
    }

    void programmeDeletionRecordsNoEvent() {
        EditOptionsViewController *editor = open("comb", {"1207"});
        editor->deleteRow(0);
        WAIT_COMPARE(m_fixture->requests(OptionalApi::RemovePath).size(), 1);
        QCOMPARE(m_fixture->requests(OptionalApi::RemovePath).first().params.value("type"), QString("1"));
        // The unFocusedOnFund event belongs to funds. A programme goes through the same path with
        // type 1 and records none.
        QVERIFY(HomeScreenFixture::eventIds().isEmpty());
    }

    void reorderThenDeleteEverythingSendsNoOrder() {
        EditOptionsViewController *editor = open("fund", {"A", "B"});
        editor->moveRow(1, 0);
        // The list is now B,A. Removing row 0 moves the rest up, so the second call takes A and
        // leaves the list empty. The move had marked it as modified, yet no order is sent for an
        // empty list.
        editor->deleteRow(0);
        editor->deleteRow(0);
        editor->rightAction();
        // The editor closes once the deletions are answered, so none is lost with it.
        WAIT_VERIFY(!isOpen());
        QCOMPARE(m_fixture->requests(OptionalApi::RemovePath).size(), 2);
        QVERIFY(m_fixture->requests(OptionalApi::EditPath).isEmpty());
    }

    void backDropsTheNewOrder() {
        EditOptionsViewController *editor = open("fund", {"A", "B"});
        editor->moveRow(0, 1);
        editor->leftAction();
        QVERIFY(!isOpen());
        // Leaving by back after a move still calls the opener once, although the order itself is
        // not sent.
        QCOMPARE(m_fixture->opener->passValueCalls, 1);
        QVERIFY(m_fixture->requests(OptionalApi::EditPath).isEmpty());
    }

    void failedSaveKeepsTheEditorAndIgnoresTapsWhileSaving() {
        m_fixture->server->script(OptionalApi::EditPath, DevServer::Reply::failure("500", QStringLiteral("保存失败")));
        EditOptionsViewController *editor = open("fund", {"A", "B"});
        editor->moveRow(0, 1);
        editor->rightAction();
        // This second call comes straight after the first, before any answer is waited for, and
        // must not lead to a second request.
        editor->rightAction();
        WAIT_COMPARE(Toast::history(), QStringList{"保存失败"});
        QCOMPARE(m_fixture->requests(OptionalApi::EditPath).size(), 1);
        QVERIFY(isOpen());
        // The failed order B,A stays in the editor, so the user can try again without repeating
        // the move, and the opener is not called.
        QCOMPARE(codes(editor->datalist()), (QStringList{"B", "A"}));
        QCOMPARE(m_fixture->opener->passValueCalls, 0);
    }

    void repeatedChangeWaitsForTheServer_data() {
        QTest::addColumn<bool>("save");
        QTest::newRow("delete") << false;
        QTest::newRow("save the order") << true;
    }

    // A change made again is answered by the server, never by the answer it had the first time.
    void repeatedChangeWaitsForTheServer() {
        QFETCH(bool, save);
        const QString path = save ? OptionalApi::EditPath : OptionalApi::RemovePath;
        // Both rounds use the same list and the same change, so the second request repeats the
        // first. That is when a stored answer could be taken for a new one.
        const auto change = [&] {
            EditOptionsViewController *editor =
                open(QStringLiteral("fund"), {QStringLiteral("A"), QStringLiteral("B")});
            if (save) {
                editor->moveRow(1, 0);
                editor->rightAction();
            } else {
                editor->deleteRow(0);
            }
            return editor;
        };
        // A first answer the cache would keep for an hour.
        DevServer::Reply success = DevServer::Reply::success(QJsonObject());
        // An HTTP date has English day and month names and is in GMT, so it is formatted with the
        // C locale from a UTC time, whatever the machine's own settings.
        success.headers.insert(
            "Expires", QLocale::c()
                           .toString(QDateTime::currentDateTimeUtc().addSecs(3600), "ddd, dd MMM yyyy hh:mm:ss 'GMT'")
                           .toUtf8());
        m_fixture->server->script(path, success);
        EditOptionsViewController *first = change();
        // A deletion leaves the editor open, so it is closed by hand once the toast has shown. A
        // save closes it by itself.
        if (!save) {
            WAIT_VERIFY(Toast::history().contains("成功删除"));
            first->leftAction();
        }
        WAIT_VERIFY(!isOpen());

        m_fixture->server->script(path, DevServer::Reply::failure("201", "操作失败"));
        // The first round's success toast has to go, or the check below that none was shown would
        // fail on the old one.
        resetPromptsAndToasts();
        change();
        WAIT_VERIFY(Toast::history().contains("操作失败"));
        QVERIFY(!Toast::history().contains("成功删除"));
        QVERIFY(isOpen());
        // Two requests at the server show that the second change was really sent and not answered
        // from the cache.
        QCOMPARE(m_fixture->requests(path).size(), 2);
    }

private:
    std::unique_ptr<HomeScreenFixture> m_fixture;
};

ORBELUNE_TEST_MAIN(tst_EditOptions)
#include "tst_editoptions.moc"
