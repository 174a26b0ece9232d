/*
 * Builds the fund row and keeps its label chips, the one part whose number varies. setLabels
 * throws the old chips away and makes new ones from the frames SearchLabelChips computes; reuse
 * goes through the same path with no labels.
 */
#include "home/search/SearchTableViewCell0_x.h"

#include "core/toolbox/Utils.h"
#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "home/search/SearchHitCells.h"
#include "home/search/SearchLabelChips.h"

SearchTableViewCell0_x::SearchTableViewCell0_x(QWidget *parent)
    : BaseCell(QStringLiteral("SearchTableViewCell0_x"), parent) {
    setAttribute(Qt::WA_StyledBackground);
    fundNameLB = CellKit::label(this, QRect(15, 10, 215, 22), 15);
    fundNameLB->setStyleSheet(QStringLiteral("color: #333333;"));
    fundCodeLB = CellKit::label(this, QRect(232, 10, 80, 22), 13);
    fundCodeLB->setStyleSheet(QStringLiteral("color: #999999;"));
    addBtn = SearchHitCells::watchButton(this);
}

void SearchTableViewCell0_x::prepareForReuse() {
    setLabels({});
}

void SearchTableViewCell0_x::setLabels(const QStringList &labels) {
    // The list is cleared right after the deletion so that chips() never hands out deleted labels.
    qDeleteAll(m_chips);
    m_chips.clear();
    const QList<QRectF> frames =
        SearchLabelChips::layout(labels, fundNameLB->geometry().bottom() + 1 + 10, CellKit::ScreenWidth,
                                 [](const QString &text) { return Utils::widthForText(text, 13, Fonts::system(12)); });
    // Counts frames, not labels, because the layout may stop before the last label.
    for (int i = 0; i < frames.size(); ++i) {
        auto *chip = new OrangeLabel(this);
        chip->setText(labels.at(i));
        chip->setGeometry(frames.at(i).toRect());
        chip->setFont(Fonts::system(12));
        chip->setAlignment(Qt::AlignCenter);
        chip->setStyleSheet(QStringLiteral("background: transparent; color: #fb9402; border: 0.5px solid #fb9402;"));
        // A child added to a parent already on show stays hidden until it is shown itself.
        chip->show();
        m_chips << chip;
    }
}
