/*
 * Lays out a choice mark and a wrapped answer text, and turns a click on the mark or a release on
 * the row into the same tapped() signal. It does not change the mark's selected state itself; that
 * is left to whoever listens.
 */
#include "account/risk/RiskOptionCell.h"

#include "core/widgets/ColouredLabels.h"
#include "platform/Button.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/Window.h"

#include <QMouseEvent>

RiskOptionCell::RiskOptionCell(const QString &text, qreal textHeight, QWidget *parent)
    : TableViewCell(QString(), parent)
    , m_button(new Button(this))
    , m_label(new WDLabel(this)) {
    m_button->setGeometry(15, 12, 17, 17);
    m_button->setImage(Image::named(QStringLiteral("风险测评－未选中.png"), QSize(17, 17)), Button::Normal);
    m_button->setImage(Image::named(QStringLiteral(" 风险测评－选中.png"), QSize(17, 17)), Button::Selected);
    m_button->setFocusPolicy(Qt::TabFocus);
    connect(m_button, &Button::clicked, this, &RiskOptionCell::tapped);
    m_label->setFont(Fonts::system(16));
    m_label->setWordWrap(true);
    m_label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_label->setText(text);
    m_button->setChoice(text);
    // The width leaves 47 on the left for the mark and 15 on the right. The height drops the
    // fraction and adds 4, so a text height of 38.4 gives 42.
    m_label->setGeometry(47, 10, Window::Width - 62, int(textHeight) + 4);
}

void RiskOptionCell::mouseReleaseEvent(QMouseEvent *event) {
    // A press that is dragged off the row before release chooses nothing.
    if (rect().contains(event->position().toPoint()))
        Q_EMIT tapped();
}
