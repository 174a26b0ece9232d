/*
 * Builds a dimmed layer with a white card in its middle, holding a title, a text and a button. The
 * button and the back key both end in btnAction, which passes the dismissal to the callback set by
 * the owner.
 */
#include "funds/detail/MaxWithdrawView.h"

#include "platform/BarShade.h"
#include "platform/Button.h"
#include "platform/DesktopKeys.h"
#include "platform/FilledSurface.h"
#include "platform/Fonts.h"
#include "platform/Label.h"

#include <QVBoxLayout>

MaxWithdrawView::MaxWithdrawView(QWidget *parent)
    : QWidget(parent) {
    // A QWidget subclass does not draw a style sheet background unless this is set.
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("maxWithdrawDim"));
    // An alpha of 178 out of 255 is about 70 percent black, so the page still shows through.
    FilledSurface::apply(this, QColor(0, 0, 0, 178));
    BarShade::follow(this, QColor(0, 0, 0, 178));

    auto *card = new QWidget(this);
    card->setObjectName(QStringLiteral("maxWithdrawCard"));
    card->setAttribute(Qt::WA_StyledBackground);
    // The id selector keeps the white and the rounded corners to the card; bare properties would
    // also reach the labels and the button in it.
    card->setStyleSheet(QStringLiteral("#maxWithdrawCard { background: #ffffff; border-radius: 6px; }"));

    auto *title = new Label(QStringLiteral("历史最大回撤"), card);
    title->setFont(Fonts::boldSystem(17));
    title->setAlignment(Qt::AlignCenter);
    title->setStyleSheet(QStringLiteral("color: #333333;"));

    auto *text =
        new Label(QStringLiteral("历史最大回撤是指在选定周期内任一历史时点往后推，基金净值走到最低点时收益率回撤"
                                 "幅度的最大值。\n\n它描述的是买入基金后可能遇到的最糟糕情况，数值越小，"
                                 "说明基金在下跌行情中控制回撤的能力越强，是衡量基金风险的重要指标。"),
                  card);
    text->setFont(Fonts::system(14));
    text->setWordWrap(true);
    text->setStyleSheet(QStringLiteral("color: #666666;"));

    auto *close = new Button(QStringLiteral("我知道了"), card);
    close->setFont(Fonts::system(16));
    // QColor ignores the alpha bits of such a number, so six digits give an opaque colour.
    close->setTitleColor(QColor(0xffffff));
    close->setBackgroundColor(QColor(0x53a3ed));
    close->setCornerRadius(4);
    close->setFixedHeight(40);
    connect(close, &Button::clicked, this, &MaxWithdrawView::btnAction);
    // Goes through the button's click, so there is a single way out to maintain.
    DesktopKeys::setBackHandler(this, [close] { close->click(); });

    auto *cardLayout = new QVBoxLayout(card);
    cardLayout->setContentsMargins(20, 20, 20, 20);
    cardLayout->setSpacing(15);
    cardLayout->addWidget(title);
    cardLayout->addWidget(text);
    cardLayout->addWidget(close);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(30, 0, 30, 0);
    // Equal stretches above and below keep the card centred at whatever height its wrapped text
    // needs.
    layout->addStretch();
    layout->addWidget(card);
    layout->addStretch();
}

void MaxWithdrawView::btnAction() {
    // Without a callback the click does nothing, and the view stays.
    if (m_dismissProcess)
        m_dismissProcess(0);
}
