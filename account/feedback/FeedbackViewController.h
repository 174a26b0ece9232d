#pragma once

#include "core/screens/TableScreen.h"

class AccountField;
class FeedBack1TableViewCell;
class FeedBackFooterView;
class FeedBackTableViewCell;
class GrayLabel;
class QLabel;
class QPlainTextEdit;

// "意见反馈": an opinion of up to 400 characters and a contact number sent to the server. Text left unsent by the
// back button comes back on the next opening for as long as the app runs.
class FeedbackViewController : public TableScreen {
    Q_OBJECT
public:
    static constexpr int MaxLength = 400;

    FeedbackViewController();

    TableView *tableView() const { return m_tableView; }
    QPlainTextEdit *myTextView() const { return m_myTextView; }
    AccountField *myTextField() const { return m_myTextField; }
    QLabel *hintLabel() const { return m_hintLabel; }
    GrayLabel *limitNumLB() const { return m_limitNumLB; }
    Button *confirmBtn() const { return m_confirmBtn; }

    void sendReqestData();
    void didClickInView(Button *btn, QWidget *view) override;
    void leftAction() override;

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void textFieldTextDidChange(QLineEdit *field) override;
    void hideKeyBoardAction() override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    void buildForm();
    void textViewDidChange();
    void textViewDidBeginEditing();
    void textViewDidEndEditing();
    void textFieldDidBeginEditing();
    void refreshConfirmBtn();

    // The rows are made once, so what was typed survives the table laying its rows out again.
    FeedBackTableViewCell *m_textCell = nullptr;
    FeedBack1TableViewCell *m_fieldCell = nullptr;
    FeedBackFooterView *m_footer = nullptr;
    QPlainTextEdit *m_myTextView = nullptr;
    AccountField *m_myTextField = nullptr;
    QLabel *m_hintLabel = nullptr;
    GrayLabel *m_limitNumLB = nullptr;
    Button *m_confirmBtn = nullptr;
    // The box's text before the latest change, to put back a change that would pass the limit.
    QString m_acceptedText;
    qreal m_textHeight = 0;
    qreal m_textFieldHeight = 0;
    bool m_sending = false;
    bool m_left = false;
};
