/*
 * Shows one bought programme order: its value and profit, the planned and bought amounts, the
 * funds held, unpaid and redeemed, and a reminder with two thresholds. The order arrives as the
 * passed value and is asked for again on each appearance; processTask() merges the reply into
 * m_userCaseModel and replaces the three fund lists the table reads. Reminder edits stay in the
 * model and are sent when the user leaves, by comparing them with m_savedReminder, the last state
 * received. The screen then closes once that request has succeeded or failed.
 */
#include "assets/programmes/MyRichCaseViewController.h"

#include "account/realname/AuthMeViewController.h"
#include "account/realname/MyRichCaseStyleThreeCell.h"
#include "assets/ProfitTexts.h"
#include "assets/programmes/MyRichCaseCells.h"
#include "core/api/AssetsApi.h"
#include "core/net/DataCenter.h"
#include "core/net/NetTask.h"
#include "core/net/ReplyCodes.h"
#include "core/net/ReplyModels.h"
#include "core/screens/FundPageOpener.h"
#include "core/screens/SectionView.h"
#include "core/session/BuyGate.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ButtonStyles.h"
#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "funds/detail/FundScreens.h"
#include "platform/Button.h"
#include "platform/NavigationController.h"
#include "platform/ProgressHUD.h"
#include "platform/TabBarController.h"
#include "programmes/RedeemListCells.h"

#include <QCheckBox>
#include <QJsonObject>
#include <QLabel>
#include <QSlider>

using namespace CellKit;

namespace {
// The strip at the bottom kept for the redeem button; resizeEvent() takes it off the table's
// height.
constexpr int RedeemHeight = 50;

// A snapshot of the three reminder fields, made to be compared as a whole. The comparison is on
// text, so "5" and "5.0" would count as different.
QStringList reminderOf(const CaseModel &order) {
    return {order.isRemind, order.reduce, order.rise};
}

// Names of up to 12 characters stay whole, and longer ones are cut to their first 12 without an
// ellipsis. Spaces at the ends are dropped first and do not count.
QString cutName(const QString &name) {
    const QString trimmed = name.trimmed();
    return trimmed.size() >= 13 ? trimmed.left(12) : trimmed;
}
} // namespace

MyRichCaseViewController::MyRichCaseViewController() = default;
MyRichCaseViewController::~MyRichCaseViewController() = default;

void MyRichCaseViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setNavTitle(QStringLiteral("我的资产配置方案"));
    // The passed order supplies the id for the request, and its figures are on screen until the
    // reply comes.
    m_userCaseModel = passValue().value<CaseModel>();
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_redeemButton = new Button(QStringLiteral("赎回"), this);
    m_redeemButton->setFont(Fonts::system(16));
    m_redeemButton->setTitleColor(Qt::white);
    m_redeemButton->setTitleColor(Qt::white, Button::Disabled);
    // Redeeming stays closed until a reply has allowed it; see the canSale test in processTask().
    m_redeemButton->setEnabled(false);
    connect(m_redeemButton, &Button::clicked, this, [this] { redeemAction(); });
}

void MyRichCaseViewController::resizeEvent(QResizeEvent *event) {
    FullScreenViewController::resizeEvent(event);
    // The table is null until viewDidLoad() has run, and a resize can come before that. The redeem
    // button is created there as well, so this check covers both.
    if (!m_tableView)
        return;
    m_tableView->setGeometry(0, 0, width(), height() - RedeemHeight);
    m_redeemButton->setGeometry(0, height() - RedeemHeight, width(), RedeemHeight);
    // Colours and states are paired by position: normal, highlighted, disabled. The images are
    // made from the button, so they are renewed after it has its new geometry.
    const QColor colors[] = {Utils::getHexColor(QStringLiteral("53a3ed")), Utils::getHexColor(QStringLiteral("4a91d3")),
                             Utils::getHexColor(QStringLiteral("999999"))};
    const Button::State states[] = {Button::Normal, Button::Highlighted, Button::Disabled};
    for (int i = 0; i < 3; ++i)
        m_redeemButton->setBackgroundImage(Brassel::buttonImageFromColor(m_redeemButton, colors[i]), states[i]);
}

void MyRichCaseViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    if (TabBarController *tabs = tabBarController())
        tabs->setBottomBarHidden(true);
    // The user may have paid or redeemed on another screen, so the old funds are not shown while
    // the order loads. The model is kept, because it holds the order id and any unsaved reminder
    // edits.
    m_buyfunds.clear();
    m_unpayfunds.clear();
    m_salefunds.clear();
    // Needed straight after the clearing: until then the table still counts on rows whose funds
    // are gone, and cellForRow() reads the lists with at().
    m_tableView->reloadData();
    // The funds are let go: until the order has come again, its failure says so.
    setLoadRequests({AssetsApi::UserProgrammePath}, [this] { requestOrder(); });
    requestOrder();
}

void MyRichCaseViewController::requestOrder() {
    // The order is private: the id and authorisation pair goes with it.
    HUD()->show(true);
    // The id comes from the order handed over and is carried across replies in processTask(), so
    // later requests ask for the same order.
    DataCenter::datacenter()->requestServer(constructNetTask(AssetsApi::userProgramme(m_userCaseModel.orderId)));
}

void MyRichCaseViewController::processTask(NetTask *task) {
    FullScreenViewController::processTask(task);
    // The base class is called on purpose. This class's leftAction() would compare again, find the
    // edits still different from m_savedReminder and send them a second time.
    if (task->ident == AssetsApi::UpdateOrderPath) {
        m_saving = false;
        FullScreenViewController::leftAction();
        return;
    }
    if (task->ident != AssetsApi::UserProgrammePath)
        return;
    const QJsonObject result = ReplyModels::result(task->datas).toObject();
    CaseModel fresh = Utils::objectWithDictionary<CaseModel>(QVariant(result));
    // These four fields always come from the order already held, whatever the reply has for them.
    // The id must survive, since both the next request and the saving of the reminder use it.
    fresh.orderId = m_userCaseModel.orderId;
    fresh.countAmount = m_userCaseModel.countAmount;
    fresh.name = m_userCaseModel.name;
    fresh.programmeId = m_userCaseModel.programmeId;
    // The page asks again each time it comes back: reminder edits not yet saved stay the user's.
    const QStringList saved = reminderOf(fresh);
    // A stored snapshot has three entries, so an empty one means no reply has been merged yet and
    // the reply's values stand. Suppose "1", "10", "20" was received and the user moved the first
    // threshold to 15: a new reply with 10 keeps 15 in the model and 10 in the snapshot, so
    // leaving still saves it. The three fields are kept together, even if just one was edited.
    if (!m_savedReminder.isEmpty() && reminderOf(m_userCaseModel) != m_savedReminder) {
        fresh.isRemind = m_userCaseModel.isRemind;
        fresh.reduce = m_userCaseModel.reduce;
        fresh.rise = m_userCaseModel.rise;
    }
    m_userCaseModel = fresh;
    m_savedReminder = saved;
    // Each delivery, a cached copy or the fresh one, replaces the lists.
    const QJsonObject detail = result.value(QStringLiteral("detail")).toObject();
    m_buyfunds = ReplyModels::listOf<FundModel>(detail.value(QStringLiteral("buy")));
    m_unpayfunds = ReplyModels::listOf<FundModel>(detail.value(QStringLiteral("unpay")));
    m_salefunds = ReplyModels::listOf<FundModel>(detail.value(QStringLiteral("sale")));
    // The redeem button follows every reply.
    m_redeemButton->setEnabled(Utils::getNotNilString(result.value(QStringLiteral("canSale")).toVariant()).toInt() ==
                               1);
    // Comes last, because row counts, headers and cells read the model and the lists set above.
    m_tableView->reloadData();
}

// The order of these titles must match the cases in boughtValue(), since both use the same index
// from 0 to 3.
QString MyRichCaseViewController::valueTitle() const {
    static const char *const titles[] = {"金额(元)", "百分比", "份额", "涨跌幅"};
    return QString::fromUtf8(titles[m_showValueIndex]);
}

void MyRichCaseViewController::advanceValueIndex() {
    // Runs 0, 1, 2, 3 and back to 0, which keeps the index inside the title table. The reload
    // renews the column title and the values together.
    m_showValueIndex = (m_showValueIndex + 1) % 4;
    m_tableView->reloadData();
}

QString MyRichCaseViewController::boughtValue(const FundModel &fund) const {
    switch (m_showValueIndex) {
    case 0:
        return Utils::toFormatPriceString(fund.currentPrice);
    case 1:
        return Utils::toFormatPriceString(fund.buyRate) + QStringLiteral("%");
    case 2:
        return QStringLiteral("%1份").arg(Utils::toFormatPriceString(fund.share));
    default:
        // Index 3, the rate of change, is shown as received, while the other three go through the
        // price format.
        return fund.profitRate + QStringLiteral("%");
    }
}

// With 30 days, a profit rate of 2.5 and a programme rate of 6, the sentence reads 30 days, 2.50%,
// 6.00% and 3.50% still missing. The last figure is a plain difference of the two rates; the days
// do not enter into it.
QString MyRichCaseViewController::profitSentence() const {
    const double profitRate = m_userCaseModel.profitRate.toDouble();
    const double programRate = m_userCaseModel.programRate.toDouble();
    return QStringLiteral("已持有%1天总收益%2%,离预期年化收益率(%3%)还差%4%")
        .arg(m_userCaseModel.days.toInt())
        .arg(QString::number(profitRate, 'f', 2), QString::number(programRate, 'f', 2),
             QString::number(programRate - profitRate, 'f', 2));
}

void MyRichCaseViewController::processTaskError(NetTask *task) {
    FullScreenViewController::processTaskError(task);
    // The failure has been told; the user still leaves.
    if (task->ident == AssetsApi::UpdateOrderPath) {
        m_saving = false;
        FullScreenViewController::leftAction();
    }
}

// Leaves at once when the reminder equals the last received state. Otherwise it sends the edits
// and stays, and processTask() or processTaskError() does the leaving.
void MyRichCaseViewController::leftAction() {
    // While a save is under way a second tap on back is ignored; it would send the same update
    // again.
    if (m_saving)
        return;
    if (reminderOf(m_userCaseModel) == m_savedReminder) {
        FullScreenViewController::leftAction();
        return;
    }
    m_saving = true;
    HUD()->show(true);
    DataCenter::datacenter()->requestServer(constructNetTask(AssetsApi::updateOrder(
        m_userCaseModel.orderId, m_userCaseModel.isRemind, m_userCaseModel.reduce, m_userCaseModel.rise)));
}

// Changes the model alone; nothing is sent before the user leaves. The reload is needed because
// the switch decides whether the section has one row or three.
void MyRichCaseViewController::setRemind(bool on) {
    m_userCaseModel.isRemind = on ? QStringLiteral("1") : QStringLiteral("0");
    reloadLater();
}

void MyRichCaseViewController::moveThreshold(bool reduce, int value, QLabel *valueLabel) {
    (reduce ? m_userCaseModel.reduce : m_userCaseModel.rise) = QString::number(value);
    // The label is written directly while the slider moves. A reload at this point would replace
    // the slider under the user's finger.
    valueLabel->setText(QStringLiteral("%1%").arg(value));
    // A threshold dragged to 0 switches the whole reminder off, so both threshold rows disappear
    // with the queued reload.
    if (value == 0)
        setRemind(false);
}

// The switch and sliders live in cells a reload replaces: never reload from inside their signals.
void MyRichCaseViewController::reloadLater() {
    // The queued call runs from the event loop, after the signal handler has returned. With this
    // as its context it is dropped if the screen is destroyed first.
    QMetaObject::invokeMethod(
        this, [this] { m_tableView->reloadData(); }, Qt::QueuedConnection);
}

// Section 0 holds value and profit, 1 the planned and bought amounts, 2 the funds held, 3 the
// unpaid and then the redeemed funds, and 4 the reminder. The other callbacks use these numbers
// directly, so a new section has to be worked into each of them.
int MyRichCaseViewController::numberOfSections(TableView *) {
    return 5;
}

int MyRichCaseViewController::numberOfRowsInSection(TableView *, int section) {
    switch (section) {
    case 0:
    case 1:
        return 2;
    case 2:
        return int(m_buyfunds.size());
    case 3:
        // Two lists share this section, the unpaid funds first; cellForRow() and didSelectRow()
        // split the row index in the same way.
        return int(m_unpayfunds.size() + m_salefunds.size());
    default:
        // The two threshold rows exist only while the reminder is on.
        return ReplyCodes::isSet(m_userCaseModel.isRemind) ? 3 : 1;
    }
}

// 55, 54 and 45 are also the heights at which the cells draw their bottom lines, so a change here
// needs one there too.
qreal MyRichCaseViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.section == 0)
        return indexPath.row == 0 ? 55 : 54;
    return 45;
}

qreal MyRichCaseViewController::heightForHeader(TableView *, int section) {
    switch (section) {
    case 0:
        return 0.1;
    case 2:
        // With no fund held the column titles go as well. The condition has to match the one in
        // viewForHeader(), or space would be left without a view.
        return m_buyfunds.isEmpty() ? 0.1 : 30;
    case 4:
        return 10;
    default:
        return 35;
    }
}

qreal MyRichCaseViewController::heightForFooter(TableView *, int) {
    return 0.1;
}

// The header widgets are built once and reused; only the texts that can change are set again on
// later calls.
QWidget *MyRichCaseViewController::viewForHeader(TableView *, int section) {
    if (section == 0 || section == 4 || (section == 2 && m_buyfunds.isEmpty()))
        return nullptr;
    if (section == 1) {
        if (!m_sentenceHeader) {
            m_sentenceHeader = makeSectionView<QWidget>(this);
            m_sentence = caption(m_sentenceHeader, QString(), QRect(15, 6, ScreenWidth - 30, 24), 12);
            m_sentence->setWordWrap(true);
        }
        m_sentence->setText(profitSentence());
        // Word wrap makes the height depend on the text, so it is measured after the new sentence
        // is set.
        m_sentence->resize(m_sentence->width(), m_sentence->heightForWidth(m_sentence->width()));
        return m_sentenceHeader;
    }
    if (section == 3) {
        if (!m_redeemedHeader) {
            m_redeemedHeader = makeSectionView<QWidget>(this);
            caption(m_redeemedHeader, QStringLiteral("此方案中已赎回的基金"), QRect(15, 13, ScreenWidth, 12), 12);
        }
        return m_redeemedHeader;
    }
    // Just section 2 with funds gets this far; the other sections have returned above.
    if (!m_columnHeader) {
        m_columnHeader = makeSectionView<QWidget>(this);
        m_columnHeader->setAutoFillBackground(true);
        m_columnHeader->setPalette(QPalette(Utils::getHexColor(QStringLiteral("e9e9e9"))));
        caption(m_columnHeader, QStringLiteral("名称"), QRect(15, 8, 50, 12), 12, "999999",
                Qt::AlignLeft | Qt::AlignVCenter);
        m_valueTitleButton = new Button(QString(), m_columnHeader);
        m_valueTitleButton->setGeometry(ScreenWidth - 115, 4, 100, 20);
        m_valueTitleButton->setFont(Fonts::system(12));
        m_valueTitleButton->setTitleColor(Utils::getHexColor(QStringLiteral("999999")));
        connect(m_valueTitleButton, &Button::clicked, this, [this] { advanceValueIndex(); });
    }
    m_valueTitleButton->setText(valueTitle());
    return m_columnHeader;
}

// The cells are created new on each call and not taken from the reuse queue. The connections below
// would otherwise add up on a recycled cell, and one tap would run several handlers.
TableViewCell *MyRichCaseViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.section == 0 && indexPath.row == 0) {
        auto *cell = new MyRichCaseStyleHeadCell;
        const QString text = QStringLiteral("总市值%1").arg(Utils::toFormatPriceString(m_userCaseModel.countAmount));
        // The range skips the three characters of "总市值", so the amount alone turns red.
        Utils::getMulitColorLabel(text, cell->nameLabel, Utils::getHexColor(QStringLiteral("ef443b")),
                                  TextRange{3, text.size() - 3});
        connect(cell->amountButton, &Button::clicked, this, [this] {
            push(QStringLiteral("CaseRichDetailViewController"), {}, QVariant::fromValue(m_userCaseModel));
        });
        return cell;
    }
    if (indexPath.section == 0) {
        auto *cell = new MyRichStyleTwoCell;
        cell->lastProfitLabel->setText(ProfitTexts::signedMoney(m_userCaseModel.lastProfit));
        // A gain gets a plus sign and the rate as received. Zero or a loss gets no added sign and
        // a rate with two decimals, so "-1.5" shows as "-1.50%".
        const bool rising = m_userCaseModel.countProfit.toDouble() > 0;
        cell->countAmountLabel->setText(
            rising ? QStringLiteral("+%1(%2%)")
                         .arg(Utils::toFormatPriceString(m_userCaseModel.countProfit), m_userCaseModel.profitRate)
                   : QStringLiteral("%1(%2%)").arg(Utils::toFormatPriceString(m_userCaseModel.countProfit),
                                                   QString::number(m_userCaseModel.profitRate.toDouble(), 'f', 2)));
        return cell;
    }
    if (indexPath.section == 1) {
        auto *cell = new MyRichCaseStyleThreeCell;
        const bool planned = indexPath.row == 0;
        cell->titleLable()->setText(planned ? QStringLiteral("原计划买入") : QStringLiteral("实际已买入"));
        cell->valueLabel()->setText(QStringLiteral("%1元").arg(
            Utils::toFormatPriceString(planned ? m_userCaseModel.planPrice : m_userCaseModel.haveBuy)));
        if (!planned)
            cell->valueLabel()->setTextColor(Utils::getHexColor(QStringLiteral("fb9402")));
        hline(cell, 44, 15, ScreenWidth - 15);
        return cell;
    }
    if (indexPath.section == 2) {
        auto *cell = new MyRichCaseStyleThreeCell;
        const FundModel &fund = m_buyfunds.at(indexPath.row);
        cell->titleLable()->setText(cutName(fund.fundName));
        cell->setLeftConstraints(15);
        cell->setWidthConstraint(300);
        cell->valueLabel()->setText(boughtValue(fund));
        if (indexPath.row % 2 == 1)
            cell->setPalette(QPalette(Utils::getHexColor(QStringLiteral("f8f8f8"))));
        // The value cycles its view; the rest of the row opens the fund.
        auto *valueTap = new Button(cell);
        // Covers the 100 pixels under the column title's button, so a tap on either one changes
        // the kind of value.
        valueTap->setGeometry(ScreenWidth - 115, 0, 100, 45);
        // The button lies over the label without text of its own, so it takes the shown value as
        // its name for screen readers.
        valueTap->setAccessibleName(cell->valueLabel()->text());
        connect(valueTap, &Button::clicked, this, [this] { advanceValueIndex(); });
        return cell;
    }
    if (indexPath.section == 4)
        return reminderCell(indexPath.row);
    // Rows below this count are unpaid funds, and the rest index the redeemed list after
    // subtracting it. With 2 unpaid and 3 redeemed funds, row 3 is redeemed fund 1.
    const int unpaid = int(m_unpayfunds.size());
    if (indexPath.row < unpaid) {
        auto *cell = new MyRichCaseStyleFourCell;
        const FundModel &fund = m_unpayfunds.at(indexPath.row);
        cell->titleLabel->setText(cutName(fund.fundName));
        cell->valueLabel->setText(QStringLiteral("%1元").arg(Utils::toFormatPriceString(fund.price)));
        // Laid out first: the button's solid backgrounds take its final size.
        cell->setCenterConstraint(-60);
        cell->payButton->setText(QStringLiteral("支付"));
        Brassel::blueCenterStyle(cell->payButton);
        cell->payButton->setFont(Fonts::system(13));
        cell->payButton->setTag(indexPath.row);
        // The row number is captured, not the fund, because the lists can be replaced while the
        // cell lives; topay() checks it against the list of that moment.
        connect(cell->payButton, &Button::clicked, this, [this, row = indexPath.row] { topay(row); });
        return cell;
    }
    auto *cell = new MyRichCaseStyleThreeCell;
    const FundModel &fund = m_salefunds.at(indexPath.row - unpaid);
    cell->titleLable()->setText(cutName(fund.fundName));
    // Any status other than Redeeming is shown as already redeemed.
    cell->valueLabel()->setText(ReplyCodes::as<ReplyCodes::SaleStatus>(fund.buyStatus) ==
                                        ReplyCodes::SaleStatus::Redeeming
                                    ? QStringLiteral("赎回中")
                                    : QStringLiteral("已赎回"));
    cell->valueLabel()->setTextColor(Utils::getHexColor(QStringLiteral("999999")));
    return cell;
}

TableViewCell *MyRichCaseViewController::reminderCell(int row) {
    if (row == 0) {
        auto *cell = new MyRichCaseStyleFiveCell;
        // Set before the signal is connected. The other way round, building the cell would call
        // setRemind(), which queues a reload, which builds the cell again.
        cell->stopSwitch->setChecked(ReplyCodes::isSet(m_userCaseModel.isRemind));
        connect(cell->stopSwitch, &QCheckBox::toggled, this, [this](bool on) { setRemind(on); });
        return cell;
    }
    auto *cell = new MyRichCaseStyleSixCell;
    const bool reduce = row == 1;
    // An empty or unreadable threshold becomes 0.
    const int value = (reduce ? m_userCaseModel.reduce : m_userCaseModel.rise).toInt();
    cell->titleLabel->setText(reduce ? QStringLiteral("止损") : QStringLiteral("止盈"));
    // Also set before connecting, so that filling the slider does not count as an edit by the
    // user.
    cell->slider->setValue(value);
    cell->valueLabel->setText(QStringLiteral("%1%").arg(value));
    // The captured label belongs to the same cell as the slider that sends the signal.
    connect(cell->slider, &QSlider::valueChanged, this,
            [this, reduce, label = cell->valueLabel](int moved) { moveThreshold(reduce, moved, label); });
    return cell;
}

// The profit row, the held funds and the funds of section 3 react to a tap; other rows do nothing.
// Indexes are compared with the current lists, which may have become shorter since the table was
// drawn.
void MyRichCaseViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.section == 0 && indexPath.row == 1) {
        push(QStringLiteral("SingleDealDetailViewController"), {}, QVariant::fromValue(m_userCaseModel));
    } else if (indexPath.section == 2 && indexPath.row < m_buyfunds.size()) {
        openFund(m_buyfunds.at(indexPath.row));
    } else if (indexPath.section == 3) {
        const int unpaid = int(m_unpayfunds.size());
        if (indexPath.row < unpaid)
            openFund(m_unpayfunds.at(indexPath.row));
        else if (indexPath.row - unpaid < m_salefunds.size())
            openFund(m_salefunds.at(indexPath.row - unpaid));
    }
}

void MyRichCaseViewController::push(const QString &className, const QVariantMap &passDic, const QVariant &passValue) {
    pushScreen(navigationController(), className, {.passDic = passDic, .passValue = passValue});
}

void MyRichCaseViewController::openFund(const FundModel &fund) {
    FundPageOpener::open(navigationController(), fund.fundCode, fund.fundName, fund.fundMoneyType);
}

void MyRichCaseViewController::topay(int row) {
    // The lists are emptied on each appearance and replaced by each reply, so the row from the
    // button may no longer exist.
    if (row < 0 || row >= m_unpayfunds.size())
        return;
    NavigationController *nav = navigationController();
    if (!nav)
        return;
    // A user without real-name authentication is sent to that screen instead, and the payment is
    // not opened. After returning, the pay button has to be tapped again.
    if (!BuyGate::isRealNameAuthenticated(User::shareInstance())) {
        auto *auth = qobject_cast<AuthMeViewController *>(createScreen(QStringLiteral("AuthMeViewController")));
        if (!auth)
            return;
        auth->setAuthorStyle(QStringLiteral("step1"));
        nav->pushViewController(auth, true);
        return;
    }
    const FundModel &fund = m_unpayfunds.at(row);
    FullScreenViewController *payment = createScreen(QStringLiteral("PayMentViewController"));
    if (!payment)
        return;
    payment->setBuilder(QStringLiteral("buy"));
    // The payment gets the fund's own price and code from the unpaid list, but the order id from
    // the model. It is set before the push, so the screen has it when it is shown.
    payment->setPassDic({{QStringLiteral("price"), fund.price},
                         {QStringLiteral("fundCode"), fund.fundCode},
                         {QStringLiteral("orderId"), m_userCaseModel.orderId}});
    nav->pushViewController(payment, true);
}

// Reached only through the redeem button, which is disabled until a reply has set canSale to 1.
void MyRichCaseViewController::redeemAction() {
    push(QStringLiteral("RedeemListViewController"), {}, QVariant::fromValue(m_userCaseModel));
}
