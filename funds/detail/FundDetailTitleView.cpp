#include "funds/detail/FundDetailTitleView.h"

#include "platform/Fonts.h"
#include "platform/NavigationBar.h"
#include "platform/NavigationController.h"

#include <QLabel>
#include <QVBoxLayout>

namespace {

QLabel *titleLabel(int pixelSize, const char *color, QWidget *parent) {
    auto *label = new QLabel(parent);
    label->setFont(Fonts::system(pixelSize));
    label->setAlignment(Qt::AlignCenter);
    label->setStyleSheet(QStringLiteral("color: #%1; background: transparent;").arg(QLatin1String(color)));
    return label;
}

} // namespace

FundDetailTitleView::FundDetailTitleView(QWidget *parent)
    : QWidget(parent)
    , m_titleLB(titleLabel(16, "ffffff", this))
    , m_subTtitleLB(titleLabel(11, "c1cdd9", this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(m_titleLB);
    layout->addWidget(m_subTtitleLB);
    layout->addStretch();
}

void FundDetailTitleView::showInBar(NavigationController *navigationController) {
    if (!navigationController || parentWidget())
        return;
    NavigationBar *bar = navigationController->navigationBar();
    setParent(bar);
    setGeometry(60, NavigationBar::StatusBarHeight, bar->width() - 120, NavigationBar::BarHeight);
    show();
}

void FundDetailTitleView::removeFromBar() {
    hide();
    setParent(nullptr);
}
