/*
 * Gives each label class its text colour by handing a fixed hex string to the ColouredLabel
 * constructor, which applies it once.
 */
#include "core/widgets/ColouredLabels.h"

#include "core/toolbox/Utils.h"

ColouredLabel::ColouredLabel(const char *hex, QWidget *parent)
    : Label(parent) {
    setTextColor(Utils::getHexColor(QString::fromLatin1(hex)));
}

BlackLabel::BlackLabel(QWidget *parent)
    : ColouredLabel("333333", parent) {}

void BlackLabel::setPercentRateText(const QString &text) {
    m_percentRateText = text;
    setText(QString::asprintf("%0.2f%%", text.toDouble()));
}

GrayLabel::GrayLabel(QWidget *parent)
    : ColouredLabel("999999", parent) {}
LightGrayLB::LightGrayLB(QWidget *parent)
    : ColouredLabel("333333", parent) {}
WELabel::WELabel(QWidget *parent)
    : ColouredLabel("888888", parent) {}
WDLabel::WDLabel(QWidget *parent)
    : ColouredLabel("33363f", parent) {}
OrangeLabel::OrangeLabel(QWidget *parent)
    : ColouredLabel("fb9402", parent) {}
BlueLable::BlueLable(QWidget *parent)
    : ColouredLabel("53a3ed", parent) {}
LightBlueLable::LightBlueLable(QWidget *parent)
    : ColouredLabel("c1cdd9", parent) {}
GreenLabel::GreenLabel(QWidget *parent)
    : ColouredLabel("3fae30", parent) {}
