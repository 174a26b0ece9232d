#include "devserver/CommunityRoutes.h"

#include "devserver/CommunityPeople.h"
#include "devserver/DevAccounts.h"
#include "devserver/DevFeeds.h"
#include "devserver/DevServer.h"
#include "devserver/DevWorld.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Ids above this are the users' own posts, kept in the world.
constexpr int StoredFeeds = 100000;

const QStringList Thoughts = {QStringLiteral("最近市场震荡，坚持每周定投，不追涨不杀跌。"),
                              QStringLiteral("债券部分做底仓，权益部分慢慢加，心态比收益更重要。"),
                              QStringLiteral("今天看了季报，基金经理调仓到了消费和医药，\n\n\n后面继续观察。"),
                              QStringLiteral("止盈了一部分，留着现金等下一次机会。"),
                              QStringLiteral("新手提问：指数基金和主动基金到底怎么选？欢迎大家讨论。")};

class Feeds {
public:
    explicit Feeds(DevServer &server)
        : m_server(server)
        , m_world(server.world()) {}

    QString picture(const QString &name) const {
        return QStringLiteral("http://127.0.0.1:%1/img/%2").arg(m_server.webPort()).arg(name);
    }

    // Item n of the invented stream: a mix of posts, posts with pictures, trade notices and relays.
    QJsonObject item(int n, const QString &viewer) const {
        const CommunityAuthor &author = Authors.at(n % Authors.size());
        const CommunityFund &fund = Funds.at(n % Funds.size());
        const QString fid = QString::number(50000 + n);
        QJsonObject object{{QStringLiteral("fid"), fid},
                           {QStringLiteral("user_id"), author.id},
                           {QStringLiteral("nickname"), author.nickname},
                           {QStringLiteral("headimgurl"), picture(QStringLiteral("avatar.png"))},
                           {QStringLiteral("create_time"), QString::number(1765500000 - n * 5400)},
                           {QStringLiteral("praise_cnt"), praiseCount(fid)},
                           {QStringLiteral("is_praise"), praised(viewer, fid) ? "1" : "0"},
                           {QStringLiteral("comment_cnt"), QString::number((n * 37) % 130)},
                           {QStringLiteral("relay_cnt"), QStringLiteral("0")},
                           {QStringLiteral("type"), QStringLiteral("0")},
                           {QStringLiteral("index_img_min"), QString()},
                           {QStringLiteral("index_img_big"), QString()}};
        switch (n % 5) {
        case 0:
            object.insert(QStringLiteral("title"), QStringLiteral("说说我对%1的看法").arg(fund.name));
            object.insert(QStringLiteral("content"),
                          QStringLiteral("持有 %1 一年了，%2").arg(fundLink(fund), Thoughts.at(n % Thoughts.size())));
            break;
        case 1:
            object.insert(QStringLiteral("type"), QStringLiteral("16"));
            object.insert(QStringLiteral("content"), Thoughts.at(n % Thoughts.size()));
            object.insert(QStringLiteral("index_img_min"), picture(QStringLiteral("photo_min.png")));
            object.insert(QStringLiteral("index_img_big"), picture(QStringLiteral("photo.png")));
            break;
        case 2:
            object.insert(QStringLiteral("type"), QStringLiteral("3"));
            object.insert(QStringLiteral("content"), QStringLiteral("刚刚买入了 %1").arg(fundLink(fund)));
            object.insert(QStringLiteral("order_info"),
                          QJsonObject{{QStringLiteral("amount"), QStringLiteral("5000.00")},
                                      {QStringLiteral("fund_code"), fund.code},
                                      {QStringLiteral("fund_name"), fund.name},
                                      {QStringLiteral("amount_type"), QStringLiteral("1")},
                                      {QStringLiteral("fund_money_type"), fund.moneyType}});
            break;
        case 3: {
            // A relay of a relay: two quoted levels.
            object.insert(QStringLiteral("type"), QStringLiteral("2"));
            object.insert(QStringLiteral("content"), QStringLiteral("转发一下，说得很在理。"));
            QJsonObject inner = quoted(n + 1, Authors.at((n + 2) % Authors.size()));
            inner.insert(QStringLiteral("type"), QStringLiteral("16"));
            inner.insert(QStringLiteral("index_img_min"), picture(QStringLiteral("photo_min.png")));
            inner.insert(QStringLiteral("index_img_big"), picture(QStringLiteral("photo.png")));
            QJsonObject outer = quoted(n + 2, Authors.at((n + 1) % Authors.size()));
            outer.insert(QStringLiteral("type"), QStringLiteral("2"));
            outer.insert(QStringLiteral("old"), inner);
            object.insert(QStringLiteral("old"), outer);
            break;
        }
        default:
            object.insert(QStringLiteral("content"), Thoughts.at(n % Thoughts.size()));
            object.insert(QStringLiteral("title"), n % 2 ? QJsonValue(QJsonValue::Null) : QJsonValue(QString()));
            break;
        }
        return object;
    }

    QJsonObject quoted(int n, const CommunityAuthor &author) const {
        return {{QStringLiteral("fid"), QString::number(60000 + n)},
                {QStringLiteral("user_id"), author.id},
                {QStringLiteral("nickname"), author.nickname},
                {QStringLiteral("title"), n % 2 ? QStringLiteral("定投三年的一点心得") : QString()},
                {QStringLiteral("content"), Thoughts.at(n % Thoughts.size())},
                {QStringLiteral("create_time"), QString::number(1765400000 - n * 3600)}};
    }

    // The users' own posts start without praise; the invented ones with a little.
    QString praiseCount(const QString &fid) const {
        const int praises =
            m_world.text(QStringLiteral("SELECT count(*) FROM feed_praises WHERE fid = ?"), {fid}).toInt();
        return QString::number((fid.toInt() > StoredFeeds ? 0 : fid.toInt() % 11) + praises);
    }

    bool praised(const QString &viewer, const QString &fid) const {
        return !m_world.text(QStringLiteral("SELECT 1 FROM feed_praises WHERE user_id = ? AND fid = ?"), {viewer, fid})
                    .isNull();
    }

    // Praise held per viewer: a repeated call changes nothing.
    void praise(const QString &viewer, const QString &fid, bool on) {
        m_world.exec(on ? QStringLiteral("INSERT OR IGNORE INTO feed_praises(user_id, fid) VALUES (?, ?)")
                        : QStringLiteral("DELETE FROM feed_praises WHERE user_id = ? AND fid = ?"),
                     {viewer, fid});
    }

    // One page of the users' own posts `first`, then the invented items whose numbers `keep` accepts, out of
    // `total`.
    QJsonObject page(const DevServer::Request &request, int total, const std::function<bool(int)> &keep,
                     const QString &viewer, const QList<QJsonObject> &first = {}) const {
        const int page = qMax(1, request.params.value(QStringLiteral("page")).toInt());
        const int size = qBound(1, request.params.value(QStringLiteral("pageSize")).toInt(), 50);
        QJsonArray all;
        for (QJsonObject post : first) {
            const QString fid = post.value(QLatin1String("fid")).toString();
            post.insert(QStringLiteral("praise_cnt"), praiseCount(fid));
            post.insert(QStringLiteral("is_praise"), praised(viewer, fid) ? "1" : "0");
            all.append(post);
        }
        for (int n = 0; n < total; ++n) {
            if (keep(n))
                all.append(item(n, viewer));
        }
        QJsonArray list;
        for (int i = (page - 1) * size; i < qMin<int>(all.size(), page * size); ++i)
            list.append(all.at(i));
        return {{QStringLiteral("list"), list}};
    }

private:
    DevServer &m_server;
    DevWorld &m_world;
};

constexpr int TimelineSize = 24;

} // namespace

void installCommunityRoutes(DevServer &server, const std::shared_ptr<DevAccounts> &accounts) {
    const auto feeds = std::make_shared<Feeds>(server);
    const auto stored = std::make_shared<DevFeeds>(server.world(), server);

    server.route(QStringLiteral("feed/selfFeed"), [accounts, feeds, stored](const DevServer::Request &request) {
        if (!accounts->authorised(request))
            return DevAccounts::notSignedIn();
        const QString viewer = request.params.value(QStringLiteral("userId"));
        return DevServer::Reply::success(feeds->page(
            request, TimelineSize, [](int) { return true; }, viewer, stored->timeline(viewer)));
    });

    server.route(QStringLiteral("feed/getFeedByUserId"), [accounts, feeds, stored](const DevServer::Request &request) {
        if (!accounts->authorised(request))
            return DevAccounts::notSignedIn();
        const QString viewer = request.params.value(QStringLiteral("userId"));
        const QString owner = request.params.value(QStringLiteral("tuserId"));
        return DevServer::Reply::success(feeds->page(
            request, TimelineSize, [owner](int n) { return Authors.at(n % Authors.size()).id == owner; }, viewer,
            stored->byAuthor(owner)));
    });

    // A user's viewpoints: the titled posts among their items.
    server.route(QStringLiteral("feed/getviewpoint"), [accounts, feeds, stored](const DevServer::Request &request) {
        if (!accounts->authorised(request))
            return DevAccounts::notSignedIn();
        const QString viewer = request.params.value(QStringLiteral("userId"));
        const QString owner = request.params.value(QStringLiteral("tuserId"));
        return DevServer::Reply::success(feeds->page(
            request, TimelineSize, [owner](int n) { return n % 5 == 0 && Authors.at(n % Authors.size()).id == owner; },
            viewer, stored->byAuthor(owner, true)));
    });

    // Readable signed out; praise marks show only for a signed-in viewer.
    server.route(QStringLiteral("comment/getFeedByFundCode"), [accounts, feeds](const DevServer::Request &request) {
        const QString viewer =
            accounts->authorised(request) ? request.params.value(QStringLiteral("userId")) : QString();
        const QString code = request.params.value(QStringLiteral("fundCode"));
        return DevServer::Reply::success(feeds->page(
            request, TimelineSize, [code](int n) { return Funds.at(n % Funds.size()).code == code; }, viewer));
    });

    for (const bool on : {true, false}) {
        const QString path = on ? QStringLiteral("feed/praisefeed") : QStringLiteral("feed/delpraise");
        server.route(path, [accounts, feeds, on](const DevServer::Request &request) {
            if (request.method != QLatin1String("POST"))
                return DevServer::Reply::failure(QStringLiteral("-2"), QStringLiteral("请求方式错误"));
            if (!accounts->authorised(request))
                return DevAccounts::notSignedIn();
            const QString fid = request.params.value(QStringLiteral("feedId"));
            if (fid.isEmpty())
                return DevServer::Reply::failure(QStringLiteral("-3"), QStringLiteral("动态不存在"));
            feeds->praise(request.params.value(QStringLiteral("userId")), fid, on);
            return DevServer::Reply::success(QJsonObject{{QStringLiteral("praise_cnt"), feeds->praiseCount(fid)}});
        });
    }
}
