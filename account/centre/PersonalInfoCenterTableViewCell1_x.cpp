/*
 * Lays out an account row as picture, title and a two-by-two grid with figures above captions. The
 * captions set here suit the real account; fillAccountCell replaces them for the simulated one and
 * hides part of the grid when there is no data.
 */
#include "account/centre/PersonalInfoCenterTableViewCell1_x.h"

#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "platform/Fonts.h"
#include "platform/ImageView.h"

#include <QGridLayout>
#include <QHBoxLayout>

PersonalInfoCenterTableViewCell1_x::PersonalInfoCenterTableViewCell1_x(QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_hintImageView(new ImageView(this))
    , m_titleLB(new BlackLabel(this))
    , m_totalStateLB(new RedLabel(this))
    , m_lastProfitLB(new RedLabel(this))
    , m_totalLabel(new GrayLabel(this))
    , m_lastLabel(new GrayLabel(this)) {
    m_hintImageView->setFixedSize(30, 30);
    m_titleLB->setFont(Fonts::system(15));
    // The fixed width makes the figures start at the same place in both account rows: 15 + 30 + 12
    // + 70 + 12 = 139.
    m_titleLB->setFixedWidth(70);
    m_totalLabel->setText(QStringLiteral("累计收益"));
    m_lastLabel->setText(QStringLiteral("最新收益"));
    for (QLabel *label : {static_cast<QLabel *>(m_totalLabel), static_cast<QLabel *>(m_lastLabel)})
        label->setFont(Fonts::system(12));
    for (RedLabel *label : {m_totalStateLB, m_lastProfitLB})
        label->setFont(Fonts::system(15));
    auto *figures = new QGridLayout;
    figures->setVerticalSpacing(4);
    figures->setHorizontalSpacing(10);
    // Each caption shares a column with its figure, so the two stay aligned however long the
    // numbers are.
    figures->addWidget(m_totalStateLB, 0, 0);
    figures->addWidget(m_lastProfitLB, 0, 1);
    figures->addWidget(m_totalLabel, 1, 0);
    figures->addWidget(m_lastLabel, 1, 1);
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(15, 10, 15, 10);
    row->setSpacing(12);
    row->addWidget(m_hintImageView);
    row->addWidget(m_titleLB);
    row->addLayout(figures, 1);
}
