/*
 * Shows a two-section table between a name-and-version header and a QR code footer. viewDidLoad
 * creates the table, makes this object its data source and delegate, and attaches header and
 * footer before the first reload. The table then calls back for heights and cells, and a tap on
 * the first section's row opens the agreement page.
 */
#include "account/about/AboutViewController.h"

#include "account/about/AboutFooterView.h"
#include "account/about/AboutTableViewCell.h"
#include "account/common/AgreementPageOpener.h"
#include "core/app/ZOVTabBarViewController.h"
#include "core/net/Config.h"
#include "core/screens/UpdateCheck.h"
#include "core/toolbox/Utils.h"
#include "core/web/WebAddress.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/ImageView.h"
#include "platform/Label.h"
#include "platform/NavigationController.h"

#include <QUrl>
#include <QVBoxLayout>

// The QR picture sits with the mobile site's images.
const QString AboutViewController::QrCodePath = QStringLiteral("/img/qrcode.png");

void AboutViewController::viewDidLoad() {
    FullScreenViewController::viewDidLoad();
    setNavTitle(QStringLiteral("关于Orbelune"));
    m_tableView = new TableView(this);
    m_tableView->setDataSource(this);
    m_tableView->setDelegate(this);
    // makeHeader() also creates m_verLabel, so this has to come before the version text is set
    // below.
    m_tableView->setTableHeaderView(makeHeader());
    m_footerView = new AboutFooterView;
    // The bundled qrcode.png is passed along as the placeholder for the picture loaded from the
    // web address.
    m_footerView->qrcode()->setImageWithURL(QUrl(config()->webBasePath() + QrCodePath),
                                            Image::named(QStringLiteral("qrcode.png")));
    m_tableView->setTableFooterView(m_footerView);
    // The version the last version check reported in this run; this build's own until one has.
    const QString version = Utils::softVersion();
    // The "V" is added here, so both version strings are expected without one.
    m_verLabel->setText(QStringLiteral("V%1").arg(version.isEmpty() ? UpdateCheck::BuiltInVersion : version));
    m_tableView->show();
    m_tableView->reloadData();
}

QWidget *AboutViewController::makeHeader() {
    auto *header = new QWidget;
    header->setFixedHeight(150);
    auto *name = new Label(QStringLiteral("Orbelune"), header);
    name->setFont(Fonts::boldSystem(26));
    name->setStyleSheet(QStringLiteral("color: #53a3ed;"));
    name->setAlignment(Qt::AlignCenter);
    m_verLabel = new GrayLabel(header);
    m_verLabel->setFont(Fonts::system(14));
    m_verLabel->setAlignment(Qt::AlignCenter);
    auto *column = new QVBoxLayout(header);
    // Margins of 40 and 30 and a spacing of 6 leave 150 - 76 = 74 for the two labels.
    column->setContentsMargins(0, 40, 0, 30);
    column->setSpacing(6);
    column->addWidget(name);
    column->addWidget(m_verLabel);
    return header;
}

void AboutViewController::viewWillAppear(bool animated) {
    FullScreenViewController::viewWillAppear(animated);
    // The "我的" tab shows the shell's bar each time it appears, so this page has to hide it each
    // time too. Without a shell of this type the cast gives null and nothing happens.
    if (auto *shell = qobject_cast<ZOVTabBarViewController *>(tabBarController()))
        shell->hidesMyBottomBar();
}

int AboutViewController::numberOfSections(TableView *) {
    return 2;
}

int AboutViewController::numberOfRowsInSection(TableView *, int) {
    return 1;
}

qreal AboutViewController::heightForRow(TableView *, const IndexPath &) {
    return 50;
}

qreal AboutViewController::heightForHeader(TableView *, int section) {
    return section == 0 ? 20 : 10;
}

qreal AboutViewController::heightForFooter(TableView *, int) {
    return 0;
}

TableViewCell *AboutViewController::cellForRow(TableView *, const IndexPath &indexPath) {
    // Section 1 keeps what the constructor put in, without a disclosure mark, which fits
    // didSelectRow ignoring it. Only section 0 needs other contents.
    auto *cell = new AboutTableViewCell;
    if (indexPath.section == 0) {
        cell->leftImageView()->setImage(Image::named(QStringLiteral("关于-协议-安卓"), QSize(22, 22)));
        cell->titleLB()->setText(QStringLiteral("使用协议"));
        cell->setDisclosure(true);
    }
    return cell;
}

void AboutViewController::didSelectRow(TableView *, const IndexPath &indexPath) {
    // Checking the section is enough, since each section has a single row.
    if (indexPath.section != 0)
        return;
    AgreementPageOpener::open(navigationController(), WebAddress::agreementPage());
}
