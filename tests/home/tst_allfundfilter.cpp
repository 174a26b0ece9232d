/*
 * Checks the filter's logic without a screen or a server. The state is driven as the drawer would
 * drive it: edit() picks a category, then a tap on a group, a row or "全部" returns true when it
 * settled a choice and false when it merely folded or unfolded a group. Its searchDic() is the
 * hand-over map, which FundFilterChoices turns into chip names and request parameters, and
 * AllFundChipsView places those names in rows. Fonts are installed once before all tests, ahead of
 * the chip layouts.
 */
#include "home/funds/AllFundChipsView.h"
#include "home/funds/AllFundFilterState.h"
#include "home/funds/FundFilterChoices.h"
#include "platform/Fonts.h"
#include "tests/support/TestSetup.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// A tag without children gets no "child" key at all, not an empty array, so leaf groups are told
// apart by the missing key.
QJsonObject tag(const QString &name, const QString &id, const QJsonArray &children = {}) {
    QJsonObject object{{"name", name}, {"tagid", id}};
    if (!children.isEmpty())
        object.insert("child", children);
    return object;
}

// The tests address groups by index, so the order matters: under "type", 0 is a leaf, 1 has two
// children and 2 is the money type; under "subject", 0 is a leaf and 1 has a child.
QJsonObject tags() {
    return {{"type",
             QJsonArray{tag("股票型", "10100"), tag("债券型", "10300", {tag("纯债", "10301"), tag("可转债", "10302")}),
                        tag("货币型", "10400")}},
            {"subject", QJsonArray{tag("新能源", "20101"), tag("科技", "20104", {tag("半导体", "20111")})}},
            {"style", QJsonArray{tag("价值", "30101")}},
            {"scale", QJsonArray{tag("2亿以下", "40101")}},
            {"sex", QJsonArray{tag("男", "50101"), tag("女", "50102")}},
            {"year", QJsonArray{tag("3年以下", "60101")}}};
}

// Comparing whole maps also proves that a choice carries nothing but these two entries.
QVariantMap chosen(const QString &name, const QString &id) {
    return {{"name", name}, {"tagid", id}};
}

} // namespace

// The filter's two levels as a state machine, and the chips and parameters its result is built from.
class tst_AllFundFilter : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void initTestCase() { Fonts::install(); }

    // With no tags set there is nothing to unfold, but the categories are listed, the subtitle
    // falls back to "全部", and tapping "全部" still completes the edit.
    void categoriesBeforeTheTagsArrive() {
        AllFundFilterState state;
        QCOMPARE(state.categories(1).size(), 5);
        QCOMPARE(state.subtitle(AllFundFilterState::Subject), QString("全部"));
        state.edit(AllFundFilterState::Type);
        QVERIFY(state.groups().isEmpty());
        QVERIFY(state.tapAll());
    }

    void moneyTypeKeepsOnlyTheManagerCategories() {
        AllFundFilterState state;
        state.setTags(tags());
        state.edit(AllFundFilterState::Subject);
        QVERIFY(state.tapGroup(0));
        state.edit(AllFundFilterState::Sex);
        QVERIFY(state.tapGroup(1));
        state.edit(AllFundFilterState::Type);
        QVERIFY(state.tapGroup(2));
        QVERIFY(state.isMoneyType());
        state.layoutFirstLevel();
        // Subject and sex were both chosen before the money type. Afterwards the subject is gone
        // along with its category, while the sex choice survives.
        QCOMPARE(state.categories(1),
                 (QList<AllFundFilterState::Category>{AllFundFilterState::Sex, AllFundFilterState::Year}));
        QVERIFY(state.choice(AllFundFilterState::Subject).isEmpty());
        QCOMPARE(state.subtitle(AllFundFilterState::Sex), QString("女"));

        // "全部" clears only the category being edited.
        state.edit(AllFundFilterState::Sex);
        QVERIFY(state.tapAll());
        QVERIFY(state.choice(AllFundFilterState::Sex).isEmpty());
        QCOMPARE(state.choice(AllFundFilterState::Type), chosen("货币型", "10400"));
    }

    void oneGroupOpensAtATime() {
        AllFundFilterState state;
        state.setTags(tags());
        state.edit(AllFundFilterState::Type);
        QCOMPARE(state.groups().size(), 3);
        QVERIFY(state.rows(1).isEmpty());
        // A group with children is no choice by itself: the tap returns false and unfolds it. Its
        // rows are empty while folded, and start with "全部" once open. The second tap folds it
        // again, also without choosing.
        QVERIFY(!state.tapGroup(1));
        QCOMPARE(state.rows(1), (QStringList{"全部", "纯债", "可转债"}));
        QCOMPARE(state.openGroup(), 1);
        QVERIFY(!state.tapGroup(1));
        QVERIFY(state.groups().at(1).isFold);

        AllFundFilterState subjects;
        subjects.setTags(tags());
        subjects.edit(AllFundFilterState::Subject);
        QVERIFY(!subjects.tapGroup(1));
        // A group without children is a choice itself; it folds the open one.
        QVERIFY(subjects.tapGroup(0));
        QVERIFY(subjects.groups().at(1).isFold);
        QCOMPARE(subjects.choice(AllFundFilterState::Subject), chosen("新能源", "20101"));
    }

    void rowsChooseAChildOrTheOpenGroup() {
        AllFundFilterState state;
        state.setTags(tags());
        state.edit(AllFundFilterState::Type);
        state.tapGroup(1);
        // Row 0 stands for the open group itself and the children follow, so row 2 is the second
        // child, "10302", and row 0 yields the group's own "10300".
        QVERIFY(state.tapRow(1, 2));
        QCOMPARE(state.choice(AllFundFilterState::Type), chosen("可转债", "10302"));
        QVERIFY(state.tapRow(1, 0));
        QCOMPARE(state.choice(AllFundFilterState::Type).value("tagid").toString(), QString("10300"));
        // Fold states start over on the next visit.
        state.edit(AllFundFilterState::Type);
        QVERIFY(state.groups().at(1).isFold);
    }

    void clearEmptiesEveryChoiceAndTheHandOverKeepsAllKeys() {
        AllFundFilterState state;
        state.setTags(tags());
        state.edit(AllFundFilterState::Style);
        state.tapGroup(0);
        QCOMPARE(state.searchDic().value("styleDic").toMap(), chosen("价值", "30101"));
        state.clear();
        const QVariantMap dic = state.searchDic();
        // QVariantMap keeps its keys sorted, so the expected list is alphabetical. All six keys
        // stay after clearing, each with an empty map, so a receiver can look up any of them.
        QCOMPARE(dic.keys(), (QStringList{"scaleDic", "sexDic", "styleDic", "subjectDic", "typeDic", "yearDic"}));
        for (const QVariant &value : dic)
            QVERIFY(value.toMap().isEmpty());
    }

    void choicesBecomeChipsAndParameters() {
        const FundFilterChoices none({});
        QVERIFY(none.chipNames().isEmpty());
        // A category without a choice is still sent, as an empty string.
        QCOMPARE(none.params(),
                 (QVariantMap{{"type", ""}, {"subject", ""}, {"style", ""}, {"scale", ""}, {"sex", ""}, {"year", ""}}));
        const FundFilterChoices some({{"yearDic", chosen("5年以上", "60103")}, {"typeDic", chosen("股票型", "10100")}});
        // The year is given first, yet the type's chip comes first.
        QCOMPARE(some.chipNames(), (QStringList{"股票型", "5年以上"}));
        QCOMPARE(some.params().value("year").toString(), QString("60103"));
    }

    void chipsWrapRowsAndSetTheHeight() {
        const AllFundChipsView::Layout none = AllFundChipsView::layout({}, 63, 375);
        QVERIFY(none.frames.isEmpty());
        QCOMPARE(none.height, 32);

        const QStringList names{"可转换债券增强型", "新能源与智能汽车", "深度价值投资风格",
                                "五十亿元以上规模", "女性基金经理",     "从业十年以上"};
        const AllFundChipsView::Layout placed = AllFundChipsView::layout(names, 63, 375);
        QCOMPARE(placed.frames.size(), names.size());
        // The first row starts 10 points right of the given 63. Without names the height is still
        // one row: 10 above plus 22 for a chip, which makes 32.
        QCOMPARE(placed.frames.first().topLeft(), QPointF(73, 10));
        qreal lastY = 10;
        for (const QRectF &frame : placed.frames) {
            // Chips must end 15 points before the right edge, 375 - 15 = 360. One too wide for
            // that is allowed only at the start of a row, at 15.
            QVERIFY(frame.right() <= 360 || frame.left() == 15);
            QVERIFY(frame.y() == lastY || frame.y() == lastY + 25);
            lastY = frame.y();
        }
        QVERIFY(lastY > 10);
        // Rows are 25 points apart, so a second row sits at 35 and gives a height of 57.
        QCOMPARE(placed.height, int(lastY + 22));
    }

    void chipsStopBelowTheLastRow() {
        const QStringList names(20, QStringLiteral("很长很长的标签名称"));
        const AllFundChipsView::Layout placed = AllFundChipsView::layout(names, 63, 375);
        QVERIFY(placed.frames.size() < names.size());
        // Rows fall at 10, 35 and so on up to 160, which is still within 173; the next is at 185.
        // The chip that first passes the limit is kept and the rest are dropped, so just the last
        // frame lies beyond it.
        QVERIFY(placed.frames.last().y() > 173);
        QVERIFY(placed.frames.at(placed.frames.size() - 2).y() <= 173);
    }
};

ORBELUNE_TEST_MAIN(tst_AllFundFilter)
#include "tst_allfundfilter.moc"
