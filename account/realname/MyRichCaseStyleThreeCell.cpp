/*
 * Places a title and a right-aligned value by hand; each setter stores its number and repeats the
 * layout at once.
 */
#include "account/realname/MyRichCaseStyleThreeCell.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Fonts.h"

MyRichCaseStyleThreeCell::MyRichCaseStyleThreeCell(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_titleLable(new BlackLabel(this))
    , m_valueLabel(new GrayLabel(this)) {
    m_titleLable->setFont(Fonts::system(15));
    m_valueLabel->setFont(Fonts::system(15));
    m_valueLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

void MyRichCaseStyleThreeCell::setTrailConstraints(int trailing) {
    m_trailing = trailing;
    resizeEvent(nullptr);
}

void MyRichCaseStyleThreeCell::setLeftConstraints(int left) {
    m_left = left;
    resizeEvent(nullptr);
}

void MyRichCaseStyleThreeCell::setWidthConstraint(int width) {
    m_titleWidth = width;
    resizeEvent(nullptr);
}

void MyRichCaseStyleThreeCell::resizeEvent(QResizeEvent *) {
    m_titleLable->setGeometry(m_left, 0, m_titleWidth, height());
    // The value starts at 115, the default 15 + 100, and does not follow the title. Keep left plus
    // title width within 115, or the two overlap.
    m_valueLabel->setGeometry(115, 0, width() - 115 - m_trailing, height());
}
