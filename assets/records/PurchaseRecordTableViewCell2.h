#pragma once

#include "platform/TableViewCell.h"

class GrayLabel;
class ImageView;
class QLabel;

// One step of a vertical timeline: the step's icon between the line from the step above and the line to the step
// below, its title and time, and a state line on the right. The order progress page and the cash-account record
// detail share it.
class PurchaseRecordTableViewCell2 : public TableViewCell {
    Q_OBJECT
public:
    static const QString Identifier;

    explicit PurchaseRecordTableViewCell2(QWidget *parent = nullptr);

    QWidget *topLine() const { return m_topLine; }
    QWidget *bottomLine() const { return m_bottomLine; }
    ImageView *hintImageView() const { return m_hintImageView; }
    QLabel *titleLB() const { return m_titleLB; }
    GrayLabel *timeLB() const { return m_timeLB; }
    QLabel *bankStateLabel() const { return m_bankStateLabel; }

    // Layout constants: the gap between title and time, the title's top and the top of the upper line.
    int midConstraint() const { return m_midConstraint; }
    void setMidConstraint(int value);
    int topConstraint() const { return m_topConstraint; }
    void setTopConstraint(int value);
    int topLineTopConstraint() const { return m_topLineTopConstraint; }
    void setTopLineTopConstraint(int value);

    // Title colour and line colours as they are; the lines' colour is their background.
    QColor titleColor() const;
    void setTitleColor(const QColor &color);
    static QColor lineColor(const QWidget *line);
    static void setLineColor(QWidget *line, const QColor &color);
    // Shows a step's icon in `view`, red where the step is reached, and says the same in words.
    static void setStepIcon(ImageView *view, const QString &iconName, bool reached);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_topLine;
    QWidget *m_bottomLine;
    ImageView *m_hintImageView;
    QLabel *m_titleLB;
    GrayLabel *m_timeLB;
    QLabel *m_bankStateLabel;
    int m_midConstraint = 4;
    int m_topConstraint = 12;
    int m_topLineTopConstraint = 0;
};
