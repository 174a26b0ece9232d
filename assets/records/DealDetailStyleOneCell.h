#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class GrayLabel;
class ImageView;
class QLabel;
class RedLabel;

// One order in a records list: direction icon, name, time, amount and state.
class DealDetailStyleOneCell : public TableViewCell {
    Q_OBJECT
public:
    static const QString DefaultIcon;

    explicit DealDetailStyleOneCell(QWidget *parent = nullptr);
    QLabel *programNameLabel() const { return m_programNameLabel; }
    ImageView *stateIcon() const { return m_stateIcon; }
    QString stateIconName() const { return m_stateIconName; }
    // The kind of order the picture `name` shows, and `words` that say it.
    void setStateIconName(const QString &name, const QString &words);
    GrayLabel *timeLabel() const { return m_timeLabel; }
    BlackLabel *amountLabel() const { return m_amountLabel; }
    RedLabel *stateLabel() const { return m_stateLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_programNameLabel;
    ImageView *m_stateIcon;
    QString m_stateIconName;
    GrayLabel *m_timeLabel;
    BlackLabel *m_amountLabel;
    RedLabel *m_stateLabel;
};
