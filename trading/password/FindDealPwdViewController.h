#pragma once

#include "account/regist/registFooterView.h"
#include "core/screens/TableScreen.h"

#include <QHash>

class QLabel;

// Resets the trade password without the old one: the user proves the identity-card number and the number of the
// bound bank card, and types the new password twice.
class FindDealPwdViewController : public TableScreen, public RegistFooterViewDelegate {
    Q_OBJECT
public:
    FindDealPwdViewController() = default;

    TableView *tableView() const { return m_tableView; }
    QLineEdit *cardNoTF() const { return m_cardNoTF; }
    QLineEdit *bankNoTF() const { return m_bankNoTF; }
    QLineEdit *passwordTF() const { return m_passwordTF; }
    QLineEdit *passwordRF() const { return m_passwordRF; }
    Button *regBtn() const { return m_regBtn; }

    void requestModifyDealPassword();
    void regBtnDidClick(Button *btn) override;

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    QLineEdit *inputRow(const QString &identifier, const QString &title, const QString &placeholder, bool secret);
    void buildFooter();
    void refreshRegBtn();

    // The input rows are made once, so what was typed survives the table laying its rows out again.
    QList<TableViewCell *> m_cells;
    QLineEdit *m_cardNoTF = nullptr;
    QLineEdit *m_bankNoTF = nullptr;
    QLineEdit *m_passwordTF = nullptr;
    QLineEdit *m_passwordRF = nullptr;
    QHash<int, QLabel *> m_headerNotes;
    QWidget *m_footer = nullptr;
    Button *m_regBtn = nullptr;
    bool m_sending = false;
};
