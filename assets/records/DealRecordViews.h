#pragma once

#include "platform/TableViewCell.h"

class Button;
class QLabel;

// The header of a programme order: programme and serial number, time, amount.
class DealRecordHeadView : public QWidget {
    Q_OBJECT
public:
    static constexpr int Height = 70;

    explicit DealRecordHeadView(QWidget *parent = nullptr);
    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QLabel *amountLabel() const { return m_amountLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_nameLabel;
    QLabel *m_timeLabel;
    QLabel *m_amountLabel;
};

// One fund of a programme order: name, state and money.
class DealRecordCell : public TableViewCell {
    Q_OBJECT
public:
    explicit DealRecordCell(QWidget *parent = nullptr);
    Button *cancelButton() const { return m_cancelButton; }
    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *statusLabel() const { return m_statusLabel; }
    QLabel *priceLabel() const { return m_priceLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Button *m_cancelButton;
    QLabel *m_nameLabel;
    QLabel *m_statusLabel;
    QLabel *m_priceLabel;
};

// The explaining row of a cancelled order: "交易已撤销", why, and when.
class CancelledDealCell : public TableViewCell {
    Q_OBJECT
public:
    CancelledDealCell(const QString &message, const QString &time, QWidget *parent = nullptr);
};
