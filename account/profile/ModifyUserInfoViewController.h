/*
 * Describes a form screen whose line edits live in table rows while the screen keeps pointers to
 * them. The builder decides which of the fields exist, so a getter may return null. Replies come
 * back through processTask and processTaskError, as on the other network screens here.
 */
#pragma once

#include "core/screens/TableScreen.h"

#include <QPointer>

#include <QLineEdit>

class QLabel;

// Edits one piece of the account by `builder`: "nick" the nickname, "pwd" the login password, "dpwd" the trade
// password. On success it tells its delegate and pops.
class ModifyUserInfoViewController : public TableScreen {
    Q_OBJECT
public:
    ModifyUserInfoViewController() = default;

    TableView *tableView() const { return m_tableView; }
    QLineEdit *nickNameTF() const { return m_nickNameTF; }
    QLineEdit *pwdTF() const { return m_pwdTF; }
    QLineEdit *passwordTF() const { return m_passwordTF; }
    QLineEdit *passwordRF() const { return m_passwordRF; }

    // "提交".
    void rightAction() override;
    void requestModifyNick();
    void requestModifyPassword();
    void requestModifyDealPassword();
    void textFieldDidEndEditing(QLineEdit *field);
    void showPswdAction(Button *eye);

    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    QStringList rowTitles() const;
    QLineEdit *makeField(int row);
    Button *eyeButton(QLineEdit *field, int tag);
    void send(const NetRequest &request);
    bool cutLongNick();

    // Plain pointers, null until the widgets are built. Unlike the guarded fields below, they do
    // not notice when their widget is deleted.
    QWidget *m_nickFooter = nullptr;
    QLabel *m_nickHint = nullptr;
    // QPointer becomes null by itself once the line edit it points to is destroyed, for example
    // together with the table row that holds it. Check each of these four before use, since a
    // field may not be built yet or may already be gone.
    QPointer<QLineEdit> m_nickNameTF;
    QPointer<QLineEdit> m_pwdTF;
    QPointer<QLineEdit> m_passwordTF;
    QPointer<QLineEdit> m_passwordRF;
    bool m_sending = false;
};
