/*
 * Shows a finished transfer as two one-row sections, the first drawn from the values in passDic()
 * and the second saying that it succeeded. The builder string picks the wording, and anything but
 * "charge" reads as a withdrawal. Going back unwinds towards the bottom of the stack instead of
 * simply closing one page.
 */
#include "trading/cash/ChargeResultViewController.h"

#include "core/toolbox/Utils.h"
#include "platform/NavigationController.h"
#include "trading/cash/WithDrawCells.h"

#include <QLabel>

ChargeResultViewController::ChargeResultViewController() = default;

void ChargeResultViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setNavTitle(isCharge() ? QStringLiteral("充值详情") : QStringLiteral("提现详情"));
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setGeometry(rect());
    m_tableView->reloadData();
}

void ChargeResultViewController::leftAction() {
    NavigationController *nav = navigationController();
    if (!nav)
        return;
    // Back to the screen the flow began on, the second of the stack, or the root when the page is the second.
    const QList<ViewController *> stack = nav->viewControllers();
    // Four pages give 2, capped to index 1; two pages give 0; a single page gives -1, raised to 0
    // so that at() stays in range.
    nav->popToViewController(stack.at(qBound(qsizetype(0), stack.size() - 2, qsizetype(1))), true);
}

int ChargeResultViewController::numberOfSections(TableView *) {
    return 2;
}

int ChargeResultViewController::numberOfRowsInSection(TableView *, int) {
    return 1;
}

qreal ChargeResultViewController::heightForRow(TableView *, const IndexPath &) {
    return 55;
}

qreal ChargeResultViewController::heightForHeader(TableView *, int section) {
    return section == 0 ? 0.01 : 10;
}

TableViewCell *ChargeResultViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    // A new cell for each call, so the amount label hidden in the second row is never handed to
    // the first.
    auto *cell = new ChargeResultCell;
    if (indexPath.section == 0) {
        cell->nameLabel()->setText(isCharge() ? QStringLiteral("充值") : QStringLiteral("提现"));
        const QString amount =
            Utils::toFormatPriceString(passDic().value(QStringLiteral("price")).toString()) + QStringLiteral("元");
        // The range is one character long and starts at the last one, so the grey goes to 元 alone
        // and not to the digits.
        Utils::getMulitColorLabel(amount, cell->amountLabel(), Utils::getHexColor(QStringLiteral("999999")),
                                  TextRange{amount.size() - 1, 1});
        // The label named for the time carries the card's text in this row.
        cell->timeLabel()->setText(passDic().value(QStringLiteral("bank")).toString());
        return cell;
    }
    cell->nameLabel()->setText(QStringLiteral("交易成功"));
    cell->amountLabel()->hide();
    cell->timeLabel()->setText(
        Utils::formatTimeInterval(Utils::systemtimeInt().toDouble(), QStringLiteral("yyyy-MM-dd HH:mm")));
    return cell;
}
