#pragma once

#include "platform/TableViewCell.h"

#include <QVariantMap>

class QLabel;

// A row with a title on the left and a tip on the right, optionally with a disclosure mark.
class UserCenterTwoStyleCell : public TableViewCell {
    Q_OBJECT
public:
    explicit UserCenterTwoStyleCell(QWidget *parent = nullptr);

    QLabel *TitleLabel() const { return m_TitleLabel; }
    QLabel *TipLabel() const { return m_TipLabel; }
    void setTrailConstraints(int trailing);
    void setDisclosure(bool shown);
    // "title" and "tip" of the dictionary.
    void constructCell(const QVariantMap &menu);

private:
    QLabel *m_TitleLabel;
    QLabel *m_TipLabel;
    QLabel *m_chevron;
    QWidget *m_trail;
};
