#pragma once

#include "core/widgets/BaseCell.h"
#include "platform/TableViewCell.h"

class BlackLabel;
class BlueLable;
class GrayLabel;
class GreenLabel;
class QLabel;
class RedLabel;

// The order summary of the progress page: direction, fund, amount and time.
class PurchaseRecordTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    explicit PurchaseRecordTableViewCell(QWidget *parent = nullptr);
    BlueLable *saleOrBuyLB() const { return m_saleOrBuyLB; }
    BlackLabel *fundNameCodeLB() const { return m_fundNameCodeLB; }
    RedLabel *amountLB() const { return m_amountLB; }
    GrayLabel *timeLB() const { return m_timeLB; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    BlueLable *m_saleOrBuyLB;
    BlackLabel *m_fundNameCodeLB;
    RedLabel *m_amountLB;
    GrayLabel *m_timeLB;
    QWidget *m_topSeparator;
    QWidget *m_bottomSeparator;
};

// The notice above a small buy's summary.
class FundRecordHeadCell : public TableViewCell {
    Q_OBJECT
public:
    explicit FundRecordHeadCell(QWidget *parent = nullptr);
};

// Why a failed or cancelled order stopped.
class PurchaseRecordFailTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    static const QString Identifier;

    explicit PurchaseRecordFailTableViewCell(QWidget *parent = nullptr);
    GreenLabel *titleLabel() const { return m_titleLabel; }
    GreenLabel *tipLabel() const { return m_tipLabel; }
    GrayLabel *introLabel() const { return m_introLabel; }
    GrayLabel *timeLabel() const { return m_timeLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    GreenLabel *m_titleLabel;
    GreenLabel *m_tipLabel;
    GrayLabel *m_introLabel;
    GrayLabel *m_timeLabel;
};

// One figure of the order: its title on the left, its value on the right.
class PurchaseRecordTableViewCell3 : public BaseCell {
    Q_OBJECT
public:
    explicit PurchaseRecordTableViewCell3(QWidget *parent = nullptr);
    QLabel *titleLB() const { return m_titleLB; }
    GrayLabel *detailLB() const { return m_detailLB; }
    // Hairlines along the top edge from x 15, or along the bottom edge over the full width.
    void setTopLineShown(bool shown);
    void setBottomLineShown(bool shown);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLB;
    GrayLabel *m_detailLB;
    QWidget *m_topLine;
    QWidget *m_bottomLine;
};

// The partner's order number under the figures.
class PurchaseRecordFooter : public QWidget {
    Q_OBJECT
public:
    explicit PurchaseRecordFooter(QWidget *parent = nullptr);
    GrayLabel *orderNumLB() const { return m_orderNumLB; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    GrayLabel *m_orderNumLB;
};
