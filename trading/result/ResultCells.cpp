/*
 * Lays out two kinds of table cell whose labels are made once in the constructor and placed again
 * on each resize, while callers fill in the texts through the accessors.
 */
#include "trading/result/ResultCells.h"

#include "platform/Fonts.h"

#include <QLabel>

namespace {
// `color` is hex digits without the "#", which is added here; vertical centring is added too, so
// callers pass only the horizontal side.
QLabel *cellLabel(QWidget *parent, int size, const char *color, Qt::Alignment alignment) {
    auto *label = new QLabel(parent);
    label->setFont(Fonts::system(size));
    label->setStyleSheet(QStringLiteral("color: #%1;").arg(QLatin1String(color)));
    label->setAlignment(alignment | Qt::AlignVCenter);
    return label;
}
} // namespace

MyRichCaseStyleThreeCell::MyRichCaseStyleThreeCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_titleLable(cellLabel(this, 15, "333333", Qt::AlignLeft))
    , m_valueLabel(cellLabel(this, 15, "666666", Qt::AlignRight)) {}

void MyRichCaseStyleThreeCell::setTrailConstraints(int trail) {
    m_trail = trail;
    // Lays out at once with the new margin, as an unchanged size brings no resize event. The null
    // argument means resizeEvent() must not read its event.
    resizeEvent(nullptr);
}

void MyRichCaseStyleThreeCell::resizeEvent(QResizeEvent *) {
    m_titleLable->setGeometry(15, 0, 150, height());
    m_valueLabel->setGeometry(120, 0, width() - 120 - m_trail, height());
}

AuthorInfoCell::AuthorInfoCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_bankNameLabel(cellLabel(this, 15, "333333", Qt::AlignLeft))
    , m_bankCardNoLabel(cellLabel(this, 14, "999999", Qt::AlignLeft)) {}

void AuthorInfoCell::resizeEvent(QResizeEvent *) {
    m_bankNameLabel->setGeometry(15, 12, width() - 30, 24);
    m_bankCardNoLabel->setGeometry(15, 40, width() - 30, 24);
}
