#pragma once

#include <QWidget>

class ImageView;
class QLabel;
struct DynameicOrder;

// The order card of a trade notice: buy or sell mark, "name(code)" with the code grey and small, the amount.
class DynaicOrderView : public QWidget {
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
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ImageView *m_stateIcon;
    QLabel *m_nameLabel;
    QLabel *m_amountLabel;
    QLabel *m_timeLabel;
};
