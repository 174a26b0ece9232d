/*
 * Shows a dimmed layer over the window with a two-row table at its foot, and reports which pay
 * source was picked. A screen builds the chooser once with forHost, then calls offer, which stores
 * the account with the amount to pay, refills the rows and puts the layer on the window. A picked
 * row goes through didSelectRow, which closes the chooser and then runs the stored block; the
 * close button and the keyboard's back end in dismiss alone, so the block never hears of them.
 */
#include "trading/pay/PaySelectView.h"

#include "core/screens/SectionView.h"
#include "core/toolbox/OutsideText.h"
#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "platform/DesktopKeys.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/WhiteSurface.h"
#include "platform/Window.h"
#include "trading/TradeAmount.h"
#include "trading/pay/PaySelectCells.h"

#include <QPainter>
#include <QPointer>
#include <QUrl>

namespace {
constexpr int HeaderHeight = 43;
constexpr int RowHeight = 60;
} // namespace

PaySelectView::PaySelectView(QWidget *parent)
    : BaseFooterView(parent)
    , m_tableView(new TableView(this)) {
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    WhiteSurface::apply(m_tableView);
    // The keyboard's back puts the sheet away with the source unchanged, as its close does.
    DesktopKeys::setBackHandler(this, [this] { dismiss(); });
}

std::unique_ptr<PaySelectView> PaySelectView::forHost(QObject *host, std::function<void(TradingApi::PayType)> chosen) {
    auto chooser = std::make_unique<PaySelectView>();
    chooser->setDelegate(host);
    chooser->setDismissProcessWithIndexPath(
        [host = QPointer<QObject>(host), chosen = std::move(chosen)](int, const IndexPath &indexPath) {
            // The host is held by a QPointer, so a pick after its destruction is dropped instead
            // of running a block that may refer to it. Any row other than CashRow counts as the
            // card.
            if (host)
                chosen(indexPath.row == CashRow ? TradingApi::PayType::Cash : TradingApi::PayType::Card);
        });
    return chooser;
}

void PaySelectView::setUserAsset(const UserAsset &asset) {
    m_userAsset = asset;
    // Nothing clears this flag again, so later calls replace the figures but the rows stay filled.
    m_hasUserAsset = true;
    m_tableView->reloadData();
}

void PaySelectView::showOver(QWidget *onScreen) {
    Window *window = qobject_cast<Window *>(onScreen->window());
    // A widget that is not inside a Window falls back to the key window; with neither, the chooser
    // is not shown.
    if (!window)
        window = Window::keyWindow();
    if (!window)
        return;
    // The rows are there as the sheet shows, so the focus goes into them.
    m_tableView->reloadData();
    window->addOverlay(this);
}

void PaySelectView::offer(QWidget *onScreen, UserAsset asset, const QString &needpay) {
    // The asset came by value, so the amount is written into this copy and the caller's account
    // stays as it was.
    asset.needpay = needpay;
    setUserAsset(asset);
    showOver(onScreen);
}

void PaySelectView::dismiss() {
    hide();
    // Without a parent the chooser is no longer among the children a window deletes, so the
    // unique_ptr from forHost stays its one owner and the same chooser can be shown again.
    setParent(nullptr);
}

void PaySelectView::resizeEvent(QResizeEvent *) {
    // The header and two rows make 43 + 2 * 60 = 163, so in a window 667 high the table starts at
    // 504. The sum must follow numberOfRowsInSection and the height methods.
    const int height = HeaderHeight + 2 * RowHeight;
    m_tableView->setGeometry(0, this->height() - height, width(), height);
}

void PaySelectView::paintEvent(QPaintEvent *) {
    QPainter(this).fillRect(rect(), QColor(0, 0, 0, 100));
}

int PaySelectView::numberOfSections(TableView *) {
    return 1;
}

int PaySelectView::numberOfRowsInSection(TableView *, int) {
    return 2;
}

qreal PaySelectView::heightForRow(TableView *, const IndexPath &) {
    return RowHeight;
}

qreal PaySelectView::heightForHeader(TableView *, int) {
    return HeaderHeight;
}

QWidget *PaySelectView::viewForHeader(TableView *, int) {
    // The header is made at the first request and reused by later reloads. As its delegate, this
    // view gets the close click in didClickInView.
    if (!m_header) {
        m_header = makeSectionView<PaySelectHeader>(this);
        m_header->setDelegate(this);
    }
    return m_header;
}

qreal PaySelectView::heightForFooter(TableView *, int) {
    return 0.01;
}

TableViewCell *PaySelectView::cellForRow(TableView *, const IndexPath &indexPath) {
    if (indexPath.row == CashRow) {
        auto *cell = new PaySelectTableViewCell;
        if (m_hasUserAsset) {
            const qint64 balance =
                TradeAmount::centsOf(m_userAsset.amount) + TradeAmount::centsOf(m_userAsset.freezing_amount);
            cell->blanceLB()->setText(Utils::toFormatPriceString(TradeAmount::text(balance)));
            cell->hintLB()->setVisible(TradeAmount::centsOf(m_userAsset.needpay) >= balance);
        }
        return cell;
    }
    auto *cell = new PaySelectTableViewCell1_x;
    if (m_hasUserAsset) {
        cell->backNameLB()->setText(
            OutsideText::join(QStringLiteral("%1 (%2)"), m_userAsset.payment_name, m_userAsset.tail_nuber));
        // The logo's address arrives percent-encoded and is decoded before QUrl sees it. With no
        // address the card picture is shown instead.
        const QString logo = Utils::URLDecodedString(m_userAsset.logo);
        const QPixmap card = Image::named(QStringLiteral("银行卡"), QSize(30, 30));
        if (logo.isEmpty())
            cell->bankLogo()->setImage(card);
        else
            cell->bankLogo()->setImageWithURL(QUrl(logo), card);
    }
    return cell;
}

void PaySelectView::didSelectRow(TableView *, const IndexPath &indexPath) {
    // The block is copied and the chooser closed before it runs, so the block may set another
    // block or show the chooser again without disturbing this call.
    const auto process = m_dismissProcessWithIndexPath;
    dismiss();
    // Calling an empty std::function throws, so a chooser without a block just closes.
    if (process)
        process(2, indexPath);
}

void PaySelectView::didClickInView(Button *, QWidget *) {
    dismiss();
}
