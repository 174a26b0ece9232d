/*
 * Declares a screen whose table rows map one to one to the entries of m_questions. The reply
 * handler fills that list and the table callbacks read it by row index.
 */
#pragma once

#include "account/centre/AskModel.h"
#include "core/screens/TableScreen.h"

#include <QList>

class QLabel;

// "常见问题": the questions and answers, loaded once.
class AskViewController : public TableScreen {
    Q_OBJECT
public:
    explicit AskViewController(QWidget *parent = nullptr);

    TableView *tableView() const { return m_tableView; }
    QList<AskModel> questions() const { return m_questions; }

    // Empties the list before asking for it again; the entries return with the reply.
    void readTaskListRefresh();
    void requestAsks();
    // x, y and height come from the caller, while the width is fixed at the screen's width less
    // 30.
    QLabel *getLabel(const QString &text, qreal height, qreal x, qreal y, int fontSize);

    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void processTask(NetTask *task) override;

private:
    // Items enter this list with both heights measured, which heightForRow and cellForRow rely on.
    QList<AskModel> m_questions;
};
