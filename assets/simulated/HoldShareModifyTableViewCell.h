/*
 * Declares a row whose child widgets are created once and refilled by setChange, so one cell can
 * serve many rows in turn.
 */
#pragma once

#include "core/widgets/BaseCell.h"

class BlackLabel;
class GrayLabel;
class QLabel;
struct HoldShareModifyInfo;

// One position change of another user's simulated portfolio, with the button that follows it.
class HoldShareModifyTableViewCell : public BaseCell {
    Q_OBJECT
public:
    // Key under which the table looks up a cell for reuse; the constructor passes the same one to
    // BaseCell.
    static const QString Identifier;
    static constexpr int RowHeight = 133;

    explicit HoldShareModifyTableViewCell(QWidget *parent = nullptr);

    void setChange(const HoldShareModifyInfo &change);
    // Picture name last given to setIcon.
    QString iconName() const { return m_iconName; }

    QLabel *saleOrBuyImageView;
    GrayLabel *timeLB;
    BlackLabel *fundNameLB;
    BlackLabel *shareOrMoneyLB;
    BlackLabel *pureValueLB;
    BlackLabel *holdShareChangeLB;
    Button *actionBtn;

private:
    void setIcon(const QString &name, const QString &words);

    QString m_iconName;
};
