/*
 * Builds a row with a word-wrapped text, an arrow below it and a wide button over the arrow. One
 * method places all three from the text's height, and the owner calls it again whenever that
 * height changes.
 */
#include "funds/detail/DepositionPlanTableViewCell0.h"

#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Image.h"
#include "platform/Label.h"

#include <cmath>

using namespace CellKit;

DepositionPlanTableViewCell0::DepositionPlanTableViewCell0(QWidget *parent)
    : BaseCell({}, parent)
    , introductionLB(label<BlackLabel>(this, QRect(15, 10, ScreenWidth - 30, 68), 16, Qt::AlignLeft | Qt::AlignTop))
    , drawImageView(new Label(this))
    , actionBtn(new Button(this))
    , sepratorLine(hline(this, 0)) {
    introductionLB->setWordWrap(true);
    // The server's description, escaped into the markup that sets its line height and justification.
    introductionLB->setTextFormat(Qt::RichText);
    drawImageView->setPixmap(Image::named(QStringLiteral("下拉"), QSize(14, 8)));
    actionBtn->setAccessibleName(QStringLiteral("下拉"));
    connect(actionBtn, &Button::clicked, this, [this] { btnAction(actionBtn); });
    setLabelHeight(68);
}

// The height is rounded up so a fraction cannot cut the last line. For 68 the text ends at 78, the
// arrow sits at 86 to 94, and the button covers 78 to 103 across the full width.
void DepositionPlanTableViewCell0::setLabelHeight(qreal height) {
    const int h = int(std::ceil(height));
    introductionLB->setGeometry(15, 10, ScreenWidth - 30, h);
    drawImageView->setGeometry(ScreenWidth / 2 - 7, 10 + h + 8, 14, 8);
    actionBtn->setGeometry(0, 10 + h, ScreenWidth, 25);
}
