/*
 * Shows a text that folds to four lines, with a button whose click goes out through btnAction. The
 * static functions let a table work out the row height before a cell exists; the cell measures
 * with the same font and margins, so the two agree. The cell does not change its own fold state:
 * setReason receives it from outside.
 */
#include "home/funds/IndexHeaderTableViewCell.h"

#include "core/toolbox/Utils.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Label.h"

#include <cmath>

namespace {
constexpr int FontSize = 14;

// Measures one character, which gives the height of a single line.
qreal lineHeight() {
    return Utils::caleTextSize(Utils::attributedString(QStringLiteral("字"), QColor(0x333333), Fonts::system(FontSize)),
                               30)
        .height();
}
} // namespace

qreal IndexHeaderTableViewCell::textHeight(const QString &describe, qreal screenWidth) {
    return Utils::caleTextSize(Utils::attributedString(describe, QColor(0x333333), Fonts::system(FontSize)),
                               screenWidth - 30)
        .height();
}

bool IndexHeaderTableViewCell::showsButton(qreal textHeight) {
    return textHeight > 70;
}

qreal IndexHeaderTableViewCell::rowHeight(qreal textHeight, bool unfolded) {
    if (textHeight <= 78)
        return textHeight + 43;
    // With lines of 20 points and a text of 100, the row is 123 high folded and 158 unfolded.
    return unfolded ? textHeight + 58 : 4 * lineHeight() + 43;
}

IndexHeaderTableViewCell::IndexHeaderTableViewCell(QWidget *parent)
    : BaseCell(QString(), parent)
    , m_descLB(new Label(this))
    , m_originAricleBtn(new Button(this)) {
    m_descLB->setFont(Fonts::system(FontSize));
    m_descLB->setStyleSheet(QStringLiteral("color: #333333;"));
    m_descLB->setWordWrap(true);
    m_descLB->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_originAricleBtn->setFont(Fonts::system(13));
    m_originAricleBtn->setTitleColor(Utils::getHexColor(QStringLiteral("4a91d3")));
    connect(m_originAricleBtn, &Button::clicked, this, [this] { btnAction(m_originAricleBtn); });
}

// Size the cell first: the button's visibility depends on the width and its position on the
// height.
void IndexHeaderTableViewCell::setReason(const QString &describe, bool unfolded) {
    m_unfolded = unfolded;
    m_descLB->setText(describe);
    m_originAricleBtn->setText(unfolded ? QStringLiteral("收起原文") : QStringLiteral("查看原文"));
    m_originAricleBtn->setVisible(showsButton(textHeight(describe, width() > 0 ? width() : 375)));
    resizeEvent(nullptr);
}

void IndexHeaderTableViewCell::resizeEvent(QResizeEvent *) {
    const int w = width() > 0 ? width() : 375;
    const qreal full = textHeight(m_descLB->text(), w);
    // Folded, the label shows four lines at most.
    const qreal shown = m_unfolded ? full : qMin(full, 4 * lineHeight());
    // Rounded up so the last line does not lose a fraction of a point.
    m_descLB->setGeometry(15, 10, w - 30, int(std::ceil(shown)));
    m_originAricleBtn->setGeometry(w - 85, height() - 30, 70, 24);
}
