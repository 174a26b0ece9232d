#include "funds/detail/FundDetailTitleView.h"

#include "platform/Fonts.h"
#include "platform/Label.h"

namespace {

constexpr int Margin = 2;

// A line that ends in "…" at its width instead of growing past it; its text is always plain.
Label *titleLine(int pixelSize, const QColor &color, QWidget *parent) {
    auto *line = new Label(parent);
    line->setFont(Fonts::system(pixelSize));
    line->setTextColor(color);
    line->setAlignment(Qt::AlignCenter);
    return line;
}

} // namespace

FundDetailTitleView::FundDetailTitleView(QWidget *parent)
    : QWidget(parent)
    , m_titleLB(titleLine(16, QColor(0xffffff), this))
    , m_subTtitleLB(titleLine(11, QColor(0xc1cdd9), this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The two lines, each as high as its font, together in the middle. Laid out by hand: a layout would measure both
// texts again whenever either changes.
void FundDetailTitleView::resizeEvent(QResizeEvent *) {
    const int titleHeight = m_titleLB->fontMetrics().height();
    const int subtitleHeight = m_subTtitleLB->fontMetrics().height();
    const int top = Margin + qMax(0, (height() - 2 * Margin - titleHeight - subtitleHeight) / 2);
    m_titleLB->setGeometry(0, top, width(), titleHeight);
    m_subTtitleLB->setGeometry(0, top + titleHeight, width(), subtitleHeight);
}
