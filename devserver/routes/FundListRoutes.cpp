/*
 * Answers the requests for lists of funds, recommendations, subjects and articles, one page at a
 * time. The fund lists pass through a common path that first filters the world's funds, then cuts
 * out the page and writes rows for that page alone. The other lists are built from the world's
 * reference data and use the same page arithmetic with their own default sizes. A single
 * FundListing, made when the routes are installed, is shared by the handlers and holds the tag
 * tree used for filtering.
 */
#include "devserver/routes/FundListRoutes.h"

#include "devserver/http/DevHttp.h"
#include "devserver/money/DevNumber.h"
#include "devserver/routes/FundListRows.h"
#include "devserver/routes/RouteTable.h"
#include "devserver/world/DevCatalogue.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/FundLists.h"
#include "devserver/world/FundSummaries.h"
#include "devserver/world/JsonField.h"
#include "devserver/world/TradingCalendar.h"

#include <QDate>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <functional>
#include <memory>

namespace {

using JsonField::field;

// The fund type that the plain list leaves out unless it is named, and that the filter never mixes
// with other types.
const QString MoneyType = QStringLiteral("10400");

// A missing, zero or negative value yields the fallback, so callers can count on a number of at
// least 1 as long as the fallback is one.
int number(const DevHttp::Request &request, const QString &key, int fallback) {
    const int value = DevNumber::wholeOr(request.params.value(key), 0);
    return value > 0 ? value : fallback;
}

// Where the page the request asks for begins among `count` items, and how many it holds; past the end none.
std::pair<qsizetype, qsizetype> pageSpan(qsizetype count, const DevHttp::Request &request, int defaultSize) {
    // However much is asked for, a page holds at most 100 items.
    const int size = qMin(number(request, QStringLiteral("pageSize"), defaultSize), 100);
    // Pages count from 1. The widening to qsizetype comes before the multiplication, so a huge
    // page number does not overflow int. With 45 items and a size of 20, page 3 gives 40 and 5;
    // page 4 would begin at 60, is held to 45 and gives 0 items, so the count never turns
    // negative.
    const qsizetype from = qMin(qsizetype(number(request, QStringLiteral("page"), 1) - 1) * size, count);
    return {from, qMin(qsizetype(size), count - from)};
}

// Items keep their order, and a page past the end is an empty list.
template <typename T> QList<T> pageOf(const QList<T> &items, const DevHttp::Request &request, int defaultSize) {
    const auto [from, size] = pageSpan(items.size(), request, defaultSize);
    return items.mid(from, size);
}

QJsonArray array(const QList<QJsonObject> &items) {
    QJsonArray shown;
    for (const QJsonObject &item : items)
        shown.append(item);
    return shown;
}

// The filter's tag of a fund for one of its keys, and the tags above it in the filter's tree.
class FilterTags {
public:
    // Walks the groups of the tag tree and notes for each child tag the tag right above it. One
    // level of children is read; a tag without a parent has no entry.
    explicit FilterTags(const DevWorld &world) {
        const QJsonObject tags = world.reference(QStringLiteral("fundTags")).toObject();
        for (auto it = tags.begin(); it != tags.end(); ++it) {
            for (const QJsonValue &tag : it.value().toArray()) {
                for (const QJsonValue &child : tag.toObject().value(QLatin1String("child")).toArray())
                    m_parents.insert(field(child.toObject(), "tagid"), field(tag.toObject(), "tagid"));
            }
        }
    }

    // Whether the fund has every tag the request asks for, as of `today`; a fund's own tags are read only for the
    // keys the request names.
    bool matches(const FundLists::Listed &fund, const DevHttp::Request &request, const QDate &today) const {
        // A key the request leaves empty passes at once, before own() is called. Otherwise the
        // fund fits if its tag is the wanted one or lies directly under it. A tag without a parent
        // yields an empty string from the map, which cannot match since `want` is not empty by
        // then.
        const auto fits = [&](const char *key, const auto &own) {
            const QString want = request.params.value(QLatin1String(key));
            if (want.isEmpty())
                return true;
            const QString tag = own();
            return want == tag || want == m_parents.value(tag);
        };
        const QString type = request.params.value(QStringLiteral("type"));
        // The type may name either the fund's main type or its subtype, and is compared directly
        // instead of through the tag tree. All conditions must hold together.
        return (type.isEmpty() || type == fund.type || type == fund.subtype) &&
               fits("subject", [&] { return fund.subject; }) && fits("style", [&] { return fund.style; }) &&
               fits("scale", [&] { return scaleTag(fund.scale); }) &&
               fits("sex",
                    [&] {
                        // Any value other than "2", an empty one included, falls under the first
                        // tag.
                        return fund.managerSex == QLatin1String("2") ? QStringLiteral("50102")
                                                                     : QStringLiteral("50101");
                    }) &&
               fits("year", [&] { return yearTag(fund.managerCareer, today); });
    }

private:
    // Sorts by size in units of 100 million yuan, each lower bound belonging to the higher band. A
    // fund of 500 million gives 5 and so 40102; exactly 200 million also gives 40102, and exactly
    // one billion gives 40103.
    static QString scaleTag(double yuan) {
        const double yi = yuan / 1e8;
        return yi < 2    ? QStringLiteral("40101")
               : yi < 10 ? QStringLiteral("40102")
               : yi < 50 ? QStringLiteral("40103")
                         : QStringLiteral("40104");
    }

    // Exactly 5 years still belongs to the middle band, unlike the bounds of scaleTag. A career of
    // 1461 days is 4.0 years and gives 60102. An invalid date counts as 0 days in Qt and so lands
    // in the first band.
    static QString yearTag(const QDate &career, const QDate &today) {
        const double years = career.daysTo(today) / 365.25;
        return years < 3 ? QStringLiteral("60101") : years <= 5 ? QStringLiteral("60102") : QStringLiteral("60103");
    }

    // From a child tag's id to the id of the tag above it. Filled in the constructor and just read
    // afterwards.
    QHash<QString, QString> m_parents;
};

// A recommended fund as the what-to-buy and subject lists show it: its year, its deepest fall, its fee discount and
// its first manager's years in the trade.
QJsonObject recommended(const DevWorld &world, FundSummaries &summaries, const QString &code, const QStringList &tags) {
    const DevCatalogue::Recommended fund = DevCatalogue::recommended(world, code);
    // Cuts to whole years: 1000 days are 2.74 years and count as 2. The text below shows at least
    // 1, so a manager in the first year is not described with 0 years.
    const int years = int(fund.career.daysTo(TradingCalendar::dayOf(world.now())) / 365.25);
    return {
        {QStringLiteral("fund_code"), code},
        {QStringLiteral("fund_name"), fund.name},
        {QStringLiteral("year_income"), fund.yearIncome},
        {QStringLiteral("maxinum"), summaries.of(code).maxDrawdown},
        {QStringLiteral("discount"), QString(fund.discount).remove(QStringLiteral("折"))},
        {QStringLiteral("describe"), QStringLiteral("基金经理从业%1年，%2。").arg(qMax(1, years)).arg(fund.company)},
        {QStringLiteral("tags"), tags.join(QLatin1Char(','))},
        {QStringLiteral("fund_money_type"), fund.moneyType}};
}

// The page the request asks for of the site's dated recommendations, each with the funds it names.
QJsonArray recommendations(const DevWorld &world, FundSummaries &summaries, const DevHttp::Request &request) {
    const QJsonArray all = world.reference(QStringLiteral("recommendations")).toArray();
    // Six groups a page unless the request says otherwise. The span lies within the array, so the
    // loop needs no check of its own.
    const auto [from, size] = pageSpan(all.size(), request, 6);
    QJsonArray groups;
    for (qsizetype n = from; n < from + size; ++n) {
        const QJsonObject chosen = all.at(n).toObject();
        QJsonObject group{{QStringLiteral("describe"), chosen.value(QLatin1String("describe"))},
                          {QStringLiteral("descrip"), QString()},
                          {QStringLiteral("add_time"), field(chosen, "added")}};
        // Now and then a recommendation carries no funds.
        if (chosen.contains(QLatin1String("funds"))) {
            // Without funds the group has no fundList key at all; a recommendation whose list is
            // present but empty still gets an empty array.
            QJsonArray list;
            for (const QJsonValue &fund : chosen.value(QLatin1String("funds")).toArray()) {
                QStringList tags;
                for (const QJsonValue &tag : fund.toObject().value(QLatin1String("tags")).toArray())
                    tags.append(tag.toString());
                list.append(recommended(world, summaries, field(fund.toObject(), "code"), tags));
            }
            group.insert(QStringLiteral("fundList"), list);
        }
        groups.append(group);
    }
    return groups;
}

// The page the request asks for of the subjects, each with the best of its funds over the year: the funds of its
// tag, its style or its type.
QJsonArray subjects(const DevWorld &world, FundSummaries &summaries, const DevHttp::Request &request) {
    const QJsonArray subjects = world.reference(QStringLiteral("subjects")).toArray();
    const auto [from, size] = pageSpan(subjects.size(), request, 3);
    QJsonArray groups;
    for (qsizetype s = from; s < from + size; ++s) {
        const QJsonObject subject = subjects.at(s).toObject();
        QJsonArray list;
        // The last number runs through 2, 3 and 4 by the subject's place in the whole list: places
        // 0 to 3 give 2, 3, 4 and 2. As `s` is not counted from the start of the page, a subject
        // keeps its number whatever the page size.
        for (const QString &code : FundLists::bestOf(world, field(subject, "subject"), field(subject, "style"),
                                                     field(subject, "type"), int(2 + s % 3)))
            list.append(recommended(world, summaries, code, {}));
        groups.append(QJsonObject{{QStringLiteral("subject_name"), subject.value(QLatin1String("name"))},
                                  {QStringLiteral("fundList"), list}});
    }
    return groups;
}

QList<QJsonObject> articles(const DevWorld &world) {
    // The order fixes the ids sent as category_id, which are the position plus 1, so 基金学堂 is 2.
    // Inserting a name anywhere but at the end would shift the ids after it. A category not listed
    // here gets 0, since indexOf returns -1.
    static const QStringList categories{QStringLiteral("市场观察"), QStringLiteral("基金学堂"),
                                        QStringLiteral("经理访谈"), QStringLiteral("债"),
                                        QStringLiteral("海外资产配置研究")};
    QList<QJsonObject> list;
    for (const QJsonValue &value : world.reference(QStringLiteral("articles")).toArray()) {
        const QJsonObject article = value.toObject();
        list.append(
            {{QStringLiteral("article_id"), field(article, "id")},
             {QStringLiteral("title"), field(article, "title")},
             {QStringLiteral("img_url"), QString()},
             {QStringLiteral("category_name"), field(article, "category")},
             {QStringLiteral("category_id"), QString::number(categories.indexOf(field(article, "category")) + 1)},
             {QStringLiteral("add_time"), field(article, "added")},
             {QStringLiteral("fund_type_name"), QString()},
             {QStringLiteral("fund_type"), QString()},
             {QStringLiteral("fund_money_type"), QString()}});
    }
    return list;
}

// One page of the world's funds that `keep` accepts, as the lists show them.
DevHttp::Reply fundPage(FundListRows &rows, const DevHttp::Request &request,
                        const std::function<bool(const FundLists::Listed &)> &keep) {
    const QList<FundLists::Listed> funds = rows.funds();
    // Holds pointers into `funds`, which therefore has to stay alive and unchanged until the rows
    // are written. This spares copying each match.
    QList<const FundLists::Listed *> matching;
    for (const FundLists::Listed &fund : funds) {
        if (keep(fund))
            matching.append(&fund);
    }
    QJsonArray shown;
    // Paging comes after filtering, so page numbers count the matching funds, and rows.line runs
    // just for the funds on the page.
    for (const FundLists::Listed *fund : pageOf(matching, request, 20))
        shown.append(rows.line(*fund));
    return DevHttp::Reply::success(shown);
}

struct FundListing {
    // The parameters share their names with the members; inside the initialisers the parameters
    // are meant. Members are set up in the order they are declared below, not in the order written
    // here.
    FundListing(DevWorld &world, const std::shared_ptr<FundSummaries> &summaries)
        : world(world)
        , summaries(summaries)
        , rows(world, summaries)
        , tags(world) {}

    // Held by reference, so the world must outlive the routes.
    DevWorld &world;
    std::shared_ptr<FundSummaries> summaries;
    FundListRows rows;
    // The filter's tree of tags is the seed's, read once.
    const FilterTags tags;
};

// The funds of a type, the ordinary ones when none is named.
DevHttp::Reply fundsOfType(FundListing &listing, const DevHttp::Request &request) {
    const QString type = request.params.value(QStringLiteral("fundType"));
    return fundPage(listing.rows, request, [&type](const FundLists::Listed &fund) {
        // A named type is compared with the main type alone; a subtype, which the filter would
        // accept, finds nothing here unless it equals a main type.
        return type.isEmpty() ? fund.type != MoneyType : fund.type == type;
    });
}

DevHttp::Reply filtered(FundListing &listing, const DevHttp::Request &request) {
    // Money funds appear just when the request names their main type. Asking for one of their
    // subtypes leaves `money` false, which rules them out before the tags are looked at.
    const bool money = request.params.value(QStringLiteral("type")) == MoneyType;
    // Taken once per request, so that all funds are measured against the same day.
    const QDate today = TradingCalendar::dayOf(listing.world.now());
    return fundPage(listing.rows, request, [&](const FundLists::Listed &fund) {
        return (fund.type == MoneyType) == money && listing.tags.matches(fund, request, today);
    });
}

DevHttp::Reply recommendationPage(FundListing &listing, const DevHttp::Request &request) {
    // The groups are wrapped in an object under "fund", whereas subjectPage below sends its array
    // bare.
    return DevHttp::Reply::success(
        QJsonObject{{QStringLiteral("fund"), recommendations(listing.world, *listing.summaries, request)}});
}

DevHttp::Reply subjectPage(FundListing &listing, const DevHttp::Request &request) {
    return DevHttp::Reply::success(subjects(listing.world, *listing.summaries, request));
}

DevHttp::Reply articlePage(FundListing &listing, const DevHttp::Request &request) {
    // The whole article list is built first and then cut to the page, 20 at a time by default.
    return DevHttp::Reply::success(array(pageOf(articles(listing.world), request, 20)));
}

// These handlers take no account, so nothing they answer depends on who is asking.
const RouteTable::Open<FundListing> Answers[] = {
    {"fundInfo/index", fundsOfType},    {"fund/FundFilter", filtered},  {"home/index", recommendationPage},
    {"fundInfo/fundList", subjectPage}, {"article/index", articlePage},
};

} // namespace

// The tag tree is read while this runs, so the world must already hold its fundTags; a later
// change to them would not reach the filter. Recommendations, subjects and articles are looked up
// again on each request.
void installFundListRoutes(DevHttp &server, DevWorld &world, const std::shared_ptr<FundSummaries> &summaries) {
    RouteTable::install(server, std::make_shared<FundListing>(world, summaries), Answers);
}
