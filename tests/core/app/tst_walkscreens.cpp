#include "app/AppScreens.h"
#include "core/app/AppDelegate.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/screens/FullScreenViewController.h"
#include "core/screens/PagedTableViewController.h"
#include "core/screens/UpdateCheck.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "core/web/PageBridge.h"
#include "devserver/DevAccounts.h"
#include "platform/HttpClient.h"
#include "platform/Image.h"
#include "platform/NavigationController.h"
#include "platform/ProgressHUD.h"
#include "platform/ScreenRegistry.h"
#include "platform/TableView.h"
#include "platform/WebView.h"
#include "platform/Window.h"
#include "programmes/models/CaseModel.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestSetup.h"
#include "trading/models/AmountRecordInfo.h"

#include <QAbstractButton>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkReply>
#include <QPlainTextEdit>
#include <QTextDocument>
#include <QTextEdit>

#include <functional>

namespace {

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

} // namespace

Q_DECLARE_METATYPE(Road)

namespace {

QVariantMap fundInfo(const QString &code, const QString &name, const QString &moneyType = QStringLiteral("0")) {
    return {{QStringLiteral("FundInfo"), QVariantMap{{QStringLiteral("fundCode"), code},
                                                     {QStringLiteral("fundName"), name},
                                                     {QStringLiteral("fund_money_type"), moneyType},
                                                     {QStringLiteral("fund_type"), QStringLiteral("1")}}}};
}

QVariantMap someone() {
    return {{QStringLiteral("user_id"), QStringLiteral("30001")},
            {QStringLiteral("nickname"), QStringLiteral("青屿慢投")}};
}

// The roads, by the name a row of the walk carries; a screen with none is pushed plainly on the home tab.
QMap<QString, std::pair<QString, Road>> roads() {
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
    add("OptionsViewController other", "OptionsViewController", {3, "other", {{"userid", "30001"}}});
    add("HotPointViewController mine", "HotPointViewController", {4, "mine"});
    add("AllFundViewController", "AllFundViewController",
        {0, {}, {{"searchDic", QVariantMap{{"typeDic", QVariantMap{{"tagid", "10100"}}}}}}});
    add("AllMoneyFundViewController", "AllMoneyFundViewController",
        {0, {}, {{"searchDic", QVariantMap{{"typeDic", QVariantMap{{"tagid", "10400"}}}}}}});
    add("AttentionUserViewController", "AttentionUserViewController", {3, {}, {}, someone()});
    add("OtherSimulateViewController", "OtherSimulateViewController", {3, {}, {}, someone()});
    add("FancersViewController", "FancersViewController", {4, {}, {{"action", "hisFancers"}, {"destId", "20001"}}});
    add("HoldShareModifyViewController", "HoldShareModifyViewController", {3, {}, {{"tuserId", "20002"}}});
    add("BuyProInputViewController", "BuyProInputViewController",
        {3, {}, {{"tuserId", "20002"}, {"tusername", "青屿慢投"}, {"step", "0"}}});
    add("BuyProDetailViewController", "BuyProDetailViewController",
        {3, {}, {{"tuserId", "20002"}, {"recordId", "1"}, {"step", "0"}, {"placedAt", qint64(1)}}});
    add("BuyProCommitOrderViewController", "BuyProCommitOrderViewController",
        {3, {}, {{"code", held}, {"ppAmount", "1000"}, {"price", "1000"}, {"step", "0"}, {"vuserId", "20002"}}});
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
        {0, {}, {{"programmeOrderId", "88001"}, {"buyPrice", "1000"}, {"programmeName", "稳健增值"}, {"step", "0"}}});
    add("BuyProResultViewController", "BuyProResultViewController",
        {0, "buy", {{"orderId", "88001"}, {"programmeName", "稳健增值"}, {"step", "0"}}});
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
        {0, {}, {}, QVariantMap{{"code", "000001"}, {"fund_name", "澄岚成长&价值混合"}}});
    add("HotPointDetailViewController", "HotPointDetailViewController",
        {3, {}, {}, QVariantMap{{"fid", "70001"}, {"user_id", "30001"}, {"nickname", "青屿慢投"}}});
    add("PublishHotPointViewController", "PublishHotPointViewController", {3, {}, {}, {}, true});
    add("FundCriticleEditViewController", "FundCriticleEditViewController",
        {0, "fund", {{"objId", "000001"}}, {}, true});
    add("FundCriticleEditTableViewCellViewController", "FundCriticleEditTableViewCellViewController",
        {3, "dynameic", {{"feedId", "70001"}, {"objId", "000001"}}, {}, true});
    add("LoginViewController", "LoginViewController", {4, {}, {}, {}, true});
    add("WxRegistViewController", "WxRegistViewController", {4, {}, {}, {}, true});
    Road guide;
    guide.overlay = true;
    add("IntroduceViewController", "IntroduceViewController", guide);
    add("ModifyUserInfoViewController", "ModifyUserInfoViewController", {4, "nick"});
    add("ModifyUserInfoViewController pwd", "ModifyUserInfoViewController", {4, "pwd"});
    add("InviteFriendsViewController", "InviteFriendsViewController", {4, {}, {}, QStringLiteral("OB30001")});
    add("SimulateViewController", "SimulateViewController", {4, {}, {{"step", "0"}}});
    add("SimulateDealRecordViewController", "SimulateDealRecordViewController", {4, {}, {{"userId", "20001"}}});
    add("MyFoundDetailViewController", "MyFoundDetailViewController",
        {4, "real", {}, {}, false, "MyFundsViewController"});
    // The ready account holds no programme yet: its past programme order stands for the row a user taps.
    const QVariant programmeOrder = QVariant::fromValue(Utils::objectWithDictionary<CaseModel>(QVariant(
        QVariantMap{{"orderId", "88001"}, {"programmeId", "3107"}, {"name", "稳健配置组合"}, {"orderSn", "P88001"}})));
    for (const char *name : {"MyRichCaseViewController", "CaseRichDetailViewController",
                             "SingleDealDetailViewController", "RedeemListViewController"})
        add(name, name, {4, {}, {}, programmeOrder});
    const auto singleFund = [](const QVariant &item) { return !isProgrammeOrder(item); };
    add("PurchaseRecordViewController", "PurchaseRecordViewController",
        {4, {}, {}, {}, false, "DealListViewController", singleFund});
    add("FundDealDetailViewController", "FundDealDetailViewController",
        {4, {}, {}, {}, false, "DealListViewController", singleFund});
    add("DealRecordViewController", "DealRecordViewController",
        {4, "buy", {}, {}, false, "DealListViewController", isProgrammeOrder});
    // A top-up, as the cash records list hands over a row of its own.
    const QVariantMap topUp{{"amount_type", "1"},
                            {"newhere", "1"},
                            {"amount", "100.00"},
                            {"create_date", "1772415000"},
                            {"t1", "1772467200"},
                            {"t2", "1772553600"},
                            {"bankname", "澄岚银行 尾号4567"}};
    add("DemandRecordViewController", "DemandRecordViewController",
        {4, {}, {}, QVariant::fromValue(Utils::objectWithDictionary<AmountRecordInfo>(QVariant(topUp)))});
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

    static bool isIdle(QWidget *window) {
        const auto replies = HttpClient::shared()->manager()->findChildren<QNetworkReply *>();
        for (const QNetworkReply *reply : replies) {
            if (reply->isRunning())
                return false;
        }
        const auto pages = window->findChildren<WebView *>();
        for (const WebView *page : pages) {
            if (page->isLoading() && page->isVisibleTo(window))
                return false;
        }
        const auto spinners = window->findChildren<ProgressHUD *>();
        for (const ProgressHUD *hud : spinners) {
            if (hud->isShowing() && hud->isVisibleTo(window))
                return false;
        }
        return true;
    }

    // Lets every reply land, and what the replies ask for in turn.
    void settle() {
        for (int round = 0; round < 3; ++round) {
            waitUntil([this] { return isIdle(window()); }, 20000);
            QCoreApplication::processEvents();
        }
    }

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
            if (!stack(i)->viewControllers().isEmpty())
                stack(i)->popToRootViewController(false);
        }
    }

    // The development server's ready account: real name, a bound card, a risk level, cash and holdings.
    void signIn(const QString &phone) {
        DevAccounts accounts(m_server->world());
        const QJsonObject seeded = accounts.byPhone(phone)->user;
        User *user = User::shareInstance();
        user->clear();
        const QMetaObject &meta = User::staticMetaObject;
        for (const char *key : {"userId", "userAuthStr", "nick", "id_card", "bank_card", "bank_name", "risk_level"})
            meta.property(meta.indexOfProperty(key)).writeOnGadget(user, seeded.value(QLatin1String(key)).toString());
        MobileSession::shareInstance()->setIsLogin(true);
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

    // Opens `screen` along `road`; null with `failure` set when the road leads nowhere.
    ViewController *open(const QString &screen, const Road &road, QString *failure) {
        shell()->setSelectedIndex(road.tab);
        settle();
        if (ZOVTabBarViewController::RootScreens.value(road.tab) == screen && road.builder.isEmpty())
            return stack(road.tab)->topViewController();
        Road given = road;
        if (!road.fromList.isEmpty()) {
            ViewController *list = ScreenRegistry::shared()->create(road.fromList);
            stack(road.tab)->pushViewController(list, false);
            settle();
            // The list itself or the pages it shows.
            QList<PagedTableViewController *> pages = list->findChildren<PagedTableViewController *>();
            if (auto *paged = qobject_cast<PagedTableViewController *>(list))
                pages.prepend(paged);
            for (const PagedTableViewController *page : pages) {
                for (const QVariant &item : page->dataArray()) {
                    if (!given.passValue.isValid() && (!road.pick || road.pick(item)))
                        given.passValue = item;
                }
            }
            if (!given.passValue.isValid()) {
                *failure = QStringLiteral("%1 shows no item to open %2 with").arg(road.fromList, screen);
                return nullptr;
            }
        }
        ViewController *opened = ScreenRegistry::shared()->create(screen);
        handOver(opened, given);
        if (road.overlay)
            window()->addOverlay(opened);
        else if (road.presented)
            stack(road.tab)->topViewController()->presentViewController(new NavigationController(opened), false);
        else
            stack(road.tab)->pushViewController(opened, false);
        return opened;
    }

    static void scrollEverythingToTheEnd(QWidget *window) {
        const auto scrollers = window->findChildren<ScrollView *>();
        for (ScrollView *scroller : scrollers) {
            if (scroller->isVisibleTo(window))
                scroller->setContentOffsetY(scroller->maxOffsetY());
        }
    }

    // Whether `widget` or a container of it is parked wholly outside its parent: a page of a pager, a row
    // scrolled away, a keypad slid out.
    static bool isParked(const QWidget *widget, const QWidget *window) {
        for (const QWidget *w = widget; w && w != window && w->parentWidget(); w = w->parentWidget()) {
            if (!w->geometry().intersects(w->parentWidget()->rect()))
                return true;
        }
        return false;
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

    // Where `widget` really shows: clipped by every container.
    static QRect visibleRect(const QWidget *widget, const QWidget *window) {
        QRect rect(widget->mapTo(window, QPoint(0, 0)), widget->size());
        for (const QWidget *w = widget->parentWidget(); w && w != window; w = w->parentWidget())
            rect &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
        return rect & window->rect();
    }

    static bool hits(const QWidget *widget, const QWidget *window, const QPoint &point) {
        const QWidget *hit = window->childAt(point);
        return hit && (hit == widget || widget->isAncestorOf(hit));
    }

    // Where `widget` takes a tap for itself: a field leaves the margin it keeps for a button laid over its end.
    static QRect touchRect(const QWidget *widget, const QWidget *window) {
        const QRect visible = visibleRect(widget, window);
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
        const QRect visible = visibleRect(widget, window);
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
            if (!label->isVisibleTo(window) || label->text().isEmpty() || isParked(label, window) ||
                visibleRect(label, window).isEmpty() || label->inherits("Label"))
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
            if (!isInteractive(widget) || !widget->isVisibleTo(window) || isParked(widget, window))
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
            if (!table->isVisibleTo(window) || isParked(table, window) || visibleRect(table, window).isEmpty())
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

private Q_SLOTS:
    void initTestCase() {
        prepareScreenTests();
        registerAppScreens();
        m_server = std::make_unique<TestServer>();
        UpdateCheck::setDone();
        Utils::setBool(true, QStringLiteral("everShow"));
        signIn(QStringLiteral("13800138000"));
        m_delegate = std::make_unique<AppDelegate>();
        QVERIFY(m_delegate->didFinishLaunchingWithOptions({}));
        QVERIFY(QTest::qWaitForWindowExposed(window()));
        settle();
    }

    void cleanupTestCase() {
        m_delegate.reset();
        m_server.reset();
    }

    void everyScreenFits_data() {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<Road>("road");
        const auto known = roads();
        QSet<QString> covered;
        for (auto it = known.cbegin(); it != known.cend(); ++it) {
            QTest::newRow(qPrintable(it.key())) << it->first << it->second;
            covered.insert(it->first);
        }
        // The examples' copies of the group screens are the same classes under a second name.
        for (const QString &name : ScreenRegistry::shared()->classNames()) {
            if (!covered.contains(name) && !name.contains(u'.'))
                QTest::newRow(qPrintable(name)) << name << Road{};
        }
    }

    void everyScreenFits() {
        QFETCH(QString, screen);
        QFETCH(Road, road);
        closeEverything();
        Image::clearUnresolvedNames();
        QString failure;
        ViewController *opened = open(screen, road, &failure);
        QVERIFY2(opened, qPrintable(failure));
        settle();
        // As it opens, then with every list and scroller at its end.
        QStringList flaws = textThatDoesNotFit(window()) + placementFlaws(window(), false);
        scrollEverythingToTheEnd(window());
        settle();
        scrollEverythingToTheEnd(window());
        QCoreApplication::processEvents();
        renderToPng(window(), QStringLiteral("walk-%1").arg(QString::fromUtf8(QTest::currentDataTag())));
        flaws += textThatDoesNotFit(window()) + placementFlaws(window(), true);
        for (const QString &name : Image::unresolvedNames())
            flaws << QStringLiteral("no image named \"%1\"").arg(name);
        flaws.removeDuplicates();
        QVERIFY2(flaws.isEmpty(), qPrintable(flaws.join(QStringLiteral("\n  "))));
    }

private:
    std::unique_ptr<TestServer> m_server;
    std::unique_ptr<AppDelegate> m_delegate;
};

ORBELUNE_TEST_MAIN(tst_WalkScreens)
#include "tst_walkscreens.moc"
