/*
 * Builds a manager's row at fixed positions, with the placeholder photo in place from the start.
 * The page then fills the public labels and passes the photo's address.
 */
#include "funds/detail/ManagerInfoTableViewCell.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "funds/charts/PercentLB.h"
#include "platform/Image.h"
#include "platform/ImageView.h"

using namespace CellKit;

ManagerInfoTableViewCell::ManagerInfoTableViewCell(QWidget *parent)
    : TableViewCell({}, parent)
    , potraitImageView(new ImageView(this))
    , managerNameLB(label<BlackLabel>(this, QRect(80, 14, 150, 22), 16))
    , timeLB(label<GrayLabel>(this, QRect(80, 38, 200, 18), 12))
    , rewardLB(label<PercentLB>(this, QRect(ScreenWidth - 125, 14, 110, 22), 17, Qt::AlignRight | Qt::AlignVCenter)) {
    potraitImageView->setGeometry(15, 10, 50, 50);
    potraitImageView->setImage(Image::named(QStringLiteral("头像占位"), QSize(50, 50)));
    // Shares the column of the return above it, which ends 15 points from the right edge: -125 +
    // 110.
    caption(this, QStringLiteral("任职回报"), QRect(ScreenWidth - 125, 38, 110, 18), 12, "999999",
            Qt::AlignRight | Qt::AlignVCenter);
    // Lies on the last point of the 70-point row that ManagerInfoViewController asks for.
    hline(this, 69, 15, ScreenWidth - 15);
}

void ManagerInfoTableViewCell::setStrImageURL(const QString &address) {
    if (address.isEmpty())
        return;
    potraitImageView->setImageWithURL(QUrl(address), Image::named(QStringLiteral("头像占位"), QSize(50, 50)));
}
