#include "funds/detail/FundDetailTitleView.h"

#include "platform/Fonts.h"
#include "platform/Label.h"

#include <QVBoxLayout>

namespace {

// A line that ends in "…" at its width instead of growing past it; its text is always plain.
Label *titleLine(int pixelSize, const QColor &color, QWidget *parent) {
    auto *line = new Label(parent);
    line->setFont(Fonts::system(pixelSize));
    line->setTextColor(color);
    line->setAlignment(Qt::AlignCenter);
    line->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    return line;
}

} // namespace

FundDetailTitleView::FundDetailTitleView(QWidget *parent)
    : QWidget(parent)
    , m_titleLB(titleLine(16, QColor(0xffffff), this))
    , m_subTtitleLB(titleLine(11, QColor(0xc1cdd9), this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(m_titleLB);
    layout->addWidget(m_subTtitleLB);
    layout->addStretch();
}
