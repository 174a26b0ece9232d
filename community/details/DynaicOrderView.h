#pragma once

#include "platform/Button.h"

class ImageView;
class QLabel;
struct DynameicOrder;

// The order card of a trade notice: buy or sell mark, "name(code)" with the code grey and small, the amount; a
// button that reports its taps, read as its mark's word, its fund and its amount.
class DynaicOrderView : public Button {
    Q_OBJECT
public:
    static constexpr int CardHeight = 60;

    explicit DynaicOrderView(QWidget *parent = nullptr);

    void fill(const DynameicOrder &order);
    // "name(code)" on the label, the bracketed code in "999999" at 12 points.
    static void showFund(QLabel *label, const QString &name, const QString &code);

    ImageView *stateIcon() const { return m_stateIcon; }
    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *amountLabel() const { return m_amountLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }

Q_SIGNALS:
    void tapped();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ImageView *m_stateIcon;
    QLabel *m_nameLabel;
    QLabel *m_amountLabel;
    QLabel *m_timeLabel;
};
