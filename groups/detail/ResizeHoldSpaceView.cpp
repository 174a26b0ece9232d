/*
 * Covers its parent with a half-dark layer and slides a panel up from the bottom, where a text
 * field and a slider set the same percentage. Typing moves the slider with its signals blocked,
 * and moving the slider rewrites the field in a way that does not count as typing, so the two
 * never chase each other. showAnimationView has to be called first: it sizes the layer, places the
 * panel and switches the dimming on.
 */
#include "groups/detail/ResizeHoldSpaceView.h"

#include "core/widgets/ButtonStyles.h"
#include "core/widgets/CellKit.h"
#include "core/widgets/ColouredLabels.h"
#include "core/widgets/CostomSlider.h"
#include "platform/Animation.h"
#include "platform/Button.h"
#include "platform/WhiteSurface.h"

#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>

using namespace CellKit;

ResizeHoldSpaceView::ResizeHoldSpaceView(QWidget *parent)
    : QWidget(parent) {
    resizeSpaceView = new QWidget(this);
    resizeSpaceView->setAttribute(Qt::WA_StyledBackground);
    resizeSpaceView->setObjectName(QStringLiteral("resizeSpaceView"));
    WhiteSurface::apply(resizeSpaceView);
    resizeSpaceView->resize(ScreenWidth, PanelHeight);

    caption(resizeSpaceView, QStringLiteral("调整持仓比例"), QRect(0, 0, ScreenWidth, 48), 16, "333333",
            Qt::AlignCenter);
    hline(resizeSpaceView, 47);
    fundNameLabel = label<BlackLabel>(resizeSpaceView, QRect(15, 62, ScreenWidth - 150, 24), 15);
    fundNameLabel->setText(QStringLiteral("澄岚稳泰纯债债券A"));
    holdRatioLabel = label<OrangeLabel>(resizeSpaceView, QRect(ScreenWidth - 135, 62, 120, 24), 14,
                                        Qt::AlignRight | Qt::AlignVCenter);
    holdRatioLabel->setText(QStringLiteral("当前占比 20%"));

    caption(resizeSpaceView, QStringLiteral("调整为"), QRect(15, 104, 60, 32), 14, "666666");
    resizeRatioTF = new QLineEdit(resizeSpaceView);
    resizeRatioTF->setGeometry(75, 104, 80, 32);
    resizeRatioTF->setFont(Fonts::system(16));
    resizeRatioTF->setAlignment(Qt::AlignCenter);
    resizeRatioTF->setStyleSheet(
        QStringLiteral("QLineEdit { border: 1px solid #dedede; border-radius: 4px; color: #333333; }"));
    caption(resizeSpaceView, QStringLiteral("%"), QRect(160, 104, 20, 32), 14, "666666");

    resizeSlider = new CostomSlider(resizeSpaceView);
    resizeSlider->setGeometry(15, 160, ScreenWidth - 30, 15);
    // The slider counts SliderScale steps to one percent, which gives it positions between whole
    // numbers. A single step therefore moves it by 1 percent and a page step by 10.
    resizeSlider->setRange(0, 100 * SliderScale);
    resizeSlider->setSingleStep(SliderScale);
    resizeSlider->setPageStep(10 * SliderScale);

    confirmButton = new Button(QStringLiteral("确认调仓"), resizeSpaceView);
    confirmButton->setGeometry(15, PanelHeight - 15 - 44 - 20, ScreenWidth - 30, 44);

    // textEdited fires only for the user's own edits, not for setText, so the text written by
    // sliderChangeValue does not come back to textChanged.
    connect(resizeRatioTF, &QLineEdit::textEdited, this, &ResizeHoldSpaceView::textChanged);
    connect(resizeSlider, &QSlider::valueChanged, this, &ResizeHoldSpaceView::sliderChangeValue);
}

void ResizeHoldSpaceView::showAnimationView() {
    QWidget *host = parentWidget();
    // The layer takes the parent's size at this moment; without a parent it keeps its own.
    const QSize area = host ? host->size() : size();
    setGeometry(0, 0, area.width(), area.height());
    resizeSpaceView->setGeometry(0, area.height(), area.width(), PanelHeight);
    m_shown = true;
    Brassel::blueClickStyle(confirmButton);
    show();
    raise();
    update();
    const int from = area.height();
    const int to = area.height() - PanelHeight;
    // The panel starts just below the visible area and ends with its lower edge on the bottom.
    // With an area 600 high and a panel of 300 it moves from 600 to 300 and stands at 450 halfway.
    Animation::run(this, SlideMs,
                   [this, from, to](qreal t) { resizeSpaceView->move(0, qRound(from + (to - from) * t)); });
}

// The position in percent with its fraction kept, so it can differ from the whole number in the
// field.
double ResizeHoldSpaceView::sliderRatio() const {
    return double(resizeSlider->value()) / SliderScale;
}

void ResizeHoldSpaceView::textChanged(const QString &text) {
    // The slider follows what the field holds after the keystroke, half a percent below it, so the field shows the
    // same whole number again when the slider rounds it back.
    bool isNumber = false;
    const double ratio = text.toDouble(&isNumber) - 0.5;
    // Limited while still a double, so a huge number cannot overflow when it is rounded to int.
    // Typing 150 ends at the maximum, and typing 0 gives -0.5, which is raised to the minimum.
    const double steps = qBound(double(resizeSlider->minimum()), ratio * SliderScale, double(resizeSlider->maximum()));
    // Without the blocker the slider would rewrite the field during typing: "12.5" would turn into
    // "12", and an emptied field into "0".
    const QSignalBlocker blocker(resizeSlider);
    // Text that is no number, an empty field included, sends the slider to its minimum.
    resizeSlider->setValue(isNumber ? qRound(steps) : resizeSlider->minimum());
    resizeSlider->update();
}

void ResizeHoldSpaceView::sliderChangeValue(int value) {
    // Adding 0.5 and cutting off the fraction rounds to the nearest whole number, which holds
    // because the range starts at 0: 19.5 becomes 20 and 20.4 stays 20.
    resizeRatioTF->setText(QString::number(int(double(value) / SliderScale + 0.5)));
}

// An accepted press stops here; an ignored one would travel on to the parent widget under the
// layer.
void ResizeHoldSpaceView::mousePressEvent(QMouseEvent *event) {
    event->accept();
}

void ResizeHoldSpaceView::mouseReleaseEvent(QMouseEvent *event) {
    event->accept();
}

void ResizeHoldSpaceView::paintEvent(QPaintEvent *) {
    // Until showAnimationView has run the layer paints no dimming, even if the widget is already
    // visible.
    if (!m_shown)
        return;
    QPainter painter(this);
    // Alpha 128 of 255 is about half black. The panel is a child widget and is painted after this,
    // so it is not darkened.
    painter.fillRect(rect(), QColor(0, 0, 0, 128));
}
