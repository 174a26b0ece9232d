/*
 * Declares a row that only styles and places its four labels; whoever builds the row sets their
 * texts through the accessors.
 */
#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class GrayLabel;

// The head row of an article page: title, time, author and text.
class ArticleDetailTableViewCell0 : public TableViewCell {
    Q_OBJECT
public:
    explicit ArticleDetailTableViewCell0(QWidget *parent = nullptr);

    BlackLabel *titleLB() const { return m_titleLB; }
    GrayLabel *timeLB() const { return m_timeLB; }
    GrayLabel *authorLB() const { return m_authorLB; }
    BlackLabel *contentLB() const { return m_contentLB; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The labels are created as children of the cell, so they go with it and callers must not
    // delete them.
    BlackLabel *m_titleLB;
    GrayLabel *m_timeLB;
    GrayLabel *m_authorLB;
    BlackLabel *m_contentLB;
};
