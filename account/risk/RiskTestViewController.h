/*
 * Presents one question and takes its answer, holding a copy of the question, the selection and
 * pointers to the widgets of the current page. The lasting state is in the shared run, from which
 * these members are filled again on each appearance.
 */
#pragma once

#include "account/risk/QuestionModel.h"
#include "core/screens/FullScreenViewController.h"

#include <QPointer>

class RiskOptionCell;
class RiskTestFooterView;
class QVBoxLayout;

// One question of the risk questionnaire; the run pushes one such screen per question. The last question's
// button sends the answers.
class RiskTestViewController : public FullScreenViewController {
    Q_OBJECT
public:
    RiskTestViewController();

    const QuestionModel &question() const { return m_question; }
    int optionIndex() const { return m_optionIndex; }
    QList<RiskOptionCell *> optionCells() const { return m_cells; }
    Button *nextButton() const;

    void chooseOption(int row);
    void nextButtonAction();
    void commitRisk();

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewWillDisappear(bool animated) override;
    void leftAction() override;
    void rightAction() override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    void showQuestion();
    void pushNextQuestion();
    void reloadSelection();

    QuestionModel m_question;
    // Counts from 1, so 1 is the first option; -1 means no answer yet.
    int m_optionIndex = -1;
    QWidget *m_content = nullptr;
    QVBoxLayout *m_layout = nullptr;
    // Owned by the answers widget, so a list taken from optionCells() goes stale at the next
    // rebuild.
    QList<RiskOptionCell *> m_cells;
    RiskTestFooterView *m_footer = nullptr;
    // While true, further choices and a second submission are ignored.
    bool m_submitting = false;
};
