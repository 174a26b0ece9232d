#pragma once

#include "core/widgets/ColouredLabels.h"

// Shows a signed rate or amount coloured by its sign at two decimals: red for a rise, green for a fall, dark
// for zero. Screens set the raw number as text and call one of the formatters, or use the two setters.
class RedLabel : public ColouredLabel {
    Q_OBJECT
public:
    explicit RedLabel(QWidget *parent = nullptr);

    void up();
    void down();
    void zero();
    void toPercentLable();
    void toPercentLableWihtZeroColor(const QColor &zeroColor);
    void toProfitLable();
    void toProfitLableWihtZeroColor(const QColor &zeroColor);

    QString percentText() const { return m_percentText; }
    void setPercentText(const QString &text);
    QString profitText() const { return m_profitText; }
    void setProfitText(const QString &text);

private:
    // The value of the text at two decimals, read back as printed with `format`.
    double rounded(const char *format) const;

    QString m_percentText;
    QString m_profitText;
};
