#pragma once

#include "core/widgets/BaseCell.h"

class Button;
class GrayLabel;
class QLabel;
class RedLabel;
class SepratorLineHorizontal;
class SepratorLineVertical;

// The totals header of the account pages: total assets, the cash balance, money awaiting confirmation, the last
// day's and the accumulated profit, a help button and the way into the asset-change page (tag 2).
class AccountTableViewCell0 : public BaseCell {
    Q_OBJECT
public:
    static constexpr int HelpTag = 1;
    static constexpr int RichChangeTag = 2;

    explicit AccountTableViewCell0(QWidget *parent = nullptr);

    RedLabel *totalStateLB() const { return m_totalStateLB; }
    RedLabel *toBeSureLB() const { return m_toBeSureLB; }
    RedLabel *lastDayProfitLB() const { return m_lastDayProfitLB; }
    RedLabel *collectProfitLB() const { return m_collectProfitLB; }
    RedLabel *accountBlanceLB() const { return m_accountBlanceLB; }
    SepratorLineHorizontal *horizontalLine() const { return m_horizontalLine; }
    SepratorLineVertical *verticleLine1() const { return m_verticleLine1; }
    SepratorLineVertical *verticleLine2() const { return m_verticleLine2; }
    GrayLabel *lastProfitHintLB() const { return m_lastProfitHintLB; }
    Button *helpBtn() const { return m_helpBtn; }
    Button *richChangeBtn() const { return m_richChangeBtn; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    RedLabel *m_totalStateLB;
    RedLabel *m_toBeSureLB;
    RedLabel *m_lastDayProfitLB;
    RedLabel *m_collectProfitLB;
    RedLabel *m_accountBlanceLB;
    SepratorLineHorizontal *m_horizontalLine;
    SepratorLineVertical *m_verticleLine1;
    SepratorLineVertical *m_verticleLine2;
    GrayLabel *m_lastProfitHintLB;
    Button *m_helpBtn;
    Button *m_richChangeBtn;
    QList<QLabel *> m_columnCaptions;
};
