/*
 * Shows the real account as a header row over two category rows, or a sign-in panel laid over the
 * table. Each appearance checks the session: signed out, the panel is raised; signed in, the
 * assets are requested. The replies come back through processTask, which stores them in three
 * UserAsset members and reloads the table. The cells read those members when they are built, so a
 * reload is what brings new figures to the screen. Taps and buttons lead to other pages, which are
 * created by name.
 */
#include "assets/rich/MyRichViewController.h"

#include "account/centre/UserInfoReply.h"
#include "assets/ProfitTexts.h"
#include "assets/rich/AccountTableViewCell0.h"
#include "assets/rich/MyRichTableCell.h"
#include "core/api/AccountApi.h"
#include "core/api/AssetsApi.h"
#include "core/api/VersionApi.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyModels.h"
#include "core/screens/MoneyGate.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ButtonStyles.h"
#include "core/widgets/RedLabel.h"
#include "core/widgets/SepratorLines.h"
#include "platform/AlertView.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"
#include "platform/WeChatClient.h"
#include "platform/Window.h"
#include "trading/sheet/TradeDisclosure.h"

namespace {
constexpr int HeaderHeight = 150;
constexpr int CategoryHeight = 85;
// The disclosure's two lines, and how far their box stands above the footer's bottom edge.
constexpr int DisclosureHeight = 44;
constexpr int DisclosureLift = 50;
const QString HeaderRow = QStringLiteral("AccountTableViewCell0");
// Must equal the identifier that MyRichTableCell passes to its base constructor, because
// categoryCell looks for reusable cells under this name.
const QString CategoryRow = QStringLiteral("MyRichTableCell");
} // namespace

void MyRichViewController::viewDidLoad() {
    PagedTableViewController::viewDidLoad();
    setNavTitle(QStringLiteral("实盘账户"));
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    setMyTableView(m_tableView);
    // Section 0 holds the header row alone and section 1 the two categories. The rows receive the
    // addresses of m_bbAsset and m_fundAsset, so they needn't be rebuilt when a reply changes the
    // figures.
    m_rows = TableRows({{{HeaderHeight, [this] { return headerCell(); }, {}}},
                        {categoryRow(QStringLiteral("zev.png"), QStringLiteral("zev"), &m_bbAsset, true,
                                     QStringLiteral("CurrentAccountViewController")),
                         categoryRow(QStringLiteral("我的资产-基金.png"), QStringLiteral("基金"), &m_fundAsset, false,
                                     QStringLiteral("MyFundsViewController"))}});
    setLoadRequests({AssetsApi::UserAssetsPath}, [this] { requestAssets(); });

    // The panel is built once and left hidden; viewWillAppear decides whether it shows.
    m_unLoginView = new QWidget(this);
    m_unLoginView->setAutoFillBackground(true);
    QPalette light = m_unLoginView->palette();
    light.setColor(QPalette::Window, Utils::getHexColor(QStringLiteral("f5f5f5")));
    m_unLoginView->setPalette(light);
    auto *icon = new ImageView(m_unLoginView);
    icon->setImage(Image::named(QStringLiteral("实盘账户"), QSize(60, 60)));
    icon->setGeometry((Window::Width - 60) / 2, 90, 60, 60);
    auto *hint = new Label(QStringLiteral("登录后查看您的实盘资产"), m_unLoginView);
    hint->setFont(Fonts::system(15));
    hint->setStyleSheet(QStringLiteral("color: #999999;"));
    hint->setAlignment(Qt::AlignCenter);
    hint->setGeometry(0, 165, Window::Width, 20);
    m_registButton = new Button(QStringLiteral("注册"), m_unLoginView);
    // Two equal buttons share the width left after margins of 30 and a gap of 15. At a width of
    // 375 each is 150 wide: the first spans 30 to 180, the second 195 to 345.
    m_registButton->setGeometry(30, 215, (Window::Width - 75) / 2, 42);
    m_loginButton = new Button(QStringLiteral("登录"), m_unLoginView);
    m_loginButton->setGeometry(45 + (Window::Width - 75) / 2, 215, (Window::Width - 75) / 2, 42);
    connect(m_registButton, &Button::clicked, this, &MyRichViewController::registAction);
    connect(m_loginButton, &Button::clicked, this, &MyRichViewController::loginAction);
    m_unLoginView->hide();
    m_tableView->reloadData();
}

void MyRichViewController::resizeEvent(QResizeEvent *event) {
    PagedTableViewController::resizeEvent(event);
    // The pointer is null until viewDidLoad has built the panel, and a resize may come before
    // that.
    if (m_unLoginView)
        m_unLoginView->setGeometry(rect());
}

void MyRichViewController::viewWillAppear(bool animated) {
    PagedTableViewController::viewWillAppear(animated);
    if (!mobileSession()->isLogin()) {
        m_unLoginView->show();
        // The panel is a sibling of the table, so it has to be raised to cover it.
        m_unLoginView->raise();
        Brassel::blueCenterStyle(m_registButton);
        Brassel::blueCenterStyle(m_loginButton);
    } else {
        m_unLoginView->hide();
        requestAssets();
        // An id_card shorter than ten characters, an empty one included, counts as not loaded yet
        // and triggers the user info request.
        if (User::shareInstance()->id_card.size() < 10)
            requestUserInfo();
    }
    // The cast gives null when there is no tab bar controller or it is of another class, and the
    // bar is then left alone.
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
}

void MyRichViewController::requestAssets() {
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(AssetsApi::userAssets()));
}

void MyRichViewController::requestUserInfo() {
    DataCenter::datacenter()->requestServer(constructNetTask(AccountApi::userInfo()));
}

void MyRichViewController::processTask(NetTask *task) {
    PagedTableViewController::processTask(task);
    // A version reply carries nothing for this page, so it leaves before the result is read.
    if (task->ident == VersionApi::VersionPath)
        return;
    const QJsonObject result = ReplyModels::result(task->datas).toObject();
    if (task->ident == AssetsApi::UserAssetsPath) {
        m_userAsset = Utils::objectWithDictionary<UserAsset>(result.value(QStringLiteral("assets")));
        // These two values lie beside "assets" in the reply and not inside it. They must be set
        // after the line above, which replaces the whole object and would wipe them out.
        m_userAsset.amount = Utils::getNotNilString(result.value(QStringLiteral("amount")).toVariant());
        m_userAsset.unfirm = Utils::getNotNilString(result.value(QStringLiteral("unfirm")).toVariant());
        const QJsonObject category = result.value(QStringLiteral("category")).toObject();
        // Without a category object the fund and bb figures of the previous reply stay, although
        // the totals above have already been replaced.
        if (!category.isEmpty()) {
            m_fundAsset = Utils::objectWithDictionary<UserAsset>(category.value(QStringLiteral("fund")));
            m_bbAsset = Utils::objectWithDictionary<UserAsset>(category.value(QStringLiteral("bb")));
        }
        m_tableView->reloadData();
    } else if (task->ident == AccountApi::UserInfoPath) {
        UserInfoReply::copyPaymentDetails(result, User::shareInstance());
    }
}

int MyRichViewController::numberOfSections(TableView *) {
    return m_rows.numberOfSections();
}

int MyRichViewController::numberOfRowsInSection(TableView *, int section) {
    return m_rows.numberOfRowsInSection(section);
}

qreal MyRichViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    return m_rows.height(indexPath);
}

// The last section's footer fills the screen below the bars and the rows, with the disclosure near its foot.
qreal MyRichViewController::heightForFooter(TableView *tableView, int section) {
    // Only the last section gets the tall footer. The rows take 150 + 85 + 85 = 320 of the height,
    // and the footer gets what is left under the navigation bar.
    if (section == m_rows.numberOfSections() - 1)
        return Window::Height - NavigationBar::Height - m_rows.totalHeight();
    return PagedTableViewController::heightForFooter(tableView, section);
}

QWidget *MyRichViewController::viewForFooter(TableView *tableView, int section) {
    if (section != m_rows.numberOfSections() - 1)
        return nullptr;
    // The footer and its label are made once and kept for later calls; only the label's position
    // is worked out anew each time.
    if (!m_footer) {
        m_footer = new QWidget;
        m_disclosure = TradeDisclosure::label(m_footer, {});
    }
    const int height = int(heightForFooter(tableView, section));
    // The box starts 50 + 44 = 94 above the footer's bottom edge. In a footer 300 high it spans
    // 206 to 250.
    m_disclosure->setGeometry(0, height - DisclosureLift - DisclosureHeight, Window::Width, DisclosureHeight);
    return m_footer;
}

TableViewCell *MyRichViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    return m_rows.cell(indexPath);
}

TableViewCell *MyRichViewController::headerCell() {
    // The static_cast isn't checked at run time, so no other cell class may be registered under
    // HeaderRow. A null result means there is no cell to reuse.
    auto *cell = static_cast<AccountTableViewCell0 *>(m_tableView->dequeueReusableCell(HeaderRow));
    if (!cell)
        cell = new AccountTableViewCell0;
    // A reused cell may still show earlier contents, so everything below is set on each call, not
    // just for a new cell.
    cell->setDelegate(this);
    cell->setIndexPath({0, 0});
    cell->helpBtn()->hide();
    // The total comes from countAmount, while the balance further down comes from amount, the
    // value read from beside "assets".
    cell->totalStateLB()->setText(ProfitTexts::money(m_userAsset.countAmount));
    // The sign follows the figure as shown: 0.004 reads 0.00, not +0.00.
    cell->toBeSureLB()->setText(ProfitTexts::signedMoney(m_userAsset.unfirm));
    cell->accountBlanceLB()->setText(ProfitTexts::money(m_userAsset.amount));
    ProfitTexts::showHeaderProfit(cell->lastDayProfitLB(), m_userAsset.lastProfit);
    ProfitTexts::showHeaderProfit(cell->collectProfitLB(), m_userAsset.countProfit);
    return cell;
}

TableRow MyRichViewController::categoryRow(const QString &icon, const QString &name, const UserAsset *asset, bool hint,
                                           const QString &page) {
    // The lambdas copy the strings, so they outlive this call's arguments. The asset is copied
    // only as a pointer and read when the cell is built, so it must live as long as the row, as
    // the members passed in viewDidLoad do.
    return {CategoryHeight, [=, this] { return categoryCell(icon, name, *asset, hint); }, [=, this] { push(page); }};
}

TableViewCell *MyRichViewController::categoryCell(const QString &icon, const QString &name, const UserAsset &asset,
                                                  bool hint) {
    auto *cell = static_cast<MyRichTableCell *>(m_tableView->dequeueReusableCell(CategoryRow));
    if (!cell)
        cell = new MyRichTableCell;
    cell->iconImage()->setImage(Image::named(icon, QSize(30, 30)));
    cell->nameLabel()->setText(name);
    // The hint and the vertical line go together. Both are set either way, since a reused cell may
    // come from a row with the other choice.
    cell->hintLB()->setVisible(hint);
    cell->verticleLine()->setVisible(hint);
    cell->amountLable()->setText(ProfitTexts::money(asset.countAmount));
    ProfitTexts::showProfit(cell->profitLabel(), asset.lastProfit);
    return cell;
}

void MyRichViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    // The row runs its own action, which for a category is the push set up in categoryRow.
    m_rows.select(indexPath);
}

void MyRichViewController::didClickInView(Button *btn, QWidget *, const IndexPath &) {
    // Clicks from buttons with another tag are ignored here.
    if (btn->tag() == AccountTableViewCell0::RichChangeTag)
        push(QStringLiteral("RichChangeViewController"));
}

void MyRichViewController::push(const QString &className) {
    // The page is created only once a navigation controller is found, so nothing is left without
    // an owner when there is none.
    if (NavigationController *nav = navigationController())
        nav->pushViewController(ScreenRegistry::shared()->create(className), true);
}

void MyRichViewController::registAction() {
    ViewController *regist = ScreenRegistry::shared()->create(QStringLiteral("RegistCommitViewController"));
    auto *screen = qobject_cast<FullScreenViewController *>(regist);
    // The builder and the dismiss callback need a FullScreenViewController. Any other object is
    // deleted because nothing else owns it, and deleting null does nothing.
    if (!screen) {
        delete regist;
        return;
    }
    screen->setBuilder(QStringLiteral("regist"));
    screen->setProperty("wxdelegate", QVariant::fromValue(WeChatClient::shared()->delegate()));
    // The sign-up screen may outlast this page. The QPointer turns null when the page is
    // destroyed, and the callback then does nothing.
    QPointer<MyRichViewController> guard(this);
    screen->setDismissProcess([guard](int status) {
        // Status 0 is the only one that leads on to the question about authentication.
        if (status == 0 && guard)
            guard->registered();
    });
    presentViewController(new NavigationController(screen), true);
}

void MyRichViewController::registered() {
    auto *alert = new AlertView(QStringLiteral("注册成功!"), QStringLiteral("是否进行实名认证?"), nullptr,
                                QStringLiteral("暂不"), {QStringLiteral("确定")});
    QPointer<MyRichViewController> guard(this);
    alert->setCallback([guard](int index) {
        // Only index 1 goes on to the authentication page. The page and its navigation controller
        // are checked when the answer comes, since either may be gone by then.
        if (index != 1 || !guard || !guard->navigationController())
            return;
        ViewController *auth = ScreenRegistry::shared()->create(QStringLiteral("AuthMeViewController"));
        auth->setProperty("authorStyle", QStringLiteral("step1"));
        guard->navigationController()->pushViewController(auth, true);
    });
    alert->show();
}

void MyRichViewController::loginAction() {
    QPointer<MyRichViewController> guard(this);
    // The callback only asks for the assets; hiding the panel is left to viewWillAppear.
    MoneyGate::signIn(this, MoneyGate::SignIn::SignInScreen, [guard] {
        if (guard)
            guard->requestAssets();
    });
}
