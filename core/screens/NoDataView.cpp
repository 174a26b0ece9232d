#include "core/screens/NoDataView.h"

#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/Label.h"

#include <QPainter>

NoDataView::NoDataView(QWidget *parent)
    : QWidget(parent)
    , m_words(new Label(QStringLiteral("暂无数据"), this)) {
    m_words->setFont(Fonts::system(14));
    m_words->setTextColor(QColor(0x999999));
    m_words->setAlignment(Qt::AlignCenter);
}

void NoDataView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    const QPixmap icon = Image::named(QStringLiteral("no_data"), QSize(72, 72));
    painter.drawPixmap(QPointF((width() - 72) / 2.0, height() / 2.0 - 72), icon);
}

void NoDataView::resizeEvent(QResizeEvent *) {
    m_words->setGeometry(0, qRound(height() / 2.0 + 8), width(), 24);
}
