#pragma once

#include "core/widgets/BaseCell.h"

#include <QList>

class Button;
class OrangeLabel;
class QLabel;

// A fund hit: name, code, the label chips and the watch-list button.
class SearchTableViewCell0_x : public BaseCell {
    Q_OBJECT
public:
    explicit SearchTableViewCell0_x(QWidget *parent = nullptr);
    QLabel *fundNameLB = nullptr;
    QLabel *fundCodeLB = nullptr;
    Button *addBtn = nullptr;

    // Replaces the chips with one per label, laid out from below the fund name.
    void setLabels(const QStringList &labels);
    QList<OrangeLabel *> chips() const { return m_chips; }

    void prepareForReuse() override;

private:
    QList<OrangeLabel *> m_chips;
};
