/*
 * Generates a fixed catalogue of 224 funds and answers the list, filter, recommendation, subject
 * and article requests from it. generateFunds draws the figures, addToWorld hands them to the
 * world as targets for the funds' histories, and showWorldFigures replaces them with what those
 * histories really give, so lists and fund pages agree. The recommendation and subject groups copy
 * fund figures and must therefore be built after that. The handlers share read-only lists and cut
 * out the page a request asks for.
 */
#include "devserver/FundListRoutes.h"

#include "devserver/DevServer.h"
#include "devserver/DevWorld.h"
#include "devserver/FundHistory.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <memory>

namespace {

// One block of generated funds: id is the type sent to the app, suffix ends the fund's name and
// count says how many to make. The order of the blocks matters, since a fund's code, name and
// figures follow from its position across all of them.
struct FundType {
    QString id;
    QString suffix;
    int count;
};

// Ordinary types first; the money funds answer with their own figures.
const QList<FundType> Types = {
    {QStringLiteral("10100"), QStringLiteral("股票"), 46},  {QStringLiteral("10200"), QStringLiteral("混合"), 52},
    {QStringLiteral("10300"), QStringLiteral("债券A"), 44}, {QStringLiteral("10500"), QStringLiteral("商品"), 23},
    {QStringLiteral("10600"), QStringLiteral("QDII"), 25},  {QStringLiteral("10400"), QStringLiteral("货币A"), 34}};
// Must equal the id of the money entry in Types, because isMoney and the filter tell money funds
// apart by it.
const QString MoneyType = QStringLiteral("10400");

const QStringList Houses = {QStringLiteral("澄岚"), QStringLiteral("青屿"), QStringLiteral("明湾"),
                            QStringLiteral("远帆"), QStringLiteral("禾丰"), QStringLiteral("星桥"),
                            QStringLiteral("云栖"), QStringLiteral("鹿鸣")};
const QStringList Themes = {QStringLiteral("新兴动力"), QStringLiteral("稳健增利"), QStringLiteral("价值精选"),
                            QStringLiteral("消费升级"), QStringLiteral("科技先锋"), QStringLiteral("医疗创新"),
                            QStringLiteral("红利优选"), QStringLiteral("均衡成长"), QStringLiteral("绿色能源")};

// One tag list of the filter: {name, tagid, optional child tags}.
QJsonObject tag(const QString &name, const QString &id, const QJsonArray &children = {}) {
    QJsonObject object{{QStringLiteral("name"), name}, {QStringLiteral("tagid"), id}};
    // A tag without children has no "child" key at all, rather than an empty list.
    if (!children.isEmpty())
        object.insert(QStringLiteral("child"), children);
    return object;
}

// The filter's choices. Their keys and ids must agree with the tagIds that generateFunds gives the
// funds: an id offered here that no fund carries would produce an empty list. Parents and children
// have ids of their own, and either can be asked for.
QJsonObject tags() {
    const QJsonArray type{tag(QStringLiteral("股票型"), QStringLiteral("10100")),
                          tag(QStringLiteral("混合型"), QStringLiteral("10200"),
                              {tag(QStringLiteral("偏股混合"), QStringLiteral("10201")),
                               tag(QStringLiteral("偏债混合"), QStringLiteral("10202"))}),
                          tag(QStringLiteral("债券型"), QStringLiteral("10300"),
                              {tag(QStringLiteral("纯债"), QStringLiteral("10301")),
                               tag(QStringLiteral("可转债"), QStringLiteral("10302"))}),
                          tag(QStringLiteral("商品型"), QStringLiteral("10500")),
                          tag(QStringLiteral("QDII"), QStringLiteral("10600")),
                          tag(QStringLiteral("货币型"), MoneyType)};
    const QJsonArray subject{tag(QStringLiteral("新能源"), QStringLiteral("20101")),
                             tag(QStringLiteral("大消费"), QStringLiteral("20102")),
                             tag(QStringLiteral("医药健康"), QStringLiteral("20103")),
                             tag(QStringLiteral("科技"), QStringLiteral("20104"),
                                 {tag(QStringLiteral("半导体"), QStringLiteral("20111")),
                                  tag(QStringLiteral("人工智能"), QStringLiteral("20112"))})};
    const QJsonArray style{tag(QStringLiteral("价值"), QStringLiteral("30101")),
                           tag(QStringLiteral("成长"), QStringLiteral("30102")),
                           tag(QStringLiteral("均衡"), QStringLiteral("30103"))};
    const QJsonArray scale{tag(QStringLiteral("2亿以下"), QStringLiteral("40101")),
                           tag(QStringLiteral("2-10亿"), QStringLiteral("40102")),
                           tag(QStringLiteral("10-50亿"), QStringLiteral("40103")),
                           tag(QStringLiteral("50亿以上"), QStringLiteral("40104"))};
    const QJsonArray sex{tag(QStringLiteral("男"), QStringLiteral("50101")),
                         tag(QStringLiteral("女"), QStringLiteral("50102"))};
    const QJsonArray year{tag(QStringLiteral("3年以下"), QStringLiteral("60101")),
                          tag(QStringLiteral("3-5年"), QStringLiteral("60102")),
                          tag(QStringLiteral("5年以上"), QStringLiteral("60103"))};
    return {{QStringLiteral("type"), type},   {QStringLiteral("subject"), subject}, {QStringLiteral("style"), style},
            {QStringLiteral("scale"), scale}, {QStringLiteral("sex"), sex},         {QStringLiteral("year"), year}};
}

// A generated fund: what the lists show and the tag ids the filter matches.
struct Fund {
    QJsonObject shown;
    // A fund lists its parent id and, where it has one, its child id, so it is found by both. An
    // empty entry means there is no child and does no harm, as filtered skips empty requests.
    QMap<QString, QStringList> tagIds; // filter key -> ids it matches
};

// A small fixed-seed generator, so every run and every test sees the same figures.
class Figures {
public:
    // Unsigned arithmetic wraps at 32 bits by definition, so the sequence for a seed is the same
    // on every platform.
    explicit Figures(quint32 seed)
        : m_state(seed * 2654435761u + 1) {}
    // Gives 0 to bound - 1; bound must be positive. The low 8 bits are dropped because in a
    // generator of this kind they repeat after short cycles. Each call moves the state on, so
    // adding or reordering draws changes the figures drawn after them.
    int next(int bound) {
        m_state = m_state * 1664525u + 1013904223u;
        return int((m_state >> 8) % quint32(bound));
    }
    // Both ends can occur, as the draw runs from 0 to 10000: between 1.2 and 3.2 a draw of 5000
    // gives "2.20".
    QString percent(double from, double to) {
        return QString::number(from + (to - from) * next(10001) / 10000.0, 'f', 2);
    }

private:
    quint32 m_state;
};

// Builds the funds type by type, with serial counting on across types while i restarts in each.
// Everything about a fund follows from these two numbers and its type, so raising the count of an
// early type shifts the codes and figures of the types after it.
QList<Fund> generateFunds() {
    QList<Fund> funds;
    int serial = 0;
    for (const FundType &type : Types) {
        for (int i = 0; i < type.count; ++i, ++serial) {
            // A generator for each fund keeps them independent: an extra draw for one fund leaves
            // the others' figures alone.
            Figures figures(quint32(serial + 7));
            // Pads the number to four digits: serial 0 becomes "970001" and serial 223 becomes
            // "970224".
            const QString code = QStringLiteral("97%1").arg(serial + 1, 4, 10, QLatin1Char('0'));
            // House and theme advance at different speeds, which varies the pairs. Serial 10 takes
            // house 10 % 8 = 2 and theme 10 / 3 = 3, giving "明湾消费升级股票".
            const QString name =
                Houses.at(serial % Houses.size()) + Themes.at((serial / 3) % Themes.size()) + type.suffix;
            Fund fund;
            QJsonObject &shown = fund.shown;
            shown.insert(QStringLiteral("fund_name"), name);
            shown.insert(QStringLiteral("code"), code);
            shown.insert(QStringLiteral("fund_type"), type.id);
            // Money funds carry a seven-day yield in place of a net value and rises, so code that
            // reads those keys from them gets empty strings.
            if (type.id == MoneyType) {
                shown.insert(QStringLiteral("yield_7day"), figures.percent(1.2, 3.2));
                shown.insert(QStringLiteral("fund_type_name"), QStringLiteral("货币型"));
                shown.insert(QStringLiteral("pid"), QString::number(5000 + serial));
            } else {
                // Ranges from 0.6000 to 3.5999.
                shown.insert(QStringLiteral("fund_net"), QString::number(0.6 + figures.next(30000) / 10000.0, 'f', 4));
                shown.insert(QStringLiteral("year_income"), figures.percent(-12, 28));
                shown.insert(QStringLiteral("month_rise"), figures.percent(-6, 8));
                shown.insert(QStringLiteral("month_rate_3"), figures.percent(-12, 15));
                shown.insert(QStringLiteral("month_rate_6"), figures.percent(-18, 25));
                // Young funds have no one-year figure yet.
                shown.insert(QStringLiteral("year_rate_1"), i % 9 == 8 ? QString() : figures.percent(-25, 40));
                shown.insert(QStringLiteral("fund_money_type"), QStringLiteral("0"));
            }
            // The two types with child tags alternate between them: the first three digits of
            // "10200" plus "01" or "02" give "10201" for even i and "10202" for odd i.
            const QString subtype =
                type.id == QLatin1String("10200") || type.id == QLatin1String("10300")
                    ? type.id.left(3) + QString::number(1 + i % 2).rightJustified(2, QLatin1Char('0'))
                    : QString();
            fund.tagIds.insert(QStringLiteral("type"), {type.id, subtype});
            const QString subject = QStringLiteral("2010%1").arg(1 + serial % 4);
            // Subject "20104" is the one with children: serial 3 gets it, and with i = 3 also the
            // child "20112".
            fund.tagIds.insert(
                QStringLiteral("subject"),
                {subject, subject == QLatin1String("20104") ? QStringLiteral("2011%1").arg(1 + i % 2) : QString()});
            // The divisors differ from tag to tag, so the tags do not change in step and combined
            // filters still find funds.
            fund.tagIds.insert(QStringLiteral("style"), {QStringLiteral("3010%1").arg(1 + serial % 3)});
            fund.tagIds.insert(QStringLiteral("scale"), {QStringLiteral("4010%1").arg(1 + (serial / 2) % 4)});
            fund.tagIds.insert(QStringLiteral("sex"), {QStringLiteral("5010%1").arg(1 + (serial / 5) % 2)});
            fund.tagIds.insert(QStringLiteral("year"), {QStringLiteral("6010%1").arg(1 + (serial / 3) % 3)});
            funds.append(fund);
        }
    }
    return funds;
}

// A missing, unreadable, zero or negative number falls back, so callers can count on a positive
// value as long as the fallback is one.
int number(const DevServer::Request &request, const QString &key, int fallback) {
    bool ok = false;
    const int value = request.params.value(key).toInt(&ok);
    return ok && value > 0 ? value : fallback;
}

// The page the request asks for; past the end an empty page.
QJsonArray page(const QList<QJsonObject> &items, const DevServer::Request &request, int defaultSize) {
    // Caps what one request can fetch at 100 items, whatever it asks for.
    const int size = qMin(number(request, QStringLiteral("pageSize"), defaultSize), 100);
    // Pages count from 1: page 3 of size 20 starts at item 40. Widening before the multiplication
    // keeps a huge page number from overflowing int where qsizetype has 64 bits.
    const qsizetype from = qsizetype(number(request, QStringLiteral("page"), 1) - 1) * size;
    QJsonArray slice;
    for (qsizetype i = from; i < items.size() && i < from + size; ++i)
        slice.append(items.at(i));
    return slice;
}

bool isMoney(const Fund &fund) {
    return fund.shown.value(QStringLiteral("fund_type")).toString() == MoneyType;
}

// With no type given, lists the ordinary funds and leaves out the money funds, whose entries have
// different keys. A given type is compared with the fund's main type, so a child id such as
// "10201" finds nothing here, unlike in filtered.
QJsonArray byType(const QList<Fund> &funds, const DevServer::Request &request) {
    const QString type = request.params.value(QStringLiteral("fundType"));
    QList<QJsonObject> matching;
    for (const Fund &fund : funds) {
        const bool money = isMoney(fund);
        if (type.isEmpty() ? !money : fund.shown.value(QStringLiteral("fund_type")).toString() == type)
            matching.append(fund.shown);
    }
    return page(matching, request, 20);
}

QJsonArray filtered(const QList<Fund> &funds, const DevServer::Request &request) {
    // Money and ordinary funds are not mixed in one answer: money funds appear when "type" is
    // exactly their id, and any other request, including one without filters, searches the
    // ordinary funds.
    const bool money = request.params.value(QStringLiteral("type")) == MoneyType;
    QList<QJsonObject> matching;
    for (const Fund &fund : funds) {
        if (isMoney(fund) != money)
            continue;
        bool matches = true;
        // The tag keys double as parameter names. A fund must satisfy each key the request fills
        // in, while an empty or absent one sets no limit. The value is compared whole, as a single
        // id: type "10300" with subject "20104" keeps bond funds of that subject.
        for (auto it = fund.tagIds.cbegin(); it != fund.tagIds.cend() && matches; ++it) {
            const QString wanted = request.params.value(it.key());
            matches = wanted.isEmpty() || it.value().contains(wanted);
        }
        if (matches)
            matching.append(fund.shown);
    }
    return page(matching, request, 20);
}

// A recommended fund as the what-to-buy and subject lists show it.
QJsonObject recommended(const Fund &fund, int index) {
    const QJsonObject &shown = fund.shown;
    static const QStringList tagTexts = {QStringLiteral("五星评级"), QStringLiteral("长期稳健"),
                                         QStringLiteral("低回撤"),   QStringLiteral("明星经理"),
                                         QStringLiteral("费率优惠"), QStringLiteral("行业龙头")};
    QStringList fundTags;
    // Gives 0 to 3 tags; for multiples of 4 the joined text is empty.
    for (int i = 0; i < index % 4; ++i)
        fundTags.append(tagTexts.at((index + i) % tagTexts.size()));
    return {{QStringLiteral("fund_code"), shown.value(QStringLiteral("code"))},
            {QStringLiteral("fund_name"), shown.value(QStringLiteral("fund_name"))},
            {QStringLiteral("year_income"), shown.value(QStringLiteral("year_income"))},
            {QStringLiteral("maxinum"), shown.value(QStringLiteral("maxinum"))},
            {QStringLiteral("discount"), QString::number(1 + index % 4)},
            {QStringLiteral("describe"),
             QStringLiteral("基金经理从业%1年,重仓行业龙头,近三年回撤控制优于同类平均。").arg(3 + index % 8)},
            {QStringLiteral("tags"), fundTags.join(QLatin1Char(','))},
            {QStringLiteral("fund_money_type"), shown.value(QStringLiteral("fund_money_type"))}};
}

// Makes 15 groups of 2 to 4 funds, with the four texts taking turns.
QList<QJsonObject> recommendations(const QList<Fund> &funds) {
    static const QStringList reasons = {
        QStringLiteral("市场震荡加剧,优选回撤控制出色的均衡型基金,适合稳健投资者逐步建仓。"),
        QStringLiteral("新能源与科技板块景气度持续回升,政策面与基本面共振。以下基金长期业绩稳定,基金经理经验丰富,"
                       "在过去三年的多轮市场调整中回撤明显小于同类平均,同时保持了较高的超额收益。适合能够承受一定"
                       "波动、追求长期增值的投资者分批买入,持有期建议一年以上。"),
        QStringLiteral("债市收益率处于相对高位,纯债基金配置价值凸显,可作为组合的稳定器。"),
        QStringLiteral("消费复苏逐步确认,龙头企业盈利改善。我们精选了三只重仓消费的基金:它们的选股风格偏向"
                       "高质量成长,持仓集中度适中,换手率较低。历史数据显示,在消费景气上行周期中,这类基金的"
                       "超额收益较为显著。建议定投方式参与,平滑短期波动带来的影响。")};
    QList<QJsonObject> groups;
    const qint64 day = 86400;
    for (int g = 0; g < 15; ++g) {
        QJsonArray list;
        // The modulus keeps the pick among the first 180 funds. The ordinary types come first and
        // number 190, so no money fund is recommended; shrinking or reordering Types can break
        // that.
        for (int i = 0; i < 2 + g % 3; ++i)
            list.append(recommended(funds.at((g * 7 + i * 11) % 180), g + i));
        // Times step back three days per group from a fixed moment, so the newest group comes
        // first and repeated runs give the same times.
        QJsonObject group{{QStringLiteral("describe"), reasons.at(g % reasons.size())},
                          {QStringLiteral("descrip"), QString()},
                          {QStringLiteral("add_time"), QString::number(1765500000 - g * 3 * day)}};
        // Now and then a recommendation carries no funds.
        if (g % 5 != 4)
            group.insert(QStringLiteral("fundList"), list);
        groups.append(group);
    }
    return groups;
}

// One group per subject name, holding 2 to 4 funds picked as in recommendations but with other
// steps. The funds are chosen by position, not by their subject tags.
QList<QJsonObject> subjects(const QList<Fund> &funds) {
    static const QStringList names = {QStringLiteral("新能源"),   QStringLiteral("大消费"),  QStringLiteral("医药健康"),
                                      QStringLiteral("半导体"),   QStringLiteral("高股息"),  QStringLiteral("稳健债券"),
                                      QStringLiteral("海外配置"), QStringLiteral("黄金避险")};
    QList<QJsonObject> groups;
    for (int s = 0; s < names.size(); ++s) {
        QJsonArray list;
        for (int i = 0; i < 2 + s % 3; ++i)
            list.append(recommended(funds.at((s * 13 + i * 5) % 180), s * 3 + i));
        groups.append({{QStringLiteral("subject_name"), names.at(s)}, {QStringLiteral("fundList"), list}});
    }
    return groups;
}

QList<QJsonObject> articles() {
    static const QStringList categories = {QStringLiteral("市场观察"), QStringLiteral("基金学堂"),
                                           QStringLiteral("经理访谈"), QStringLiteral("债"),
                                           QStringLiteral("海外资产配置研究")};
    static const QStringList headlines = {
        QStringLiteral("一季度基金调仓路线图:加仓科技与消费"), QStringLiteral("定投三年,如何选择适合自己的指数基金"),
        QStringLiteral("澄岚基金经理:长期看好高质量成长"), QStringLiteral("纯债基金的收益从哪里来"),
        QStringLiteral("全球资产配置的三个常见误区")};
    QList<QJsonObject> list;
    for (int i = 0; i < 55; ++i) {
        // Headlines and categories both have five entries, so a headline keeps the same category
        // each time it returns. Six articles share a day: i = 0 falls on the 12th and i = 54, with
        // 54 / 6 = 9, on "03", so the list runs from newest to oldest.
        list.append(
            {{QStringLiteral("article_id"), QString::number(8000 + i)},
             {QStringLiteral("title"), headlines.at(i % headlines.size())},
             {QStringLiteral("img_url"), QString()},
             {QStringLiteral("category_name"), categories.at(i % categories.size())},
             {QStringLiteral("category_id"), QString::number(1 + i % categories.size())},
             {QStringLiteral("add_time"), QStringLiteral("2025-12-%1 09:30").arg(12 - i / 6, 2, 10, QLatin1Char('0'))},
             {QStringLiteral("fund_type_name"), QString()},
             {QStringLiteral("fund_type"), QString()},
             {QStringLiteral("fund_money_type"), QString()}});
    }
    return list;
}

// The listed funds join the world, so each opens on its own page; their histories are bent to the list's rises, the
// year's being the one the fund's page shows. A fund with no one-year figure is younger than a year.
void addToWorld(DevWorld &world, const QList<Fund> &funds) {
    // One transaction spans all the funds, instead of one for each insert.
    world.transaction([&] {
        for (const Fund &fund : funds) {
            const auto shown = [&fund](const char *key) { return fund.shown.value(QLatin1String(key)).toString(); };
            const bool money = shown("fund_type") == MoneyType;
            // The world's names for the figures differ from the list's: its "yearIncome" takes
            // year_rate_1, not the list's year_income. Figures a fund does not have go in as empty
            // strings, and a money fund's net value is fixed at 1.0000.
            QJsonObject seed{{QStringLiteral("code"), shown("code")},
                             {QStringLiteral("name"), shown("fund_name")},
                             {QStringLiteral("type"), shown("fund_type")},
                             {QStringLiteral("moneyType"), money ? QStringLiteral("1") : QStringLiteral("0")},
                             {QStringLiteral("net"), money ? QStringLiteral("1.0000") : shown("fund_net")},
                             {QStringLiteral("yield7"), shown("yield_7day")},
                             {QStringLiteral("monthRise"), shown("month_rise")},
                             {QStringLiteral("threeMonthRise"), shown("month_rate_3")},
                             {QStringLiteral("sixMonthRise"), shown("month_rate_6")},
                             {QStringLiteral("yearIncome"), shown("year_rate_1")}};
            // 200 days fall short of a year, which fits the missing one-year figure. Money funds
            // lack that key too, so they have to be excluded here.
            if (!money && shown("year_rate_1").isEmpty())
                seed.insert(QStringLiteral("historyDays"), 200);
            world.addFund(seed);
        }
    });
}

// The list shows the rises, falls and rising months as the funds' pages read them off their histories, and a money
// fund the income its history ends on.
void showWorldFigures(const DevWorld &world, QList<Fund> &funds) {
    for (Fund &fund : funds) {
        const QString code = fund.shown.value(QLatin1String("code")).toString();
        if (isMoney(fund)) {
            // Takes the value of the latest day. Money funds then skip the rest, which reads a
            // price history.
            fund.shown.insert(
                QStringLiteral("wan_per_nav"),
                world.text(QStringLiteral("SELECT wan FROM money_yields WHERE code = ? ORDER BY day DESC LIMIT 1"),
                           {code}));
            continue;
        }
        // Needs the fund's history in the world, so addToWorld must have run on this same world
        // first.
        const FundHistory history(world, code);
        fund.shown.insert(QStringLiteral("maxinum"), history.maxDrawdown());
        fund.shown.insert(QStringLiteral("month_rise_chance"), history.monthRiseChance());
        for (const auto &[key, months] : {std::pair{"month_rise", 1}, std::pair{"month_rate_3", 3},
                                          std::pair{"month_rate_6", 6}, std::pair{"year_rate_1", 12}}) {
            // A figure left empty stays empty, so a young fund does not gain a one-year rise. The
            // others are overwritten with the rise over 1, 3, 6 or 12 months that the history
            // gives.
            if (!fund.shown.value(QLatin1String(key)).toString().isEmpty())
                fund.shown.insert(QLatin1String(key), history.rise(months));
        }
    }
}

} // namespace

void installFundListRoutes(DevServer &server) {
    // Every world holds the same listed funds, so their figures are read back once.
    static const QList<Fund> listed = [&server] {
        QList<Fund> funds = generateFunds();
        addToWorld(server.world(), funds);
        showWorldFigures(server.world(), funds);
        return funds;
    }();
    // Seeds this server's world from the read-back figures. This happens on the first call too, so
    // each world is given the same seeds last.
    addToWorld(server.world(), listed);
    // The handlers outlive this function, so they share ownership of the lists. The lists are
    // const, so requests can read them but not change them.
    const auto funds = std::make_shared<const QList<Fund>>(listed);
    const auto groups = std::make_shared<const QList<QJsonObject>>(recommendations(*funds));
    const auto subjectGroups = std::make_shared<const QList<QJsonObject>>(subjects(*funds));
    const auto news = std::make_shared<const QList<QJsonObject>>(articles());

    server.route(QStringLiteral("fund/gettags"),
                 [](const DevServer::Request &) { return DevServer::Reply::success(tags()); });
    server.route(QStringLiteral("fundInfo/index"), [funds](const DevServer::Request &request) {
        return DevServer::Reply::success(byType(*funds, request));
    });
    server.route(QStringLiteral("fund/FundFilter"), [funds](const DevServer::Request &request) {
        return DevServer::Reply::success(filtered(*funds, request));
    });
    // This reply wraps the page in an object under "fund", where the other paged routes send the
    // bare array. The last argument is the page size used when the request names none.
    server.route(QStringLiteral("home/index"), [groups](const DevServer::Request &request) {
        return DevServer::Reply::success(QJsonObject{{QStringLiteral("fund"), page(*groups, request, 6)}});
    });
    server.route(QStringLiteral("fundInfo/fundList"), [subjectGroups](const DevServer::Request &request) {
        return DevServer::Reply::success(page(*subjectGroups, request, 3));
    });
    server.route(QStringLiteral("article/index"), [news](const DevServer::Request &request) {
        return DevServer::Reply::success(page(*news, request, 20));
    });
}
