#include "funds/detail/FundDetailTitleView.h"

#include "platform/Fonts.h"

#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

namespace {

// A one-line label that draws its text cut short to its width instead of growing past it.
class ElidingLabel : public QLabel {
public:
    ElidingLabel(int pixelSize, const char *color, QWidget *parent)
        : QLabel(parent)
        , m_color(QColor(QLatin1Char('#') + QLatin1String(color))) {
        setFont(Fonts::system(pixelSize));
        setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setPen(m_color);
        painter.drawText(rect(), Qt::AlignCenter, fontMetrics().elidedText(text(), Qt::ElideRight, width()));
    }

private:
    QColor m_color;
};

} // namespace

FundDetailTitleView::FundDetailTitleView(QWidget *parent)
    : QWidget(parent)
    , m_titleLB(new ElidingLabel(16, "ffffff", this))
    , m_subTtitleLB(new ElidingLabel(11, "c1cdd9", this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 2, 0, 2);
    layout->setSpacing(0);
    layout->addStretch();
    layout->addWidget(m_titleLB);
    layout->addWidget(m_subTtitleLB);
    layout->addStretch();
}
