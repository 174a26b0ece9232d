#pragma once

#include "community/userpage/UserPagedList.h"

struct AttQuestionModel;

// The questions put to the user ("问答"), read as the viewer; on the user's own page each can be answered or deleted
// after a confirmation.
class UserQuestionList : public UserPagedList {
public:
    using UserPagedList::UserPagedList;

    QString emptyText() const override;
    qreal heightForRow(TableView *tableView, int row) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didClickInView(Button *btn, int row) override;

    // Answering the deletion's confirmation: button 1 deletes.
    void answerDeletion(const QString &qid, int buttonIndex);

protected:
    NetRequest pageRequest(int page, int pageSize) const override;
    RowMapping rowMapping() const override;

private:
    AttQuestionModel question(int row) const;
    void confirmDeletion(const QString &qid);
    void openAnswer(const QString &qid);
};
