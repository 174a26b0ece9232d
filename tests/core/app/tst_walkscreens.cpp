#include "account/profile/SignOut.h"
#include "app/AppScreens.h"
#include "community/models/FundIntelegent.h"
#include "core/app/AppDelegate.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/Config.h"
#include "core/screens/FullScreenViewController.h"
#include "core/screens/NetworkErrorView.h"
#include "core/screens/NoDataView.h"
#include "core/screens/PagedTableViewController.h"
#include "core/screens/UpdateCheck.h"
#include "core/toolbox/CompactRows.h"
#include "core/toolbox/Utils.h"
#include "core/web/PageBridge.h"
#include "funds/charts/Plotwane.h"
#include "funds/models/DepositionPlan_FundInfo.h"
#include "platform/HttpClient.h"
#include "platform/Image.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/ProgressHUD.h"
#include "platform/Reachability.h"
#include "platform/ScreenRegistry.h"
#include "platform/TabStrip.h"
#include "platform/TableView.h"
#include "platform/Toast.h"
#include "platform/WebView.h"
#include "platform/Window.h"
#include "tests/core/app/KeyboardReach.h"
#include "tests/core/app/KeyboardWalk.h"
#include "tests/support/ApiCall.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/SeededSignIn.h"
#include "tests/support/Settle.h"
#include "tests/support/ShownTexts.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestSetup.h"
#include "tests/support/TestShare.h"
#include "tests/support/WorldSession.h"
#include "trading/models/AmountRecordInfo.h"

#include <QAbstractButton>
#include <QApplication>
#include <QJsonArray>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <QTextDocument>
#include <QTextEdit>

#include <array>
#include <functional>
#include <memory>
#include <optional>

namespace {

// How long a request waits in the walk with time-outs.
constexpr int FailingDeadline = 300;

// How a screen is opened: by the hand-over its callers give, on the tab they live in, pushed or presented; or
// from a list screen, with the list's own first item.
struct Road {
    Road(int tab = 0, const QString &builder = {}, const QVariantMap &passDic = {}, const QVariant &passValue = {},
         bool presented = false, const QString &fromList = {}, std::function<bool(const QVariant &)> pick = {})
        : tab(tab)
        , builder(builder)
        , passDic(passDic)
        , passValue(passValue)
        , presented(presented)
        , fromList(fromList)
        , pick(std::move(pick)) {}

    int tab;
    QString builder;
    QVariantMap passDic;
    QVariant passValue;
    bool presented;
    // Laid over the whole window, as the first-run guide is.
    bool overlay = false;
    // Typed into the screen's first field once it is open, as a search's words are.
    QString typed;
    // A list screen whose first item (the first `pick` takes, when given) the opener hands over as passValue.
    QString fromList;
    std::function<bool(const QVariant &item)> pick;
};

// A field of a model handed between screens, read by name.
QString field(const QVariant &item, const char *name) {
    const QMetaObject *meta = item.metaType().metaObject();
    const int index = meta ? meta->indexOfProperty(name) : -1;
    return index < 0 ? item.toMap().value(QLatin1String(name)).toString()
                     : meta->property(index).readOnGadget(item.constData()).toString();
}

bool isProgrammeOrder(const QVariant &item) {
    return field(item, "programmeId").toInt() != 0;
}

// How the server fails a screen's requests. Web pages cannot answer with the API's envelope: in that walk and the
// time-out's they get a server error of their own (a page's own time-out is the web view's, tested with it).
enum class Failure { HttpError, Envelope, TimeOut, Offline };

const char *failureName(Failure failure) {
    switch (failure) {
    case Failure::HttpError:
        return "500";
    case Failure::Envelope:
        return "refused";
    case Failure::TimeOut:
        return "time-out";
    case Failure::Offline:
        return "offline";
    }
    return "";
}

// What a screen showed once loaded, to read its failure against.
struct Loaded {
    ShownTexts texts;
    // Its texts and the lines of its web pages.
    int content = 0;
    QString title;
    bool saysEmpty = false;
    // The screen closes itself as it loads, as the sign-in screen does for a signed-in user.
    bool closes = false;
    // The screen's own texts and the hints of its empty fields, by place.
    QList<std::pair<QString, QString>> own;
    // What the screen asked of the server as it loaded, changes of state left out.
    QStringList asked;
    // The requests the screen names as its content's and asked for: where there are two or more, each also fails
    // alone.
    QStringList loads;
    // Where its money actions showed enabled.
    QStringList moneyActions;
};

} // namespace

Q_DECLARE_METATYPE(Road)
Q_DECLARE_METATYPE(Failure)

namespace {

// The fund reference the fund screens are handed, as their openers hand it.
QVariantMap fundInfo(const QString &code, const QString &name, const QString &moneyType = QStringLiteral("0")) {
    const QVariantMap fields{{QStringLiteral("fundCode"), code},
                             {QStringLiteral("fundName"), name},
                             {QStringLiteral("fund_money_type"), moneyType},
                             {QStringLiteral("fund_type"), QStringLiteral("1")}};
    return {{QStringLiteral("FundInfo"),
             QVariant::fromValue(Utils::objectWithDictionary<DepositionPlan_FundInfo>(QVariant(fields)))}};
}

QVariantMap someone() {
    return {{QStringLiteral("user_id"), QStringLiteral("30001")},
            {QStringLiteral("nickname"), QStringLiteral("青屿慢投")}};
}

// What the walk puts in the world before it starts, so that the screens of programmes and follow-buys have a
// record to open: a paid programme order and a follow-buy of 2001's portfolio, by the ready account; and a top-up
// of its cash account, as its records list it.
struct Seeded {
    QString programmeOrder;
    QString followBuy;
    // The ready account's latest top-up, as the cash records list it.
    QVariantMap topUp;
};

// The roads, by the name a row of the walk carries; a screen with none is pushed plainly on the home tab.
QMap<QString, std::pair<QString, Road>> roads(const Seeded &seeded) {
    const QString held = QStringLiteral("960004");
    const QString heldName = QStringLiteral("澄岚新兴动力股票");
    QMap<QString, std::pair<QString, Road>> map;
    const auto add = [&map](const QString &row, const QString &screen, Road road) {
        map.insert(row, {screen, std::move(road)});
    };
    add("Index3ViewController", "Index3ViewController", {0});
    add("OptionsViewController", "OptionsViewController", {1});
    add("WebViewController", "WebViewController", {2});
    add("HotPointViewController", "HotPointViewController", {3});
    add("PersonalInfoCenterViewController", "PersonalInfoCenterViewController", {4});
    add("WebViewController article", "WebViewController", {0, "shouldLogin", {{"article_id", "1"}}});
    // A post's page, as the community stream opens it.
    add("WebViewController post", "WebViewController",
        {3,
         "shouldLogin",
         {{"WEB_USEAGE", "hotPoint"}, {"dynameicModel", QVariantMap{{"fid", "50001"}, {"user_id", "30002"}}}}});
    add("OptionsViewController other", "OptionsViewController", {3, "other", {{"userid", "30001"}}});
    add("HotPointViewController mine", "HotPointViewController", {4, "mine"});
    add("AllFundViewController", "AllFundViewController",
        {0, {}, {{"searchDic", QVariantMap{{"typeDic", QVariantMap{{"tagid", "10100"}}}}}}});
    add("AllMoneyFundViewController", "AllMoneyFundViewController",
        {0, {}, {{"searchDic", QVariantMap{{"typeDic", QVariantMap{{"tagid", "10400"}}}}}}});
    add("AttentionUserViewController", "AttentionUserViewController", {3, {}, {}, someone()});
    // An investor of the community, as the relations lists hand one over.
    const QVariantMap investor{{"user_id", "2001"}, {"nickname", "岚山观澜"}};
    add("OtherSimulateViewController", "OtherSimulateViewController",
        {3, {}, {}, QVariant::fromValue(Utils::objectWithDictionary<FundIntelegent>(QVariant(investor)))});
    add("FancersViewController", "FancersViewController", {4, {}, {{"action", "hisFancers"}, {"destId", "20001"}}});
    add("HoldShareModifyViewController", "HoldShareModifyViewController", {3, {}, {{"tuserId", "2001"}}});
    add("BuyProInputViewController", "BuyProInputViewController",
        {3, {}, {{"tuserId", "2001"}, {"tusername", "岚山观澜"}, {"step", "0"}}});
    add("BuyProDetailViewController", "BuyProDetailViewController",
        {3, {}, {{"tuserId", "2001"}, {"recordId", seeded.followBuy}, {"step", "0"}, {"placedAt", qint64(1)}}});
    add("BuyProCommitOrderViewController", "BuyProCommitOrderViewController",
        {3, {}, {{"code", held}, {"ppAmount", "1000"}, {"price", "1000"}, {"step", "0"}, {"vuserId", "2001"}}});
    add("BuyFundInputViewController", "BuyFundInputViewController",
        {0, {}, {{"code", held}, {"name", heldName}, {"state", "real"}, {"fund_money_type", "0"}, {"step", "0"}}});
    add("SaleFundInputViewController", "SaleFundInputViewController",
        {4, {}, {{"code", held}, {"name", heldName}, {"state", "real"}, {"fund_money_type", "0"}, {"step", "0"}}});
    add("FundMoneyInputViewController", "FundMoneyInputViewController",
        {4, {}, {{"code", held}, {"name", heldName}, {"share", "0"}, {"step", "0"}}});
    add("PayMentViewController buy", "PayMentViewController",
        {0, "buy", {{"price", "500"}, {"fundCode", held}, {"orderId", "88001"}}});
    add("PayMentViewController cancel", "PayMentViewController",
        {4, "cancel", {{"share", "300.00"}, {"amount_type", "1"}, {"tyyid", "TH1"}}});
    add("ChargeViewController", "ChargeViewController", {4, "charge"});
    add("ChargeViewController withdraw", "ChargeViewController", {4, "withdraw"});
    add("ChargeResultViewController", "ChargeResultViewController",
        {4, {}, {{"bank", "澄岚银行 尾号4567"}, {"price", "100.00"}}});
    add("WebSuccessViewController", "WebSuccessViewController",
        {0, {}, {{"builder", "buy"}, {"jsonDic", QVariantMap{}}, {"step", "0"}}});
    add("DepositionPlanViewController", "DepositionPlanViewController",
        {0, {}, {{"programmeId", "1001"}, {"programmeName", "澄岚稳健增利组合"}}});
    add("PlanMoneyInputViewController", "PlanMoneyInputViewController",
        {0, {}, {{"programmeId", "1001"}, {"step", "0"}}});
    add("PurchasePlanDetailViewController", "PurchasePlanDetailViewController",
        {0,
         {},
         {{"programmeOrderId", seeded.programmeOrder},
          {"buyPrice", "1000"},
          {"programmeName", "稳健配置组合"},
          {"step", "0"}}});
    add("BuyProResultViewController", "BuyProResultViewController",
        {0, "buy", {{"orderId", seeded.programmeOrder}, {"programmeName", "稳健配置组合"}, {"step", "0"}}});
    add("RecommCaseViewController", "RecommCaseViewController", {4, {}, {}, QVariantMap{{"riskLevel", "3"}}});
    add("ExceptViewController", "ExceptViewController", {0, {}, {}, QStringLiteral("8")});
    add("StockAndFundsDetail2ViewController", "StockAndFundsDetail2ViewController", {0, {}, fundInfo(held, heldName)});
    add("FundDepositionPagedViewController", "FundDepositionPagedViewController", {0, {}, fundInfo(held, heldName)});
    add("FundDepositionViewController", "FundDepositionViewController", {0, {}, fundInfo(held, heldName)});
    add("FundDepositionViewController2", "FundDepositionViewController2", {0, {}, fundInfo(held, heldName)});
    add("PureValueViewController", "PureValueViewController", {0, {}, fundInfo(held, heldName)});
    add("ManagerInfoViewController", "ManagerInfoViewController", {0, {}, fundInfo(held, heldName)});
    add("FundCriticleTableViewCellViewController", "FundCriticleTableViewCellViewController",
        {0, {}, {{"fundCode", "000001"}, {"fundName", "澄岚成长&价值混合"}}});
    add("FundCriticleDetailViewController", "FundCriticleDetailViewController",
        {0,
         {},
         {{"objId", "000001"}},
         QVariantMap{{"code", "000001"},
                     {"fund_name", "澄岚成长&价值混合"},
                     {"comment_id", "90001"},
                     {"nickname", "青屿慢投"},
                     {"content", "经理风格稳定，回撤时分批加仓。"},
                     {"comment_cnt", "13"},
                     {"praise_cnt", "0"},
                     {"haveZan", "0"}}});
    add("HotPointDetailViewController", "HotPointDetailViewController",
        {3, {}, {}, QVariantMap{{"fid", "70001"}, {"user_id", "30001"}, {"nickname", "青屿慢投"}}});
    // A trade notice, with its order card.
    add("HotPointDetailViewController trade", "HotPointDetailViewController",
        {3, {}, {}, QVariantMap{{"fid", "70003"}, {"user_id", "30001"}, {"nickname", "青屿慢投"}}});
    add("PublishHotPointViewController", "PublishHotPointViewController", {3, {}, {}, {}, true});
    add("FundCriticleEditViewController", "FundCriticleEditViewController",
        {0, "fund", {{"objId", "000001"}}, {}, true});
    add("FundCriticleEditTableViewCellViewController", "FundCriticleEditTableViewCellViewController",
        {3, "dynameic", {{"feedId", "70001"}, {"objId", "000001"}}, {}, true});
    add("LoginViewController", "LoginViewController", {4, {}, {}, {}, true});
    add("WxRegistViewController", "WxRegistViewController", {4, {}, {}, {}, true});
    add("RegistCommitViewController", "RegistCommitViewController", {4, "regist", {}, {}, true});
    add("AddFundViewController", "AddFundViewController", {0, {}, {}, {}, true});
    add("EditOptionsViewController", "EditOptionsViewController", {1, "fund", {}, {}, true});
    add("RecommendAttentionViewController", "RecommendAttentionViewController", {0, {}, {}, {}, true});
    Road guide;
    guide.overlay = true;
    add("IntroduceViewController", "IntroduceViewController", guide);
    add("ModifyUserInfoViewController", "ModifyUserInfoViewController", {4, "nick"});
    add("ModifyUserInfoViewController pwd", "ModifyUserInfoViewController", {4, "pwd"});
    add("InviteFriendsViewController", "InviteFriendsViewController", {4, {}, {}, QStringLiteral("OB30001")});
    add("SimulateViewController", "SimulateViewController", {4, {}, {{"step", "0"}}});
    // 搜索 with its hits: funds, a programme and an investor.
    Road search{0, {}, {}, {}, true};
    search.typed = QStringLiteral("澄岚");
    add("SearchViewController hits", "SearchViewController", search);
    add("SimulateDealRecordViewController", "SimulateDealRecordViewController", {4, {}, {{"userId", "20001"}}});
    add("MyFoundDetailViewController", "MyFoundDetailViewController",
        {4, "real", {}, {}, false, "MyFundsViewController"});
    for (const char *name : {"MyRichCaseViewController", "CaseRichDetailViewController",
                             "SingleDealDetailViewController", "RedeemListViewController"})
        add(name, name, {4, {}, {}, {}, false, "MyCombinedViewController"});
    const auto singleFund = [](const QVariant &item) { return !isProgrammeOrder(item); };
    add("PurchaseRecordViewController", "PurchaseRecordViewController",
        {4, {}, {}, {}, false, "DealListViewController", singleFund});
    add("FundDealDetailViewController", "FundDealDetailViewController",
        {4, {}, {}, {}, false, "DealListViewController", singleFund});
    add("DealRecordViewController", "DealRecordViewController",
        {4, "buy", {}, {}, false, "DealListViewController", isProgrammeOrder});
    add("DemandRecordViewController", "DemandRecordViewController",
        {4, {}, {}, QVariant::fromValue(Utils::objectWithDictionary<AmountRecordInfo>(QVariant(seeded.topUp)))});
    return map;
}

void registerBridgeSchemes() {
    PageBridge::registerSchemes();
}
Q_CONSTRUCTOR_FUNCTION(registerBridgeSchemes)

bool isInteractive(const QWidget *widget) {
    return qobject_cast<const QAbstractButton *>(widget) || qobject_cast<const QLineEdit *>(widget) ||
           qobject_cast<const QTextEdit *>(widget) || qobject_cast<const QPlainTextEdit *>(widget);
}

QString describe(const QWidget *widget) {
    QString text;
    if (auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->text();
    else if (auto *label = qobject_cast<const QLabel *>(widget))
        text = label->text();
    else if (auto *field = qobject_cast<const QLineEdit *>(widget))
        text = field->placeholderText();
    QString name = QString::fromLatin1(widget->metaObject()->className());
    if (!widget->objectName().isEmpty())
        name += u'#' + widget->objectName();
    return text.isEmpty() ? name : QStringLiteral("%1 \"%2\"").arg(name, text.left(30));
}

} // namespace

class tst_WalkScreens : public QObject {
    Q_OBJECT

    ZOVTabBarViewController *shell() const {
        return qobject_cast<ZOVTabBarViewController *>(m_delegate->window()->rootViewController());
    }
    NavigationController *stack(int index) const {
        return qobject_cast<NavigationController *>(shell()->viewControllers().at(index));
    }
    Window *window() const { return m_delegate->window(); }

    void closeEverything() {
        resetPromptsAndToasts();
        for (QWidget *overlay : window()->overlays()) {
            if (qobject_cast<ViewController *>(overlay))
                delete overlay;
        }
        while (ViewController *presented = shell()->presentedViewController()) {
            presented->dismissViewController(false);
            if (shell()->presentedViewController() == presented)
                break;
        }
        for (int i = 0; i < 5; ++i) {
            if (stack(i) && !stack(i)->viewControllers().isEmpty())
                stack(i)->popToRootViewController(false);
        }
    }

    void seedWorld() {
        const WorldSession me = WorldSession::signIn(*m_server);
        const auto field = [](const QJsonValue &result, const char *key) {
            return result.toObject().value(QLatin1String(key)).toString();
        };
        m_seeded.programmeOrder = field(me.posted(QStringLiteral("programme/userBuyProgramme"),
                                                  {{QStringLiteral("programmeId"), QStringLiteral("3107")},
                                                   {QStringLiteral("buyPrice"), QStringLiteral("1000.00")}}),
                                        "programmeOrderId");
        const WorldSession::Params pay{{QStringLiteral("password"), QStringLiteral("135790")},
                                       {QStringLiteral("payType"), QStringLiteral("1")}};
        WorldSession::Params payment = pay;
        payment.insert(QStringLiteral("orderId"), m_seeded.programmeOrder);
        QCOMPARE(me.post(QStringLiteral("programme/payProgrammeFund"), payment), QString("100 支付成功"));
        WorldSession::Params follow = pay;
        follow.insert({{QStringLiteral("vuserId"), QStringLiteral("2001")},
                       {QStringLiteral("price"), QStringLiteral("1000.00")}});
        m_seeded.followBuy = field(me.posted(QStringLiteral("fundinfo/buyFundGroup"), follow), "orderFunds");
        QVERIFY(!m_seeded.followBuy.isEmpty());
        const QJsonArray topUps =
            me.result(QStringLiteral("userassets/GetBbLog"), {{QStringLiteral("type"), QStringLiteral("1")},
                                                              {QStringLiteral("page"), QStringLiteral("1")},
                                                              {QStringLiteral("pageSize"), QStringLiteral("10")}})
                .toArray();
        QVERIFY(!topUps.isEmpty());
        m_seeded.topUp = topUps.first().toObject().toVariantMap();
    }

    static void handOver(ViewController *screen, const Road &road) {
        auto *full = qobject_cast<FullScreenViewController *>(screen);
        if (!full)
            return;
        if (!road.builder.isEmpty())
            full->setBuilder(road.builder);
        if (!road.passDic.isEmpty())
            full->setPassDic(road.passDic);
        if (road.passValue.isValid())
            full->setPassValue(road.passValue);
    }

    // Opens `screen` along `road`; null with `failure` set when the road leads nowhere. `beforeOpen` runs once
    // the road has led to the screen, before it is made; with it a tab's root screen is made anew.
    ViewController *open(const QString &screen, const Road &road, QString *failure,
                         const std::function<void()> &beforeOpen = {}) {
        shell()->setSelectedIndex(road.tab);
        if (!settle()) {
            *failure = QStringLiteral("the app stays busy before %1 opens").arg(screen);
            return nullptr;
        }
        const bool root = ZOVTabBarViewController::RootScreens.value(road.tab) == screen && road.builder.isEmpty();
        if (root && !beforeOpen)
            return stack(road.tab)->topViewController();
        if (root) {
            m_server->clearRequests();
            beforeOpen();
            ViewController *fresh = ScreenRegistry::shared()->create(screen);
            stack(road.tab)->setViewControllers({fresh}, false);
            return fresh;
        }
        Road given = road;
        if (!road.fromList.isEmpty()) {
            ViewController *list = ScreenRegistry::shared()->create(road.fromList);
            stack(road.tab)->pushViewController(list, false);
            if (!settle()) {
                *failure = QStringLiteral("%1 stays busy").arg(road.fromList);
                return nullptr;
            }
            // The list itself or the pages it shows.
            QList<PagedTableViewController *> pages = list->findChildren<PagedTableViewController *>();
            if (auto *paged = qobject_cast<PagedTableViewController *>(list))
                pages.prepend(paged);
            for (const PagedTableViewController *page : pages) {
                for (const QVariant &row : page->dataArray()) {
                    // A list that keeps its rows compact hands their models over.
                    const QVariant item = row.metaType() == QMetaType::fromType<CompactRow>()
                                              ? static_cast<const CompactRow *>(row.constData())->asModel()
                                              : row;
                    if (!given.passValue.isValid() && (!road.pick || road.pick(item)))
                        given.passValue = item;
                }
            }
            if (!given.passValue.isValid()) {
                *failure = QStringLiteral("%1 shows no item to open %2 with").arg(road.fromList, screen);
                return nullptr;
            }
        }
        // What the server is asked from here on is the screen's.
        m_server->clearRequests();
        if (beforeOpen)
            beforeOpen();
        ViewController *opened = ScreenRegistry::shared()->create(screen);
        handOver(opened, given);
        if (road.overlay)
            window()->addOverlay(opened);
        else if (road.presented)
            stack(road.tab)->topViewController()->presentViewController(new NavigationController(opened), false);
        else
            stack(road.tab)->pushViewController(opened, false);
        if (!road.typed.isEmpty())
            typeInto(opened, road.typed);
        return opened;
    }

    // Types `text` into the first field of `screen`, its bar's included, as a person types it.
    static void typeInto(ViewController *screen, const QString &text) {
        QList<QLineEdit *> fields = screen->findChildren<QLineEdit *>();
        if (NavigationController *nav = screen->navigationController())
            fields += nav->navigationBar()->findChildren<QLineEdit *>();
        const auto shown =
            std::find_if(fields.cbegin(), fields.cend(), [](const QLineEdit *f) { return f->isVisible(); });
        QVERIFY2(shown != fields.cend(), "no field to type in");
        (*shown)->setText(text);
    }

    static void scrollEverythingToTheEnd(QWidget *window) {
        const auto scrollers = window->findChildren<ScrollView *>();
        for (ScrollView *scroller : scrollers) {
            if (scroller->isVisibleTo(window))
                scroller->setContentOffsetY(scroller->maxOffsetY());
        }
    }

    // The part of `widget` its containers let show, in window coordinates: across, every container clips (what
    // lies beside is another page); down, only scrolling containers do, so a widget laid out past the bottom of
    // its screen shows where it really lies.
    static QRect shownRect(const QWidget *widget, const QWidget *window) {
        QRect rect(widget->mapTo(window, QPoint(0, 0)), widget->size());
        for (const QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget()) {
            const QRect container(w->mapTo(window, QPoint(0, 0)), w->size());
            if (qobject_cast<const ScrollView *>(w))
                rect &= container;
            else
                rect &= QRect(container.left(), rect.top(), container.width(), rect.height());
        }
        return rect;
    }

    static bool hits(const QWidget *widget, const QWidget *window, const QPoint &point) {
        const QWidget *hit = window->childAt(point);
        return hit && (hit == widget || widget->isAncestorOf(hit));
    }

    // Where `widget` takes a tap for itself: a field leaves the margin it keeps for a button laid over its end.
    static QRect touchRect(const QWidget *widget, const QWidget *window) {
        const QRect visible = ShownTexts::visibleRect(widget, window);
        auto *field = qobject_cast<const QLineEdit *>(widget);
        if (!field)
            return visible;
        const QMargins margins = field->textMargins();
        const QRect text(field->mapTo(window, QPoint(margins.left(), 0)),
                         QSize(field->width() - margins.left() - margins.right(), field->height()));
        return visible & text;
    }

    // Whether a finger finds `widget` anywhere: at its centre or near a corner of what shows of it.
    static bool isReachable(const QWidget *widget, const QWidget *window) {
        const QRect visible = ShownTexts::visibleRect(widget, window);
        if (visible.isEmpty())
            return false;
        const QRect inner = visible.adjusted(2, 2, -2, -2);
        for (const QPoint &point :
             {visible.center(), inner.topLeft(), inner.topRight(), inner.bottomLeft(), inner.bottomRight()}) {
            if (hits(widget, window, point))
                return true;
        }
        return false;
    }

    static QStringList textThatDoesNotFit(const QWidget *window) {
        QStringList flaws;
        const auto labels = window->findChildren<QLabel *>();
        for (const QLabel *label : labels) {
            // The app's own label ends what does not fit in "…", on its last line, or steps a figure's font down.
            if (!label->isVisibleTo(window) || label->text().isEmpty() || ShownTexts::isParked(label, window) ||
                ShownTexts::visibleRect(label, window).isEmpty() || label->inherits("Label"))
                continue;
            const QRect box =
                label->contentsRect().adjusted(label->margin(), label->margin(), -label->margin(), -label->margin());
            const bool rich = label->textFormat() == Qt::RichText ||
                              (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text()));
            bool fits = true;
            if (rich) {
                QTextDocument document;
                document.setDefaultFont(label->font());
                document.setDocumentMargin(0);
                document.setHtml(label->text());
                if (label->wordWrap()) {
                    document.setTextWidth(box.width());
                    fits = document.size().height() <= box.height() + 2;
                } else {
                    fits = document.idealWidth() <= box.width() + 1;
                }
            } else if (label->wordWrap()) {
                fits = label->heightForWidth(label->width()) <= label->height() + 2;
            } else {
                const QFontMetrics metrics(label->font());
                for (const QString &line : label->text().split(u'\n'))
                    fits = fits && (metrics.horizontalAdvance(line) <= box.width() + 1 || line.endsWith(u'…'));
            }
            if (!fits)
                flaws << QStringLiteral("text cut: %1 (%2x%3)").arg(describe(label)).arg(box.width()).arg(box.height());
        }
        return flaws;
    }

    QStringList placementFlaws(QWidget *window, bool atEnd) const {
        QStringList flaws;
        const QRect bar = shell()->isMyBottomBarShown() && !shell()->presentedViewController()
                              ? QRect(shell()->tabBar()->mapTo(window, QPoint(0, 0)), shell()->tabBar()->size())
                              : QRect();
        QList<QWidget *> reachable;
        const auto widgets = window->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            if (!isInteractive(widget) || !widget->isVisibleTo(window) || ShownTexts::isParked(widget, window))
                continue;
            if (shell()->tabBar()->isAncestorOf(widget))
                continue;
            const QRect shown = shownRect(widget, window);
            if (shown.isEmpty())
                continue;
            if (!window->rect().contains(shown))
                flaws << QStringLiteral("outside the window: %1").arg(describe(widget));
            else if (bar.intersects(shown) && hits(shell()->tabBar(), window, (bar & shown).center()))
                flaws << QStringLiteral("under the tab bar: %1").arg(describe(widget));
            if (isReachable(widget, window))
                reachable << widget;
        }
        for (qsizetype i = 0; i < reachable.size(); ++i) {
            for (qsizetype j = i + 1; j < reachable.size(); ++j) {
                QWidget *a = reachable.at(i);
                QWidget *b = reachable.at(j);
                if (a->isAncestorOf(b) || b->isAncestorOf(a))
                    continue;
                const QRect both = touchRect(a, window) & touchRect(b, window);
                if (both.width() > 2 && both.height() > 2)
                    flaws << QStringLiteral("overlap: %1 and %2").arg(describe(a), describe(b));
            }
        }
        if (!atEnd)
            return flaws;
        const auto tables = window->findChildren<TableView *>();
        for (const TableView *table : tables) {
            if (!table->isVisibleTo(window) || ShownTexts::isParked(table, window) ||
                ShownTexts::visibleRect(table, window).isEmpty())
                continue;
            int section = table->numberOfSections() - 1;
            while (section >= 0 && table->numberOfRowsInSection(section) == 0)
                --section;
            if (section < 0)
                continue;
            const QRectF row = table->rectForRow({section, table->numberOfRowsInSection(section) - 1});
            const QRect inTable = row.translated(0, -table->contentOffsetY()).toAlignedRect();
            const QRect shown(table->mapTo(window, inTable.topLeft()), inTable.size());
            const int end = bar.isNull() ? window->height() : bar.top();
            if (shown.bottom() >= end + 1)
                flaws << QStringLiteral("last row ends %1 pt under the bottom: %2")
                             .arg(shown.bottom() + 1 - end)
                             .arg(describe(table->parentWidget()));
        }
        return flaws;
    }

    using RoadVisit = std::function<void(const QString &row, const QString &screen, const Road &road, int place)>;

    // Every road of the walk by its row, with its place in the whole walk: the known ones, then every other
    // registered screen pushed plainly. A share of the walk visits its own rows only.
    void forEachRoad(const RoadVisit &add) const {
        QList<std::tuple<QString, QString, Road>> walk;
        const auto known = roads(m_seeded);
        QSet<QString> covered;
        for (auto it = known.cbegin(); it != known.cend(); ++it) {
            walk.append({it.key(), it->first, it->second});
            covered.insert(it->first);
        }
        // The examples' copies of the group screens are the same classes under a second name.
        for (const QString &name : ScreenRegistry::shared()->classNames()) {
            if (!covered.contains(name) && !name.contains(u'.'))
                walk.append({name, name, Road{}});
        }
        const TestShare share = TestShare::current();
        for (int place = 0; place < walk.size(); ++place) {
            const auto &[row, screen, road] = walk.at(place);
            if (share.takes(place))
                add(row, screen, road, place);
        }
    }

    static QString titleOf(const ViewController *screen) {
        NavigationController *nav = screen->navigationController();
        return nav ? nav->navigationBar()->title() : QString();
    }

    // Whether `screen` shows its no-data view or a no-data text of its own.
    bool saysEmpty(const ViewController *screen, const ShownTexts &texts) const {
        const auto views = screen->findChildren<NoDataView *>();
        for (const NoDataView *view : views) {
            if (ShownTexts::isShown(view, window()))
                return true;
        }
        static const QRegularExpression noData(QStringLiteral("^(暂无|还没有|没有找到|没有可)"));
        for (const ShownTexts::Item &item : texts.items()) {
            if (item.widget && screen->isAncestorOf(item.widget) && noData.match(item.text).hasMatch())
                return true;
        }
        return false;
    }

    // Lines of text the web pages in `screen` show; an engine's own error page shows none of the site's.
    int pageLines(const ViewController *screen) const {
        int lines = 0;
        const auto pages = screen->findChildren<WebView *>();
        for (WebView *page : pages) {
            if (!ShownTexts::isShown(page, window()))
                continue;
            auto answer = std::make_shared<std::optional<int>>();
            page->evaluateJavaScript(
                QStringLiteral("location.protocol === 'chrome-error:' || !document.body ? 0 : "
                               "document.body.innerText.split('\\n').filter(l => l.trim()).length"),
                [answer](const QVariant &result) { *answer = result.toInt(); });
            waitOrFail([answer] { return answer->has_value(); });
            lines += answer->value_or(0);
        }
        return lines;
    }

    Loaded readLoaded(const ViewController *screen) const {
        Loaded loaded;
        loaded.texts = ShownTexts(window(), const_cast<ViewController *>(screen));
        loaded.content = loaded.texts.contentCount() + pageLines(screen);
        loaded.title = titleOf(screen);
        loaded.saysEmpty = saysEmpty(screen, loaded.texts);
        loaded.asked = askedPaths();
        if (auto *full = qobject_cast<const FullScreenViewController *>(screen)) {
            for (const QString &path : full->loadRequests()) {
                if (loaded.asked.contains(ApiCall::serverPath(path)))
                    loaded.loads << path;
            }
        }
        loaded.own = placeholders(screen);
        for (const ShownTexts::Item &item : loaded.texts.items()) {
            if (item.widget && screen->isAncestorOf(item.widget) && !item.text.isEmpty())
                loaded.own.append({item.place, item.text});
            auto *button = qobject_cast<QAbstractButton *>(item.widget.data());
            if (button && screen->isAncestorOf(button) && button->isEnabled() && ShownTexts::isMoneyAction(item.text))
                loaded.moneyActions << item.place;
        }
        return loaded;
    }

    // What the screen of `row` shows loaded, read once: false with `reason` set when its road leads nowhere.
    bool readLoadedOnce(const QString &row, const QString &screen, const Road &road, QString *reason) {
        if (m_loaded.contains(row))
            return true;
        closeEverything();
        QPointer<ViewController> loaded = open(screen, road, reason);
        if (!loaded)
            return false;
        if (!settle()) {
            *reason = QStringLiteral("%1 stays busy as it loads").arg(screen);
            return false;
        }
        Loaded closing;
        closing.closes = !loaded;
        m_loaded.insert(row, loaded ? readLoaded(loaded) : closing);
        return true;
    }

    static QStringList markupShown(QWidget *window) {
        QStringList flaws;
        const ShownTexts texts(window, nullptr);
        for (const ShownTexts::Item &item : texts.items()) {
            if (item.widget && ShownTexts::showsMarkup(item.text))
                flaws << QStringLiteral("markup shown: %1 \"%2\"").arg(describe(item.widget), item.text.left(60));
        }
        return flaws;
    }

    // The paths the server was asked for, as it reads them, except those of calls that change its state.
    QStringList askedPaths() const {
        static const QSet<QString> changes = ApiCall::oncePaths();
        QStringList paths;
        for (const DevServer::Request &request : m_server->requests()) {
            const QString path = ApiCall::serverPath(request.path);
            if (!changes.contains(path) && !paths.contains(path))
                paths << path;
        }
        return paths;
    }

    // The error views `screen` shows.
    QList<NetworkErrorView *> errorViews(const ViewController *screen) const {
        QList<NetworkErrorView *> shown;
        const auto views = screen->findChildren<NetworkErrorView *>();
        for (NetworkErrorView *view : views) {
            if (ShownTexts::isShown(view, window()))
                shown << view;
        }
        return shown;
    }

    // Fails every request the way `failure` says, or only requests of `alone`, refused.
    void startFailing(Failure failure, const QString &alone) {
        HttpClient::shared()->clearCache();
        m_server->clearRequests();
        Toast::clearHistory();
        using Reply = DevServer::Reply;
        if (!alone.isEmpty()) {
            m_server->script(alone, Reply::failure(QStringLiteral("101"), QStringLiteral("服务器忙,请稍后再试")));
            return;
        }
        switch (failure) {
        case Failure::HttpError:
            m_server->scriptEveryPath(Reply::httpError(500), Reply::httpError(500));
            break;
        case Failure::Envelope:
            m_server->scriptEveryPath(Reply::failure(QStringLiteral("101"), QStringLiteral("服务器忙,请稍后再试")),
                                      Reply::httpError(503));
            break;
        case Failure::TimeOut:
            HttpClient::shared()->setDeadline(FailingDeadline);
            HttpClient::shared()->setTransferTimeout(FailingDeadline);
            // Answered long after the app gave up, however late a busy machine lets it give up.
            m_server->scriptEveryPath(Reply::delayed(10 * FailingDeadline, "{}"), Reply::httpError(504));
            break;
        case Failure::Offline:
            // Away from the development server the app answers offline at once; nothing reaches the server.
            Reachability::shared()->setOverride(false);
            Config::shareInstance()->setWorkModel(Config::Production);
            m_server->scriptEveryPath(Reply::httpError(500), Reply::httpError(500));
            break;
        }
    }

    void stopFailing() {
        m_server->clearScripts();
        Reachability::shared()->setOverride(std::nullopt);
        Config::shareInstance()->setWorkModel(Config::Development);
        HttpClient::shared()->setDeadline(HttpClient::DefaultDeadline);
        HttpClient::shared()->setTransferTimeout(HttpClient::DefaultTransferTimeout);
    }

    // The texts the loaded screen showed that the failed one does not show as they were.
    QStringList lostTexts(const ViewController *screen, const Loaded &loaded, const ShownTexts &failed) const {
        const QList<std::pair<QString, QString>> hints = placeholders(screen);
        QStringList lost;
        for (const auto &was : loaded.own) {
            const auto hint = std::find_if(hints.cbegin(), hints.cend(),
                                           [&was](const auto &shown) { return shown.first == was.first; });
            if (failed.textAt(was.first) != was.second && (hint == hints.cend() || hint->second != was.second))
                lost << QStringLiteral("\"%1\"").arg(was.second.left(20));
        }
        return lost;
    }

    // The hints that the empty fields of `screen` show, by place.
    QList<std::pair<QString, QString>> placeholders(const ViewController *screen) const {
        QList<std::pair<QString, QString>> hints;
        const auto fields = screen->findChildren<QLineEdit *>();
        for (const QLineEdit *field : fields) {
            if (field->text().isEmpty() && !field->placeholderText().isEmpty() && ShownTexts::isShown(field, window()))
                hints.append(
                    {QStringLiteral("hint of ") + ShownTexts::placeOf(field, window()), field->placeholderText()});
        }
        return hints;
    }

    // Whether the failed screen shows "--" where the loaded one showed a value.
    static bool saysUnknown(const ViewController *screen, const Loaded &loaded, const ShownTexts &failed) {
        for (const ShownTexts::Item &item : failed.items()) {
            const QString was = loaded.texts.textAt(item.place);
            if (item.widget && screen->isAncestorOf(item.widget) && ShownTexts::isUnknown(item.text) &&
                !was.isEmpty() && !ShownTexts::isUnknown(was))
                return true;
        }
        return false;
    }

    QStringList failureFlaws(const ViewController *screen, const Loaded &loaded, bool requested, bool loadsData,
                             const QString &alone) const {
        QStringList flaws;
        const ShownTexts failed(window(), const_cast<ViewController *>(screen));
        const bool error = !errorViews(screen).isEmpty();
        const bool empty = saysEmpty(screen, failed);
        // A screen reader that finds the error view, which a tap anywhere retries, hears what went wrong.
        for (NetworkErrorView *view : errorViews(screen)) {
            if (KeyboardWalk::nameOf(view) != view->message())
                flaws << QStringLiteral("the error view is named \"%1\", not by what it says")
                             .arg(KeyboardWalk::nameOf(view));
        }
        const int content = failed.contentCount() + pageLines(screen);
        if (!error && !empty && content * 2 < loaded.content)
            flaws << QStringLiteral("blank after the failure, with no error view: %1 texts, %2 when loaded")
                         .arg(content)
                         .arg(loaded.content);
        if (empty && !loaded.saysEmpty)
            flaws << QStringLiteral("says it has no data where the load failed");
        // A toast goes and leaves a screen that passes for loaded: what its requests did not bring is said where it
        // would be, by the error view or by "--" there. One of the requests that fill a screen failing alone covers
        // it with the error view until all have come.
        const QStringList toasts = Toast::history();
        const QString words = toasts.isEmpty()
                                  ? QStringLiteral("and not a word")
                                  : QStringLiteral("only a toast: \"%1\"").arg(toasts.join(QStringLiteral("\", \"")));
        const QStringList lost = lostTexts(screen, loaded, failed);
        if (!alone.isEmpty() && !error)
            flaws << QStringLiteral("no error view after %1 failed, %2").arg(alone, words);
        else if (alone.isEmpty() && loadsData && !error && !empty && !lost.isEmpty() &&
                 !saysUnknown(screen, loaded, failed))
            flaws << QStringLiteral("no error view where %1 was, %2")
                         .arg(lost.mid(0, 3).join(QStringLiteral(", ")), words);
        if (!loaded.title.isEmpty() && titleOf(screen).isEmpty())
            flaws << QStringLiteral("the title \"%1\" is gone").arg(loaded.title);
        // What the screen shows, its bar included; the screens under an overlay or a presented stack are not its own.
        const NavigationController *nav = screen->navigationController();
        const auto isOwn = [screen, nav](const QWidget *widget) {
            return screen->isAncestorOf(widget) || (nav && nav->navigationBar()->isAncestorOf(widget));
        };
        for (const ShownTexts::Item &item : failed.items()) {
            if (!item.widget || !isOwn(item.widget))
                continue;
            const QString was = loaded.texts.textAt(item.place);
            // A made-up part the loaded screen did not show there: the same zero range in both is the screen's own.
            QStringList madeUp = ShownTexts::madeUpParts(item.text);
            for (const QString &part : ShownTexts::madeUpParts(was))
                madeUp.removeOne(part);
            if (!madeUp.isEmpty())
                flaws << QStringLiteral("made up: %1 \"%2\" (loaded: \"%3\")")
                             .arg(QString::fromLatin1(item.widget->metaObject()->className()), item.text.left(40),
                                  was.left(40));
            if (ShownTexts::showsMarkup(item.text))
                flaws << QStringLiteral("markup shown: %1").arg(describe(item.widget));
            auto *button = qobject_cast<QAbstractButton *>(item.widget.data());
            if (requested && button && button->isEnabled() && ShownTexts::isMoneyAction(item.text))
                flaws << QStringLiteral("money action enabled: %1").arg(describe(button));
        }
        return flaws;
    }

    // Asks `screen` to load again as a person would: the error view's button, else a pull on its lists.
    bool retry(ViewController *screen) {
        const QList<NetworkErrorView *> errors = errorViews(screen);
        if (!errors.isEmpty()) {
            QTest::mouseClick(errors.first()->refreshNetworkBtn(), Qt::LeftButton);
            return true;
        }
        bool pulled = false;
        const auto scrollers = screen->findChildren<ScrollView *>();
        for (ScrollView *scroller : scrollers) {
            if (scroller->refreshHeader() && ShownTexts::isShown(scroller, window())) {
                scroller->headerBeginRefreshing();
                pulled = true;
            }
        }
        return pulled;
    }

    QStringList retryFlaws(const ViewController *screen, const Loaded &loaded) const {
        QStringList flaws;
        if (!errorViews(screen).isEmpty())
            flaws << QStringLiteral("the retry leaves the error view");
        const ShownTexts again(window(), const_cast<ViewController *>(screen));
        const int content = again.contentCount() + pageLines(screen);
        if (content * 2 < loaded.content)
            flaws << QStringLiteral("the retry loads %1 texts, %2 when loaded").arg(content).arg(loaded.content);
        for (const ShownTexts::Item &item : again.items()) {
            const QString was = loaded.texts.textAt(item.place);
            if (item.widget && ShownTexts::isUnknown(item.text) && !was.isEmpty() && !ShownTexts::isUnknown(was))
                flaws << QStringLiteral("unknown after the retry: %1 (loaded: \"%2\")")
                             .arg(describe(item.widget), was.left(40));
            auto *button = qobject_cast<QAbstractButton *>(item.widget.data());
            if (button && !button->isEnabled() && loaded.moneyActions.contains(item.place))
                flaws << QStringLiteral("money action still disabled after the retry: %1").arg(describe(button));
        }
        return flaws;
    }

private Q_SLOTS:
    void initTestCase() {
        prepareScreenTests();
        registerAppScreens();
        m_server = std::make_unique<TestServer>();
        UpdateCheck::setDone();
        Utils::setBool(true, QStringLiteral("everShow"));
        seedWorld();
        // The development server's ready account: real name, a bound card, a risk level, cash and holdings.
        signInSeeded(*m_server, QStringLiteral("13800138000"));
        m_delegate = std::make_unique<AppDelegate>();
        QVERIFY(m_delegate->didFinishLaunchingWithOptions({}));
        QVERIFY(windowExposed(window()));
        QVERIFY(settle());
    }

    void cleanupTestCase() {
        m_delegate.reset();
        m_server.reset();
    }

    void everyScreenFits_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<Road>("road");
        forEachRoad([](const QString &row, const QString &screen, const Road &road, int) {
            QTest::newRow(qPrintable(row)) << screen << road;
        });
    }

    void everyScreenFits() {
        QFETCH(QString, screen);
        QFETCH(Road, road);
        closeEverything();
        Image::clearUnresolvedNames();
        QString failure;
        QPointer<ViewController> opened = open(screen, road, &failure);
        QVERIFY2(opened, qPrintable(failure));
        QVERIFY(settle());
        Loaded loaded;
        loaded.closes = !opened;
        m_loaded.insert(QString::fromUtf8(QTest::currentDataTag()), opened ? readLoaded(opened) : loaded);
        if (!opened)
            return;
        // As it opens, then with every list and scroller at its end.
        QStringList flaws = textThatDoesNotFit(window()) + placementFlaws(window(), false) + markupShown(window());
        scrollEverythingToTheEnd(window());
        QVERIFY(settle());
        scrollEverythingToTheEnd(window());
        QCoreApplication::processEvents();
        renderToPng(window(), QStringLiteral("walk-%1").arg(QString::fromUtf8(QTest::currentDataTag())));
        flaws += textThatDoesNotFit(window()) + placementFlaws(window(), true) + markupShown(window());
        for (const QString &name : Image::unresolvedNames())
            flaws << QStringLiteral("no image named \"%1\"").arg(name);
        flaws.removeDuplicates();
        QVERIFY2(flaws.isEmpty(), qPrintable(flaws.join(QStringLiteral("\n  "))));
    }

    void everyScreenWorksByKeyboard_data() { everyScreenFits_data(); }

    // Each screen as a keyboard and screen-reader user meets it: its name said as it shows, with the focus in it;
    // every control named and every chart described, every row read with each caption beside its value, nothing
    // hidden in the tree and no Tab stop where no control shows; the focus on it and Tab kept in it and passed on by
    // its text boxes, and Esc and Alt+Left back one level, on a root screen nowhere.
    void everyScreenWorksByKeyboard() {
        QFETCH(QString, screen);
        QFETCH(Road, road);
        QStringList flaws;
        const std::pair<Qt::Key, Qt::KeyboardModifiers> backs[] = {{Qt::Key_Escape, Qt::NoModifier},
                                                                   {Qt::Key_Left, Qt::AltModifier}};
        for (const auto &[key, modifiers] : backs) {
            closeEverything();
            QString failure;
            QPointer<ViewController> opened = open(screen, road, &failure);
            QVERIFY2(opened, qPrintable(failure));
            QVERIFY(settle());
            // A screen that closes itself for a signed-in user, as the sign-in does, is met signed out.
            if (!opened) {
                closeEverything();
                MobileSession::shareInstance()->setIsLogin(false);
                User::shareInstance()->clear();
                opened = open(screen, road, &failure);
                QVERIFY2(opened, qPrintable(failure));
                QVERIFY(settle());
            }
            if (!opened)
                QSKIP("the screen closes itself as it loads");
            const QString keyName = key == Qt::Key_Escape ? QStringLiteral("Esc") : QStringLiteral("Alt+Left");
            const NavigationController *nav = opened->navigationController();
            const bool root = nav && !opened->presentingViewController() && nav->viewControllers().size() == 1;
            const QList<QWidget *> areas =
                KeyboardWalk::ownAreas(opened, shell()->isMyBottomBarShown() ? shell()->tabBar() : nullptr, window());
            if (key == Qt::Key_Escape) {
                const QList<QWidget *> controls = KeyboardWalk::reachableControls(areas, window());
                flaws += KeyboardWalk::announceFlaws(opened, window()) + KeyboardWalk::hiddenTabStops(window()) +
                         KeyboardWalk::hiddenInTree(window()) +
                         KeyboardWalk::unnamed(KeyboardWalk::listedControls(areas, window())) +
                         KeyboardWalk::unnamedLandings(areas) + KeyboardWalk::silentCharts(areas, window()) +
                         KeyboardWalk::unnamedInLists(areas, window()) + KeyboardWalk::looseTabs(areas) +
                         KeyboardWalk::unnamedWidgets(areas, window()) +
                         KeyboardWalk::captionsAwayOutsideRows(areas, window()) +
                         KeyboardWalk::focusFlaws(areas, window(), int(controls.size())) +
                         KeyboardWalk::tabTraps(controls, window());
            }
            if (road.overlay)
                break;
            KeyboardWalk::press(window(), key, modifiers);
            QVERIFY(settle());
            // A pushed or presented screen goes as its visible way back takes it, or asks first and goes once told
            // to.
            const QList<Prompt *> asked = Prompt::visiblePrompts();
            if (!root && !asked.isEmpty()) {
                Prompt *prompt = asked.last();
                int leave = 0;
                while (leave == prompt->cancelButtonIndex() && leave + 1 < prompt->buttonTitles().size())
                    ++leave;
                prompt->clickButtonAtIndex(leave);
                QVERIFY(settle());
            }
            const bool stays = opened && opened->isOnScreen();
            if (root && !stays)
                flaws << QStringLiteral("%1 leaves a root screen").arg(keyName);
            else if (!root && stays)
                flaws << QStringLiteral("%1 does not go back%2")
                             .arg(keyName, asked.isEmpty() ? QString() : QStringLiteral(", though told to"));
            // The back of the WeChat sign-up ends the session it began.
            if (!MobileSession::shareInstance()->isLogin()) {
                QVERIFY(settle());
                closeEverything();
                signInSeeded(*m_server, QStringLiteral("13800138000"));
                QVERIFY(settle());
            }
        }
        flaws.removeDuplicates();
        QVERIFY2(flaws.isEmpty(), qPrintable(flaws.join(QStringLiteral("\n  "))));
    }

    void everyControlTakesTheKeyboard_data() { everyScreenFits_data(); }

    // Each screen as it opens and as its lists scroll: every control the mouse can use is a stop of Tab, or an item
    // of a strip the arrow keys move through once Tab is on it.
    void everyControlTakesTheKeyboard() {
        QFETCH(QString, screen);
        QFETCH(Road, road);
        closeEverything();
        QString failure;
        QPointer<ViewController> opened = open(screen, road, &failure);
        QVERIFY2(opened, qPrintable(failure));
        QVERIFY(settle());
        if (!opened)
            QSKIP("the screen closes itself as it loads");
        const QStringList unreached = KeyboardReach::unreachable(
            KeyboardWalk::ownAreas(opened, shell()->isMyBottomBarShown() ? shell()->tabBar() : nullptr, window()),
            window());
        QVERIFY2(unreached.isEmpty(), qPrintable(QStringLiteral("%1 the keyboard cannot reach:\n  %2")
                                                     .arg(unreached.size())
                                                     .arg(unreached.join(QStringLiteral("\n  ")))));
    }

    // The walk hears a chart that says nothing.
    void aChartThatSaysNothingFailsTheWalk() {
        // Inside the app's window, which keeps the keyboard.
        QWidget area(window());
        area.resize(375, 500);
        auto *chart = new Plotwane(QRect(0, 0, 375, 200), &area);
        // As a chart that is given no words for what it shows.
        chart->setAccessibleDescription(QString());
        area.show();
        QCOMPARE(KeyboardWalk::silentCharts({&area}, window()),
                 QStringList{QStringLiteral("a chart says nothing: Plotwane in QWidget")});
        chart->setChartData({});
        QCOMPARE(KeyboardWalk::silentCharts({&area}, window()), QStringList());
    }

    // The walk hears a tab outside a strip of tabs, and a widget a reader may meet off the tree without a name.
    void aStrayTabOrAnUnnamedWidgetFailsTheWalk() {
        QWidget area(window());
        area.resize(375, 500);
        auto *tab = new Button(QStringLiteral("近1月"), &area);
        tab->setAccessibleRole(QAccessible::PageTab);
        auto *surface = new QWidget(&area);
        surface->setFocusPolicy(Qt::TabFocus);
        area.show();
        QCOMPARE(KeyboardWalk::looseTabs({&area}),
                 QStringList{QStringLiteral("a tab outside a strip of tabs: Button in QWidget \"近1月\"")});
        QCOMPARE(KeyboardWalk::unnamedWidgets({&area}, window()),
                 QStringList{QStringLiteral("a reader may meet an unnamed Client: QWidget in QWidget")});
        auto *strip = new TabStrip(&area);
        tab->setParent(strip);
        tab->show();
        strip->show();
        surface->setAccessibleName(QStringLiteral("走势"));
        QCOMPARE(KeyboardWalk::looseTabs({&area}), QStringList());
        QCOMPARE(KeyboardWalk::unnamedWidgets({&area}, window()), QStringList());
    }

    void openersGetTheFocusBack_data() {
        QTest::addColumn<QString>("opener");
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("opened");
        const QList<std::array<const char *, 4>> rows{
            {"资产变动", "MyRichViewController", "资产变动 ›", "RichChangeViewController"},
            {"交易列表", "MyFundsViewController", "记录", "DealListViewController"},
            {"通知中心", "UserCenterViewController", "通知", "NotifcationCenterViewController"}};
        const TestShare share = TestShare::current();
        for (int place = 0; place < rows.size(); ++place) {
            if (share.takes(place))
                QTest::newRow(rows[place][0]) << rows[place][1] << rows[place][2] << rows[place][3];
        }
    }

    // A screen opened by its control in the account tab, as a keyboard user opens it: it shows no Tab stop where
    // no control shows, and back from it the focus is on that control again.
    void openersGetTheFocusBack() {
        if (!QTest::currentDataTag())
            QSKIP("another share opens these screens");
        QFETCH(QString, opener);
        QFETCH(QString, control);
        QFETCH(QString, opened);
        closeEverything();
        QString failure;
        QPointer<ViewController> from = open(opener, Road{4}, &failure);
        QVERIFY2(from, qPrintable(failure));
        QVERIFY(settle());
        const auto controlIn = [this, &control](ViewController *screen) -> QWidget * {
            const QList<QWidget *> controls =
                KeyboardWalk::reachableControls(KeyboardWalk::ownAreas(screen, nullptr, window()), window());
            const auto found = std::find_if(controls.cbegin(), controls.cend(), [&control](QWidget *widget) {
                return KeyboardWalk::nameOf(widget) == control;
            });
            return found == controls.cend() ? nullptr : *found;
        };
        QWidget *button = controlIn(from);
        QVERIFY2(button, qPrintable(QStringLiteral("no \"%1\" on %2").arg(control, opener)));
        button->setFocus(Qt::TabFocusReason);
        KeyboardWalk::press(window(), Qt::Key_Return);
        QVERIFY(settle());
        ViewController *top = stack(4)->topViewController();
        QCOMPARE(QString::fromLatin1(top->metaObject()->className()), opened);
        QStringList flaws = KeyboardWalk::hiddenTabStops(window()) + KeyboardWalk::announceFlaws(top, window());
        KeyboardWalk::press(window(), Qt::Key_Escape);
        QVERIFY(settle());
        QCOMPARE(stack(4)->topViewController(), from.data());
        // The list rows that hold the control may be made anew as the screen shows again.
        QWidget *focus = QApplication::focusWidget();
        if (!focus || focus != controlIn(from))
            flaws << QStringLiteral("back from %1 the focus is on %2")
                         .arg(opened, focus ? KeyboardWalk::describe(focus) : QStringLiteral("nothing"));
        QVERIFY2(flaws.isEmpty(), qPrintable(flaws.join(QStringLiteral("\n  "))));
    }

    void everyScreenFailsHonestly_data() {
        QTest::addColumn<QString>("row");
        QTest::addColumn<QString>("screen");
        QTest::addColumn<Road>("road");
        QTest::addColumn<Failure>("failure");
        QTest::addColumn<QString>("alone");
        // Every screen is refused by the API, and fails in one of the three ways below it, in turn: the walk stays
        // as cheap as two, and every way meets every kind of screen.
        const Failure below[] = {Failure::HttpError, Failure::TimeOut, Failure::Offline};
        forEachRoad([this, &below](const QString &row, const QString &screen, const Road &road, int place) {
            // What a person asks by typing is no load of the screen: its screen meets the failures as it opens.
            if (!road.typed.isEmpty())
                return;
            for (Failure failure : {Failure::Envelope, below[place % 3]})
                QTest::addRow("%s %s", qPrintable(row), failureName(failure))
                    << row << screen << road << failure << QString();
            // A screen filled by several requests is refused each of them alone, while the others come.
            QString reason;
            if (!readLoadedOnce(row, screen, road, &reason))
                return;
            const QStringList loads = m_loaded.value(row).loads;
            if (loads.size() < 2)
                return;
            for (const QString &path : loads)
                QTest::addRow("%s %s alone %s", qPrintable(row), qPrintable(path), failureName(Failure::Envelope))
                    << row << screen << road << Failure::Envelope << path;
        });
    }

    // Each screen opened with every request failing, or one of those that fill it: it says so where its content
    // would be, shows no figure it does not have, offers no money action, and loads once the server answers again,
    // its money actions usable as they were.
    void everyScreenFailsHonestly() {
        QFETCH(QString, row);
        QFETCH(QString, screen);
        QFETCH(Road, road);
        QFETCH(Failure, failure);
        QFETCH(QString, alone);
        QString reason;
        QVERIFY2(readLoadedOnce(row, screen, road, &reason), qPrintable(reason));
        const Loaded &loaded = m_loaded[row];
        if (loaded.closes)
            QSKIP("the screen closes itself as it loads");
        closeEverything();
        QPointer<ViewController> opened =
            open(screen, road, &reason, [this, failure, alone] { startFailing(failure, alone); });
        QVERIFY2(opened, qPrintable(reason));
        QStringList flaws;
        if (!settle())
            flaws << QStringLiteral("still busy after the failure: a spinner or a request outlives it");
        if (!opened) {
            stopFailing();
            QVERIFY2(!Toast::history().isEmpty(), "the screen closed on the failure without a word");
            return;
        }
        // A path in the row's name is no folder.
        const QString picture = QString::fromUtf8(QTest::currentDataTag()).replace(u'/', u'-');
        renderToPng(window(), QStringLiteral("fail-%1").arg(picture));
        // Offline nothing reaches the server: the word the app gives shows the screen asked all the same.
        flaws += failureFlaws(opened, loaded, !m_server->requests().isEmpty() || !Toast::history().isEmpty(),
                              !loaded.asked.isEmpty() || !askedPaths().isEmpty(), alone);
        stopFailing();
        if (retry(opened)) {
            if (!settle())
                flaws << QStringLiteral("still busy after the retry: a spinner or a request outlives it");
            if (opened) {
                renderToPng(window(), QStringLiteral("retried-%1").arg(picture));
                flaws += retryFlaws(opened, loaded);
            }
        }
        flaws.removeDuplicates();
        QVERIFY2(flaws.isEmpty(), qPrintable(flaws.join(QStringLiteral("\n  "))));
    }

    void everyScreenNamesWhatAReaderLandsOnSignedOut_data() { everyScreenFits_data(); }

    // Signed out, as a screen reader first meets the program: every screen, and what it shows a signed-out user in
    // its place, names every control and everything a reader lands on. Runs last: the session ends with its first
    // row.
    void everyScreenNamesWhatAReaderLandsOnSignedOut() {
        QFETCH(QString, screen);
        QFETCH(Road, road);
        if (!road.fromList.isEmpty())
            QSKIP("opened from a list only a signed-in user has");
        closeEverything();
        if (MobileSession::shareInstance()->isLogin())
            SignOut::run();
        QString failure;
        QPointer<ViewController> opened = open(screen, road, &failure);
        QVERIFY2(opened, qPrintable(failure));
        QVERIFY(settle());
        ViewController *root = window()->rootViewController();
        ViewController *top = root ? root->topPresented()->shownLeaf() : nullptr;
        QVERIFY(top);
        const QList<QWidget *> areas =
            KeyboardWalk::ownAreas(top, shell()->isMyBottomBarShown() ? shell()->tabBar() : nullptr, window());
        QStringList flaws = KeyboardWalk::unnamed(KeyboardWalk::listedControls(areas, window())) +
                            KeyboardWalk::unnamedLandings(areas) + KeyboardWalk::unnamedInLists(areas, window());
        flaws.removeDuplicates();
        QVERIFY2(flaws.isEmpty(), qPrintable(flaws.join(QStringLiteral("\n  "))));
    }

private:
    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<AppDelegate> m_delegate;
    Seeded m_seeded;
    // What each row of the walk showed loaded, by row.
    QHash<QString, Loaded> m_loaded;
};

ORBELUNE_TEST_MAIN(tst_WalkScreens)
#include "tst_walkscreens.moc"
