#pragma once

#include "core/widgets/BaseTableHeaderView.h"
#include "platform/TableViewCell.h"

class QLabel;
class SepratorLineHorizontal;

// A first-level row of the fund filter: the category and, on the right, its choice.
class FundSelectTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    explicit FundSelectTableViewCell(QWidget *parent = nullptr);
    QLabel *titleLB() const { return m_titleLB; }
    QLabel *subtitleLB() const { return m_subtitleLB; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLB;
    QLabel *m_subtitleLB;
};

// A second-level row: one tag of the open group.
class FundSelectTableViewCell2 : public TableViewCell {
    Q_OBJECT
public:
    explicit FundSelectTableViewCell2(QWidget *parent = nullptr);
    QLabel *titleLB() const { return m_titleLB; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLB;
};

// A second-level group header; its button (tagged with the section) opens, folds or chooses the group.
class FundSelectHeaderl2 : public BaseTableHeaderView {
    Q_OBJECT
public:
    explicit FundSelectHeaderl2(QWidget *parent = nullptr);
    QLabel *titleLB() const { return m_titleLB; }
    SepratorLineHorizontal *sepratorLine() const { return m_sepratorLine; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLB;
    SepratorLineHorizontal *m_sepratorLine;
};
