/*
 * Turns the pass dictionary of a finished flow into its result page. viewDidLoad() takes the flow
 * name from "builder" and the reply from "jsonDic", settles m_outcome through outcomeOf(), and the
 * title, reason, header, row counts and footers all follow from those two values, so both must be
 * set before the table is reloaded. A successful "author" flow is the one case with account rows;
 * the others tell their result in the header and footer around a single row of zero height. The
 * success head, the spacer and the footers are built on first request and kept.
 */
#include "trading/result/WebSuccessViewController.h"

#include "account/realname/AuthorInfoCell.h"
#include "account/realname/MyRichCaseStyleThreeCell.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/screens/SectionView.h"
#include "core/session/User.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ButtonStyles.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/NavigationController.h"
#include "platform/ScreenRegistry.h"
#include "platform/WhiteSurface.h"
#include "platform/Window.h"
#include "trading/result/WebSucessHeadView.h"
#include "trading/sheet/TradeDisclosure.h"

#include <QRegularExpression>

const QString WebSuccessViewController::UnknownState = QStringLiteral("unknown");

namespace {

constexpr int HeadHeight = 150;

// Both pointers refer to string literals, so the struct can be returned by value and owns nothing.
struct HeadText {
    const char *success;
    const char *failure;
};

HeadText headText(const QString &flow) {
    if (flow == QLatin1String("rich"))
        return {"恭喜您,支付成功!", "对不起,支付失败!"};
    if (flow == QLatin1String("redeem"))
        return {"恭喜您,赎回成功!", "对不起,赎回失败!"};
    if (flow == QLatin1String("cancel"))
        return {"恭喜您,撤回成功!", "对不起,撤回失败!"};
    if (flow == QLatin1String("author"))
        return {"", "对不起,实名认证失败!"};
    // Null marks a flow without wording of its own, which fillHead() takes as nothing to show.
    return {nullptr, nullptr};
}

// Only a state that says success is one: the number 0 or the text "0". A missing or garbled state is not.
WebSuccessViewController::Outcome outcomeOf(const QVariant &state) {
    using Outcome = WebSuccessViewController::Outcome;
    // Text is settled in this branch and does not reach the numeric test: " 0 " is trimmed and
    // succeeds, while "0.0" is a failure although it would parse to zero.
    if (state.typeId() == QMetaType::QString) {
        const QString text = state.toString().trimmed();
        if (text == WebSuccessViewController::UnknownState)
            return Outcome::Unknown;
        return text == QLatin1String("0") ? Outcome::Success : Outcome::Failure;
    }
    bool ok = false;
    const double number = state.toDouble(&ok);
    // A missing key gives an invalid QVariant, for which ok stays false. Bool is ruled out by type
    // because false converts to 0 and would otherwise count as success.
    return (ok && state.isValid() && !state.isNull() && state.typeId() != QMetaType::Bool && number == 0)
               ? Outcome::Success
               : Outcome::Failure;
}

} // namespace

WebSuccessViewController::WebSuccessViewController() = default;

void WebSuccessViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    m_flow = passDic().value(QStringLiteral("builder")).toString();
    const QVariantMap jsonDic = passDic().value(QStringLiteral("jsonDic")).toMap();
    m_outcome = outcomeOf(jsonDic.value(QStringLiteral("state")));
    static const QHash<QString, QString> titles{{QStringLiteral("author"), QStringLiteral("实名认证")},
                                                {QStringLiteral("rich"), QStringLiteral("支付结果")},
                                                {QStringLiteral("redeem"), QStringLiteral("赎回结果")},
                                                {QStringLiteral("cancel"), QStringLiteral("撤回结果")}};
    // A flow that is not listed gets a title here only when its outcome is unknown; otherwise the
    // title is left as it was.
    if (titles.contains(m_flow))
        setNavTitle(titles.value(m_flow));
    else if (m_outcome == Outcome::Unknown)
        setNavTitle(QStringLiteral("交易结果"));

    m_hintMessage =
        m_outcome == Outcome::Unknown
            ? QStringLiteral("网络异常,未收到交易结果,交易可能已提交。\n请到交易记录中查看,确认前请勿重复下单。")
            : QStringLiteral("失败原因:%1").arg(jsonDic.value(QStringLiteral("hintMessage")).toString());
    // Measured with the width and font that makeFooter() gives the reason label. Change them
    // together, or the text is clipped or leaves a gap.
    m_footerHeight = Utils::heightForText(m_hintMessage, Window::Width - 60, Fonts::system(16));

    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    m_tableView->setSeparatorsVisible(isAuthenticated());

    m_imgHeadView = makeSectionView<QWidget>(this);
    WhiteSurface::apply(m_imgHeadView);
    m_imgHeadView->resize(Window::Width, HeadHeight);
    m_stateIcon = new ImageView(m_imgHeadView);
    m_stateIcon->setGeometry((Window::Width - 60) / 2, 30, 60, 60);
    m_stateTip = new Label(m_imgHeadView);
    m_stateTip->setGeometry(0, 100, Window::Width, 30);
    m_stateTip->setAlignment(Qt::AlignCenter);
    m_stateTip->setFont(Fonts::system(18));
    fillHead();
    m_tableView->setGeometry(rect());
    m_tableView->reloadData();
}

// Decides between the account page and the plain result page. Sections, rows, heights, cells and
// the header all ask here, so their answers to the table agree.
bool WebSuccessViewController::isAuthenticated() const {
    return m_flow == QLatin1String("author") && m_outcome == Outcome::Success;
}

void WebSuccessViewController::fillHead() {
    const HeadText text = headText(m_flow);
    // Tested before the wording, so that a flow headText() does not know still tells the user that
    // the result is unknown.
    if (m_outcome == Outcome::Unknown) {
        m_stateIcon->setImage(Image::named(QStringLiteral("未知.png"), QSize(60, 60)));
        m_stateTip->setText(QStringLiteral("交易结果未知"));
        m_stateTip->setStyleSheet(QStringLiteral("color: #fb9402;"));
        return;
    }
    // headText() fills both pointers or neither, so this one test covers whichever is read below.
    if (!text.failure)
        return;
    const bool success = m_outcome == Outcome::Success;
    m_stateIcon->setImage(
        Image::named(success ? QStringLiteral("成功.png") : QStringLiteral("失败.png"), QSize(60, 60)));
    m_stateTip->setText(QString::fromUtf8(success ? text.success : text.failure));
    m_stateTip->setStyleSheet(
        QStringLiteral("color: #%1;").arg(success ? QStringLiteral("3fae30") : QStringLiteral("ef443b")));
}

// Hides the shell's bottom bar while this page is up; viewWillDisappear() is the counterpart that
// brings it back, so the two must stay paired. Outside such a shell the cast gives null and
// nothing happens.
void WebSuccessViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
}

void WebSuccessViewController::viewWillDisappear(bool animated) {
    FullScreenViewController::viewWillDisappear(animated);
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->showMyBottomBar();
}

void WebSuccessViewController::leftAction() {
    NavigationController *nav = navigationController();
    if (!nav)
        return;
    const QList<ViewController *> stack = nav->viewControllers();
    bool ok = false;
    // An index into the navigation stack, carried as text: with four screens "1" pops to the
    // second, while "4" is out of range and "abc" leaves ok false.
    const int step = passDic().value(QStringLiteral("step")).toString().toInt(&ok);
    // A step outside the stack goes to its root rather than nowhere.
    nav->popToViewController(ok && step >= 0 && step < stack.size() ? stack.at(step) : stack.first(), true);
}

int WebSuccessViewController::numberOfSections(TableView *) {
    return isAuthenticated() ? 2 : 1;
}

int WebSuccessViewController::numberOfRowsInSection(TableView *, int) {
    return isAuthenticated() ? 2 : 1;
}

// Row 0 of section 1 is the bank card, with the name above the number, and needs 77; the name,
// identity number and phone rows take 45.
qreal WebSuccessViewController::heightForRow(TableView *, const IndexPath &indexPath) {
    if (!isAuthenticated())
        return 0;
    return indexPath.section == 1 && indexPath.row == 0 ? 77 : 45;
}

TableViewCell *WebSuccessViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    if (!isAuthenticated())
        return new TableViewCell;
    // The values come from the shared User and not from the reply, so the rows show what User
    // holds when the table asks for them.
    const User *user = User::shareInstance();
    if (indexPath.section == 1 && indexPath.row == 0) {
        auto *cell = new AuthorInfoCell;
        cell->bankNameLabel()->setText(user->bank_name);
        cell->bankCardNoLabel()->setText(Utils::printedCardNo(user->bank_card));
        return cell;
    }
    auto *cell = new MyRichCaseStyleThreeCell;
    const bool name = indexPath.section == 0 && indexPath.row == 0;
    const bool idCard = indexPath.section == 0 && indexPath.row == 1;
    cell->titleLable()->setText(name     ? QStringLiteral("姓名")
                                : idCard ? QStringLiteral("身份证号")
                                         : QStringLiteral("银行卡预留手机号"));
    cell->valueLabel()->setText(name ? user->um_account_name : idCard ? user->id_card : user->bank_phone);
    return cell;
}

WebSucessHeadView *WebSuccessViewController::successHead() {
    if (!m_successHead)
        m_successHead = makeSectionView<WebSucessHeadView>(this);
    return m_successHead;
}

qreal WebSuccessViewController::heightForHeader(TableView *, int section) {
    return section == 0 ? HeadHeight : 10;
}

QWidget *WebSuccessViewController::viewForHeader(TableView *, int section) {
    if (section != 0) {
        // One cached spacer is enough because section 1 is the only one after section 0. A further
        // section would need its own, as a widget can be in only one place.
        if (!m_spacer)
            m_spacer = makeSectionView<QWidget>(this);
        return m_spacer;
    }
    if (isAuthenticated())
        return successHead();
    return m_imgHeadView;
}

qreal WebSuccessViewController::heightForFooter(TableView *, int) {
    return Window::Height / 3.0;
}

QWidget *WebSuccessViewController::viewForFooter(TableView *, int section) {
    // A reference into the hash, where operator[] inserts a null entry for a new section.
    // makeFooter() must not add to m_footers, since a rehash would leave the reference dangling.
    // Each section has its own footer because one widget cannot stand under two.
    QWidget *&kept = m_footers[section];
    if (!kept)
        kept = makeFooter();
    return kept;
}

// A simulated trade is told by the simulated account's records, any other by the order records.
ViewController *WebSuccessViewController::recordsScreen() const {
    if (!m_flow.startsWith(QLatin1String("simulat_")))
        return ScreenRegistry::shared()->create(QStringLiteral("DealListViewController"));
    ViewController *records = ScreenRegistry::shared()->create(QStringLiteral("SimulateDealRecordViewController"));
    // Only a FullScreenViewController takes a pass dictionary; anything else the registry returns,
    // null included, is passed on as it is.
    if (auto *full = qobject_cast<FullScreenViewController *>(records))
        full->setPassDic({{QStringLiteral("userId"), User::shareInstance()->userId}});
    return records;
}

QWidget *WebSuccessViewController::makeFooter() {
    auto *footer = makeSectionView<QWidget>(this);
    WhiteSurface::apply(footer);
    footer->resize(Window::Width, Window::Height / 3);
    // Rounded up, so a measured height of 57.2 becomes 58 and the last line is not cut.
    const int reasonHeight = qCeil(m_footerHeight);
    if (m_outcome != Outcome::Success) {
        auto *reason = new Label(m_hintMessage, footer);
        reason->setGeometry(30, 10, Window::Width - 60, reasonHeight);
        reason->setFont(Fonts::system(16));
        reason->setWordWrap(true);
        reason->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
        reason->setStyleSheet(QStringLiteral("color: #999999;"));
    }
    // With a reason 40 high, y is 60: the records button takes 60 to 100 and the disclosure starts
    // at 110, or at 60 when there is no button. A success draws no reason but still keeps its
    // height free.
    int y = 20 + reasonHeight;
    // An unknown outcome has a single section, so only one footer sets m_recordsButton.
    if (m_outcome == Outcome::Unknown) {
        m_recordsButton = new Button(QStringLiteral("查看交易记录"), footer);
        m_recordsButton->setGeometry(30, y, Window::Width - 60, 40);
        Brassel::blueClickStyle(m_recordsButton);
        // The navigation controller is looked up at the tap and not when the footer is built, and
        // a page that has none by then ignores the tap.
        connect(m_recordsButton, &Button::clicked, this, [this] {
            if (NavigationController *nav = navigationController())
                nav->pushViewController(recordsScreen(), true);
        });
        y += 50;
    }
    TradeDisclosure::label(footer, QRect(0, y, Window::Width, 44));
    return footer;
}
