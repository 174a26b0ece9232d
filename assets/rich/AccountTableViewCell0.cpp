/*
 * Builds the dark header with the asset totals and places its parts. Figures start as "--" and are
 * filled from outside through the getters. Parts with a fixed position are placed in the
 * constructor, while those that depend on the cell's size are placed in resizeEvent. The three
 * columns at the bottom pair captions with figures by index, so their two lists must keep the same
 * order.
 */
#include "assets/rich/AccountTableViewCell0.h"

#include "core/toolbox/Utils.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/RedLabel.h"
#include "core/widgets/SepratorLines.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Label.h"

namespace {
// What a figure shows until its screen fills it.
const QString Unknown = QStringLiteral("--");
// Height of the three-column band, measured up from the cell's bottom edge.
constexpr int ColumnsHeight = 55;

// The template parameter picks the label class and hides the platform's Label inside this
// function. A null `color` leaves that class's own text colour.
template <class Label> Label *figure(QWidget *parent, int pixelSize, const char *color = nullptr) {
    auto *label = new Label(parent);
    label->setFont(Fonts::system(pixelSize));
    label->setText(Unknown);
    if (color)
        label->setTextColor(Utils::getHexColor(QLatin1String(color)));
    return label;
}

QLabel *caption(QWidget *parent, const QString &text, Qt::Alignment alignment = Qt::AlignLeft | Qt::AlignVCenter) {
    auto *label = new Label(text, parent);
    label->setFont(Fonts::system(12));
    // This QColor constructor ignores the alpha bits, so the six-digit value gives an opaque
    // colour.
    label->setTextColor(QColor(0x8a93a8));
    label->setAlignment(alignment);
    return label;
}
} // namespace

AccountTableViewCell0::AccountTableViewCell0(QWidget *parent)
    : BaseCell(QString(), parent) {
    setSeparatorVisible(false);
    setAutoFillBackground(true);
    QPalette dark = palette();
    dark.setColor(QPalette::Window, Utils::getHexColor(QStringLiteral("282d3e")));
    setPalette(dark);

    caption(this, QStringLiteral("总资产(元)"))->setGeometry(15, 14, 80, 16);
    m_helpBtn = new Button(QStringLiteral("?"), this);
    m_helpBtn->setTag(HelpTag);
    m_helpBtn->setGeometry(92, 14, 16, 16);
    m_helpBtn->setFont(Fonts::system(11));
    m_helpBtn->setTitleColor(Utils::getHexColor(QStringLiteral("8a93a8")));
    m_helpBtn->setBorder(1, Utils::getHexColor(QStringLiteral("8a93a8")));
    // Half of the 16-pixel side, which turns the square button into a circle.
    m_helpBtn->setCornerRadius(8);
    // The sign explains the total beside it.
    m_helpBtn->setAccessibleName(QStringLiteral("总资产说明"));
    // Both buttons report through btnAction; their tags tell them apart.
    connect(m_helpBtn, &Button::clicked, this, [this] { btnAction(m_helpBtn); });

    m_richChangeBtn = new Button(QStringLiteral("资产变动 ›"), this);
    m_richChangeBtn->setTag(RichChangeTag);
    m_richChangeBtn->setFont(Fonts::system(13));
    m_richChangeBtn->setTitleColor(Utils::getHexColor(QStringLiteral("53a3ed")));
    connect(m_richChangeBtn, &Button::clicked, this, [this] { btnAction(m_richChangeBtn); });

    m_totalStateLB = figure<RedLabel>(this, 28, "ffffff");
    caption(this, QStringLiteral("zev余额(元)"))->setGeometry(15, 72, 80, 16);
    m_accountBlanceLB = figure<RedLabel>(this, 13, "c1cdd9");

    m_horizontalLine = new SepratorLineHorizontal(this);
    m_verticleLine1 = new SepratorLineVertical(this);
    m_verticleLine2 = new SepratorLineVertical(this);
    // The lines are of two classes, so the list holds them as QWidget. The cast back is unchecked:
    // whatever is added here must derive from SepratorLine.
    for (auto *line : std::initializer_list<QWidget *>{m_horizontalLine, m_verticleLine1, m_verticleLine2})
        static_cast<SepratorLine *>(line)->setStrokColor(Utils::getHexColor(QStringLiteral("5e6477")));

    m_lastProfitHintLB = new GrayLabel(this);
    m_lastProfitHintLB->setText(QStringLiteral("昨日收益(元)"));
    m_lastProfitHintLB->setFont(Fonts::system(12));
    m_lastProfitHintLB->setAlignment(Qt::AlignCenter);
    // Left to right: yesterday's profit, accumulated profit, awaiting confirmation. `figures` in
    // resizeEvent follows the same order.
    m_columnCaptions = {m_lastProfitHintLB, caption(this, QStringLiteral("累计收益(元)"), Qt::AlignCenter),
                        caption(this, QStringLiteral("待确认(元)"), Qt::AlignCenter)};
    // The two profit figures get no colour here and keep RedLabel's own, unlike the other figures.
    m_lastDayProfitLB = figure<RedLabel>(this, 15);
    m_collectProfitLB = figure<RedLabel>(this, 15);
    m_toBeSureLB = figure<RedLabel>(this, 15, "c1cdd9");
    for (RedLabel *label : {m_lastDayProfitLB, m_collectProfitLB, m_toBeSureLB})
        label->setAlignment(Qt::AlignCenter);
}

void AccountTableViewCell0::resizeEvent(QResizeEvent *event) {
    BaseCell::resizeEvent(event);
    const int w = width();
    m_richChangeBtn->setGeometry(w - 95, 10, 85, 24);
    m_totalStateLB->setGeometry(15, 32, w - 30, 38);
    m_accountBlanceLB->setGeometry(90, 72, w - 105, 16);
    // In a cell 170 high the band starts at 115: captions at 123, figures from 143 to 163, and the
    // upright lines from 125 to 160, ten pixels short of the band at both ends.
    const int top = height() - ColumnsHeight;
    m_horizontalLine->setGeometry(0, top, w, 1);
    // Whole-number division: a width of 375 gives columns of 125, while 320 gives 106 and leaves
    // two pixels free on the right.
    const int column = w / 3;
    m_verticleLine1->setGeometry(column, top + 10, 1, ColumnsHeight - 20);
    m_verticleLine2->setGeometry(2 * column, top + 10, 1, ColumnsHeight - 20);
    const QList<RedLabel *> figures{m_lastDayProfitLB, m_collectProfitLB, m_toBeSureLB};
    for (int i = 0; i < 3; ++i) {
        m_columnCaptions[i]->setGeometry(i * column, top + 8, column, 16);
        figures[i]->setGeometry(i * column, top + 28, column, 20);
    }
}
