#include "tests/support/RecordedReplies.h"
#include "tests/support/TestSetup.h"

#include <QTest>

// The community's and people's replies, key by key, as the app reads them: posts with their quotes and trade cards,
// comments and their replies, experts, people, search hits and a programme, asked by the world's first account on a
// fixed clock. Whoever moves how the world or the routes make them sees here the first key whose value changed.
class tst_SocialWire : public QObject {
    Q_OBJECT

    using Params = RecordedReplies::Params;

    RecordedReplies m_replies{QStringLiteral(QT_TESTCASE_SOURCEDIR "/devserver/data/socialwire.json")};

private Q_SLOTS:
    void initTestCase() { QVERIFY(m_replies.load()); }

    void repliesKeepTheirKeysAndValues_data() {
        RecordedReplies::addColumns();
        const auto page = [](Params params) {
            params.insert(QStringLiteral("page"), QStringLiteral("1"));
            params.insert(QStringLiteral("pageSize"), QStringLiteral("10"));
            return params;
        };
        const auto row = RecordedReplies::addRow;
        row("timeline", "feed/selfFeed", page({}));
        row("author", "feed/getFeedByUserId", page({{QStringLiteral("tuserId"), QStringLiteral("30001")}}));
        row("viewpoints", "feed/getviewpoint", page({{QStringLiteral("tuserId"), QStringLiteral("2001")}}));
        row("fund", "comment/getFeedByFundCode", page({{QStringLiteral("fundCode"), QStringLiteral("000001")}}));
        row("detail", "feed/detail", {{QStringLiteral("feedId"), QStringLiteral("70001")}});
        row("critique", "comment/GetListByCommentId", page({{QStringLiteral("commentId"), QStringLiteral("90001")}}));
        row("rest", "feed/getRestOfSecondCommentList", {{QStringLiteral("feedId"), QStringLiteral("80001")}});
        row("experts", "Account/FundDaren", {});
        row("suggested", "account/GetDefaultFollow", {});
        row("followed", "relate/tafollowlist", page({{QStringLiteral("tuserId"), QStringLiteral("30001")}}));
        row("home", "Index/index", {});
        row("profile", "account/OtherUserInfo", {{QStringLiteral("destId"), QStringLiteral("30001")}});
        row("own profile", "account/userInfo", {});
        row("search", "search/index", {{QStringLiteral("text"), QStringLiteral("澄岚")}});
        row("fund search", "search/Fund", {{QStringLiteral("text"), QStringLiteral("00000")}});
        row("programme", "programme/getProgramme", {{QStringLiteral("programmeId"), QStringLiteral("1001")}});
        row("follow-buy", "account/buyOtherPlan", {{QStringLiteral("tuserId"), QStringLiteral("30001")}});
    }

    void repliesKeepTheirKeysAndValues() {
        const QString found = m_replies.firstDifference();
        QVERIFY2(found.isEmpty(), qPrintable(found));
    }
};

ORBELUNE_TEST_MAIN(tst_SocialWire)
#include "tst_socialwire.moc"
