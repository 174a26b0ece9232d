/*
 * Lays out a form row in which a fixed-width title is followed by a frameless text field that
 * takes the remaining width.
 */
#include "account/profile/RegistViewCellTableViewCell.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Fonts.h"

#include <QHBoxLayout>
#include <QLineEdit>

RegistViewCellTableViewCell::RegistViewCellTableViewCell(const QString &reuseIdentifier, QWidget *parent)
    : TableViewCell(reuseIdentifier, parent)
    , m_titleLB(new BlackLabel(this))
    , m_valueTF(new QLineEdit(this))
    , m_sepline(new QWidget(this)) {
    m_titleLB->setFont(Fonts::system(15));
    // The same width for each title makes the fields of stacked rows start at the same x.
    m_titleLB->setFixedWidth(80);
    m_valueTF->setFont(Fonts::system(15));
    m_valueTF->setFrame(false);
    // The line is hidden and is not in the layout, so whoever wants it must both show it and give
    // it a geometry.
    m_sepline->hide();
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(15, 0, 15, 0);
    row->addWidget(m_titleLB);
    row->addWidget(m_valueTF, 1);
}
