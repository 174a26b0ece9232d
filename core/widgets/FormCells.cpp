/*
 * Two table rows that place their children by hand in resizeEvent, without a layout. The setters
 * of the first row call that handler themselves, so a new width or gap takes effect at once.
 */
#include "core/widgets/FormCells.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Fonts.h"
#include "platform/Label.h"

#include <QLineEdit>

AuthorStyleOneCell::AuthorStyleOneCell(const QString &reuseIdentifier, QWidget *parent)
    : TableViewCell(reuseIdentifier, parent)
    , m_titleLabel(new Label(this))
    , m_valueInput(new QLineEdit(this)) {
    m_titleLabel->setFont(Fonts::system(15));
    m_titleLabel->setStyleSheet(QStringLiteral("color: #333333;"));
    m_valueInput->setFont(Fonts::system(15));
    m_valueInput->setFrame(false);
    // The row's title names the field for a screen reader.
    m_titleLabel->setBuddy(m_valueInput);
}

void AuthorStyleOneCell::setLabelWidthConstraint(int width) {
    m_labelWidth = width;
    // The handler does not read its argument, so null will do.
    resizeEvent(nullptr);
}

void AuthorStyleOneCell::setValueConstraint(int gap) {
    m_valueGap = gap;
    resizeEvent(nullptr);
}

void AuthorStyleOneCell::resizeEvent(QResizeEvent *) {
    m_titleLabel->setGeometry(15, 0, m_labelWidth, height());
    // With the defaults the input starts at 15 + 80 + 10 = 105. In a row 320 wide it gets 320 -
    // 105 - 15 = 200; a row too narrow for it gives 0, not a negative width.
    const int x = 15 + m_labelWidth + m_valueGap;
    m_valueInput->setGeometry(x, 0, qMax(0, width() - x - 15), height());
}

HeaderCellTableViewCell::HeaderCellTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : TableViewCell(reuseIdentifier, parent)
    , m_leftTItleLB(new BlackLabel(this)) {
    m_leftTItleLB->setFont(Fonts::system(15));
}

void HeaderCellTableViewCell::resizeEvent(QResizeEvent *) {
    m_leftTItleLB->setGeometry(15, 0, width() - 30, height());
}
