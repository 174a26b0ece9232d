#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class GrayLabel;
class ImageView;

// The first step of a requested transfer out: its mark, title, the receiving bank and the time.
class PurchaseRecordTableViewCell4 : public TableViewCell {
    Q_OBJECT
public:
    explicit PurchaseRecordTableViewCell4(QWidget *parent = nullptr);

    ImageView *hintImageView() const { return m_hintImageView; }
    BlackLabel *titleLB() const { return m_titleLB; }
    GrayLabel *bankLabel() const { return m_bankLabel; }
    GrayLabel *timeLB() const { return m_timeLB; }
    QWidget *topLine() const { return m_topLine; }
    QWidget *bottomLine() const { return m_bottomLine; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ImageView *m_hintImageView;
    BlackLabel *m_titleLB;
    GrayLabel *m_bankLabel;
    GrayLabel *m_timeLB;
    QWidget *m_topLine;
    QWidget *m_bottomLine;
};
