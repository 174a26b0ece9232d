#pragma once

#include "community/models/AttenHoldeInfo.h"
#include "core/widgets/BaseCell.h"

class GrayLabel;
class QLabel;

// The latest position change, with a bubble of the changes the viewer has not seen.
class AttentionUserTableViewCell1_2 : public TableViewCell {
    Q_OBJECT
public:
    static constexpr qreal Height = 44;
    explicit AttentionUserTableViewCell1_2(QWidget *parent = nullptr);
    void fill(const AttenHoldeInfo &info, const QString &nickname);
    GrayLabel *recordTimeLabel() const { return m_recordTimeLabel; }
    QLabel *recordCountLabel() const { return m_recordCountLabel; }

private:
    GrayLabel *m_recordTimeLabel;
    QLabel *m_recordCountLabel;
};
