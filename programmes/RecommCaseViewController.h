#pragma once

#include "programmes/ProgrammeListViewController.h"
#include "programmes/RecommCaseHeadView.h"

// "推荐投资方案": the programmes that suit the risk level of the questionnaire's result (passValue, a result
// model whose riskLevel is "1", "2" or "3"), twenty a page.
class RecommCaseViewController : public ProgrammeListViewController {
    Q_OBJECT
public:
    // "保守型" for 1, "稳健型" for 2, "进取型" for anything else.
    static QString levelName(const QString &riskLevel);

    QString riskLevel() const;
    RecommCaseHeadView *headView() const { return m_headView; }

    qreal heightForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void processTask(NetTask *task) override;
    void requestPage() override;
    void showFigures(IndexTableViewCell *cell, const CaseModel &programme) override;

private:
    RecommCaseHeadView *m_headView = nullptr;
};
