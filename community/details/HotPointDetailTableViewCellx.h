#pragma once

#include "platform/TableViewCell.h"

class FeedTextLabel;
struct DynameicModel;

// A second-level reply under a comment: "nickname:content" in a grey box.
class HotPointDetailTableViewCellx : public TableViewCell {
    Q_OBJECT
public:
    explicit HotPointDetailTableViewCellx(QWidget *parent = nullptr);

    void fill(const DynameicModel &reply);

    QWidget *backView() const { return m_backView; }
    FeedTextLabel *contentLB() const { return m_contentLB; }

Q_SIGNALS:
    void linkTapped(const QString &address);

private:
    QWidget *m_backView;
    FeedTextLabel *m_contentLB;
};
