#include "programmes/BuyProResultViewController.h"

#include "core/api/AssetsApi.h"
#include "core/net/NetTask.h"
#include "core/toolbox/OutsideText.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Fonts.h"
#include "platform/Label.h"
#include "platform/NavigationController.h"
#include "platform/Window.h"
#include "programmes/PurchasePlanDetailViews.h"

const QString BuyProResultViewController::SaleRules =
    QStringLiteral("·如果您在15:00前赎回，T+1日能到账；如果您在15:00后赎回，T+2日能到账；Orbelune已经为您免除0.1%的"
                   "T+1赎回费用。\n\r·具体到账金额以赎回生效当日公布的净值为准。");

BuyProResultViewController::BuyProResultViewController() = default;
BuyProResultViewController::~BuyProResultViewController() = default;

bool BuyProResultViewController::isSale() const {
    return builder() != QLatin1String("buy");
}

void BuyProResultViewController::viewDidLoad() {
    m_order = passDic();
    ProgrammeOrderScreen::viewDidLoad();
    setNavTitle(isSale() ? QStringLiteral("赎回记录") : QStringLiteral("购买记录"));
    if (!isSale())
        return;
    m_rules = new QWidget(tableView());
    m_rules->hide();
    m_rules->resize(Window::Width, 260);
    auto *text = new Label(SaleRules, m_rules);
    text->setFont(Fonts::system(12));
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("color: #999999; background: transparent;"));
    text->setGeometry(15, 15, Window::Width - 30, text->heightForWidth(Window::Width - 30));
}

NetTask *BuyProResultViewController::orderTask() {
    // A redemption's record is asked for as such.
    return constructNetTask(
        AssetsApi::orderFundDetail(m_order.value(QStringLiteral("orderId")).toString(),
                                   isSale() ? AssetsApi::OrderKind::Sale : AssetsApi::OrderKind::Purchase));
}

QString BuyProResultViewController::programmeName() const {
    // The redemption hands over "programmName"; the programme's buying road "programmeName" or nothing.
    for (const char *key : {"programmName", "programmeName"}) {
        const QString name = m_order.value(QLatin1String(key)).toString();
        if (!name.isEmpty())
            return name;
    }
    return info1().programmeName;
}

TableViewCell *BuyProResultViewController::orderRow() {
    auto *cell = new PurchasePlanDetailTableViewCell0_0;
    cell->amountLB->hide();
    cell->titleLabel->setText(
        OutsideText::join(isSale() ? QStringLiteral("赎回 %1") : QStringLiteral("买入 %1"), programmeName()));
    cell->setTralingConstraint(15);
    return cell;
}

QString BuyProResultViewController::fundFigure(const PurchasePlanDetail_fundInfo &fund) const {
    return QString::number(fund.fundAmount.toDouble(), 'f', 2);
}

qreal BuyProResultViewController::heightForFooter(TableView *, int section) {
    return section == 1 && m_rules ? 260 : 0;
}

QWidget *BuyProResultViewController::viewForFooter(TableView *, int section) {
    return section == 1 ? m_rules : nullptr;
}

void BuyProResultViewController::leftAction() {
    NavigationController *nav = navigationController();
    bool ok = false;
    const int step = m_order.value(QStringLiteral("step")).toString().toInt(&ok);
    // A step that names no screen below this one pops just this one.
    if (nav && ok && step >= 0 && step < nav->viewControllers().size() - 1) {
        nav->popToViewController(nav->viewControllers().at(step), true);
        return;
    }
    ProgrammeOrderScreen::leftAction();
}
