/*
 * Checks the requests that the area classes build, without sending any. Some tests build single
 * calls and compare their parameters with the pair of the signed-in user, which they set on the
 * shared User. Others take the list from ApiCall::every(): one holds each request against a table
 * of rules, and the last compares the list with the builders found by reading the headers as text.
 * That comparison is what makes the rule test complete, since a new builder without a row fails
 * it.
 */
#include "core/api/AssetsApi.h"
#include "core/api/CommunityApi.h"
#include "core/api/HomeApi.h"
#include "core/api/ProgrammeApi.h"
#include "core/api/SimulationApi.h"
#include "core/api/TradingApi.h"
#include "core/api/VersionApi.h"
#include "core/session/User.h"
#include "tests/support/ApiCall.h"
#include "tests/support/TestSetup.h"

#include <QDirIterator>
#include <QRegularExpression>

#include <functional>

// Lets a NetRequest travel in a QVariant, which is how a test data column stores it and QFETCH
// takes it out.
Q_DECLARE_METATYPE(NetRequest)

namespace {

// The builders the area headers declare, each as "Area::name" with the number of its parameters.
QMultiHash<QString, int> declaredBuilders(const QString &folder) {
    // A multi-hash keeps overloads apart by their counts, and keeps the same pair twice when two
    // overloads have as many parameters, which everyBuilderHasARow looks for.
    QMultiHash<QString, int> builders;
    static const QRegularExpression area(QStringLiteral(R"(class (\w+) : public ApiArea)"));
    // The parameter list runs to the first closing parenthesis, over line breaks too, so the count
    // relies on declarations without parentheses inside a parameter.
    static const QRegularExpression builder(QStringLiteral(R"(static (?:NetRequest|Text) (\w+)\(([^)]*)\))"));
    QDirIterator headers(folder, {QStringLiteral("*.h")}, QDir::Files);
    while (headers.hasNext()) {
        QFile file(headers.next());
        if (!file.open(QIODevice::ReadOnly))
            continue;
        const QString text = QString::fromUtf8(file.readAll());
        // The first area class found names all the builders of its header, so a header is expected
        // to hold one. A header without such a class adds nothing.
        const QRegularExpressionMatch name = area.match(text);
        if (!name.hasMatch())
            continue;
        for (const QRegularExpressionMatch &found : builder.globalMatch(text)) {
            const QString params = found.captured(2).trimmed();
            // Commas plus one give the count: "const QString &code, int page" has one comma, so 2.
            // An empty list has none either, hence its own case of 0.
            builders.insert(name.captured(1) + QStringLiteral("::") + found.captured(1),
                            params.isEmpty() ? 0 : int(params.count(u',')) + 1);
        }
    }
    return builders;
}

// A kind of call, and what every call of that kind must be.
struct Rule {
    const char *name;
    // Picks the requests the rule speaks of; `holds` is asked only of these, and `name` is the
    // message when it says no.
    std::function<bool(const NetRequest &)> applies;
    std::function<bool(const NetRequest &)> holds;
};

// Looks at the parameter names, not their values, and at any part of a name in either case:
// "newPwd" counts.
bool sendsAPassword(const NetRequest &request) {
    for (auto it = request.params.cbegin(); it != request.params.cend(); ++it) {
        if (it.key().contains(QLatin1String("pwd"), Qt::CaseInsensitive) ||
            it.key().contains(QLatin1String("password"), Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// The calls that only read though the server takes them by POST, by path.
const QSet<QString> &postReads() {
    // A path listed here frees its POST from having to be sent once. The other rules still apply
    // to it.
    static const QSet<QString> paths{CommunityApi::OtherFansListPath, HomeApi::SearchFundPath,
                                     ProgrammeApi::OtherPlanPath,     ProgrammeApi::GroupInfoPath,
                                     ProgrammeApi::FundMinPricePath,  SimulationApi::RecordListPath,
                                     SimulationApi::MinPricePath,     TradingApi::MergeBuyPath,
                                     TradingApi::FundSharePath,       VersionApi::VersionPath};
    return paths;
}

const QList<Rule> &rules() {
    // The rules work together: a password must be sent once, and what is sent once must be an
    // uncached POST, so a password in a GET fails. The "7" of the last rule is the user that
    // init() signs in.
    static const QList<Rule> table{
        {"a POST is a change, sent once, but for the reads the server takes by POST",
         [](const NetRequest &r) { return r.method == QLatin1String("POST") && !postReads().contains(r.path); },
         [](const NetRequest &r) { return r.once; }},
        {"a change is a POST, never answered from the cache", [](const NetRequest &r) { return r.once; },
         [](const NetRequest &r) { return r.method == QLatin1String("POST") && !r.cacheable; }},
        {"a call that changes what screens show is sent once", [](const NetRequest &r) { return bool(r.changes); },
         [](const NetRequest &r) { return r.once; }},
        {"a cached call is a GET that changes nothing", [](const NetRequest &r) { return r.cacheable; },
         [](const NetRequest &r) { return r.method == QLatin1String("GET") && !r.once && !r.changes; }},
        {"a call that sends a password is sent once", sendsAPassword, [](const NetRequest &r) { return r.once; }},
        {"a call that moves money, real or simulated, is the signed-in user's",
         [](const NetRequest &r) {
             // Signing in or out tells every kind, and moves nothing.
             return r.changes == ChangeNotice::Money || r.changes == ChangeNotice::Simulated;
         },
         [](const NetRequest &r) { return r.params.value(QStringLiteral("userId")) == QVariant(QStringLiteral("7")); }},
    };
    return table;
}

} // namespace

// Each call carries its own rules: whether it is sent once, whether it may be answered from the cache and what a
// success of it changes. Every builder of the area classes is built in one list (ApiCall), and every call keeps the
// rules of its kind. The area calls carry the session's pair as it is when the call is built.
class tst_ApiAreas : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // Runs before each test and each data row, so a test may switch user or sign out without
    // changing it back.
    void init() { signIn(QStringLiteral("7"), QStringLiteral("a")); }

    void aPrivateCallCarriesTheCurrentUsersPair() {
        QCOMPARE(AssetsApi::fundDetail(QStringLiteral("960004")).params,
                 (QVariantMap{{"userId", "7"}, {"userAuthStr", "a"}, {"fundCode", "960004"}}));
        signIn(QStringLiteral("8"), QStringLiteral("b"));
        QCOMPARE(AssetsApi::fundDetail(QStringLiteral("960004")).params,
                 (QVariantMap{{"userId", "8"}, {"userAuthStr", "b"}, {"fundCode", "960004"}}));
    }

    // The id sent is that of the user looked at, 9, while "a" belongs to the signed-in user 7,
    // whose own id is left out.
    void anotherUsersItemCarriesTheViewersAuthString() {
        QCOMPARE(SimulationApi::index(QStringLiteral("9")).params,
                 (QVariantMap{{"userId", "9"}, {"userAuthStr", "a"}}));
    }

    // Signed out, the pair is missing altogether rather than sent with empty values.
    void theRiskLevelCarriesThePairOnlyWhenSignedIn() {
        QCOMPARE(AssetsApi::riskLevel().params, (QVariantMap{{"userId", "7"}, {"userAuthStr", "a"}}));
        signIn(QString(), QString());
        QVERIFY(AssetsApi::riskLevel().params.isEmpty());
    }

    void aQuestionNamesItsAddresseeOnlyWhenGivenOne() {
        QVERIFY(!CommunityApi::question(std::nullopt, QStringLiteral("q")).request.params.contains("auserId"));
        // An empty addressee still counts as given: the key is there with an empty string, while a
        // missing key would yield an invalid QVariant and fail the comparison.
        QCOMPARE(CommunityApi::question(QString(), QStringLiteral("q")).request.params.value("auserId"),
                 QVariant(QString()));
    }

    void everyCallKeepsTheRulesOfItsKind_data() {
        QTest::addColumn<NetRequest>("request");
        for (const ApiCall &call : ApiCall::every())
            QTest::newRow(qPrintable(call.name())) << call.request;
    }

    void everyCallKeepsTheRulesOfItsKind() {
        QFETCH(NetRequest, request);
        // A request can fall under several rules; the first one broken ends its row, and the other
        // rows still run.
        for (const Rule &rule : rules()) {
            if (rule.applies(request))
                QVERIFY2(rule.holds(request), rule.name);
        }
    }

    // A builder the area headers declare without a row of its own, or a row of no builder, fails.
    void everyBuilderHasARow() {
        const QString header = QFINDTESTDATA("../../../core/api/ApiArea.h");
        QVERIFY(!header.isEmpty());
        const QMultiHash<QString, int> declared = declaredBuilders(QFileInfo(header).path());
        // Fails early when the scan finds too little, as when the patterns no longer fit the
        // headers, before the loops below blame single builders.
        QVERIFY(declared.size() > 100);
        QMultiHash<QString, int> rows;
        QSet<QString> names;
        for (const ApiCall &call : ApiCall::every()) {
            QVERIFY2(!names.contains(call.name()), qPrintable(call.name() + " has two rows"));
            names.insert(call.name());
            // Several rows may call one builder with different arguments, so a pair is kept once;
            // only the row names must differ.
            if (!rows.contains(call.builder, call.arity))
                rows.insert(call.builder, call.arity);
        }
        for (auto it = declared.cbegin(); it != declared.cend(); ++it) {
            // Overloads taking 1 and 2 parameters are two entries and pass; two taking 1 each give
            // a count of 2 and fail, since a row knows its builder by name and count alone.
            QVERIFY2(declared.count(it.key(), it.value()) == 1,
                     qPrintable(it.key() + " has two overloads of as many parameters, which no row tells apart"));
            QVERIFY2(rows.contains(it.key(), it.value()),
                     qPrintable(QStringLiteral("%1 with %2 parameters has no row").arg(it.key()).arg(it.value())));
        }
        // The other direction: catches a row whose builder was renamed, removed or given another
        // number of parameters.
        for (auto it = rows.cbegin(); it != rows.cend(); ++it) {
            QVERIFY2(declared.contains(it.key(), it.value()),
                     qPrintable(QStringLiteral("no builder %1 with %2 parameters").arg(it.key()).arg(it.value())));
        }
    }

private:
    // Sets only the id and the auth string on the shared user; two empty strings stand for signed
    // out.
    static void signIn(const QString &userId, const QString &authStr) {
        User *user = User::shareInstance();
        user->userId = userId;
        user->userAuthStr = authStr;
    }
};

ORBELUNE_TEST_MAIN(tst_ApiAreas)
#include "tst_apiareas.moc"
