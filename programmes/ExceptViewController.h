#pragma once

#include "core/screens/TableScreen.h"

#include <QStringList>

class Plotwane;
class QLabel;

// "预期收益": what money is expected to be worth after three years at a programme's expected annual rate
// (passValue, a percent number as text). It sends no request.
class ExceptViewController : public TableScreen {
    Q_OBJECT
public:
    struct Scale {
        QStringList titles; // top to bottom
        float max = 30;
    };

    // The rate in whole percent ("%.f", halves to even); "0" when there is none.
    static QString exceptProfit(const QVariant &passValue);
    // The expected three-year gain in percent at a whole-percent annual rate.
    static float expectedGain(float rate);
    static Scale scale(float gain);
    // A whole percent as the axis and the value label print it: "0%" for zero.
    static QString percent(int value);

    QString except_profit() const { return m_except_profit; }
    Plotwane *plot() const;
    QLabel *rateLabel() const;

    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;

private:
    TableViewCell *rateRow();
    TableViewCell *chartRow();

    QString m_except_profit;
    QPointer<Plotwane> m_plot;
    QPointer<QLabel> m_rateLabel;
    QPointer<QWidget> m_footer;
};
