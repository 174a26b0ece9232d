#pragma once

#include "core/api/AccountApi.h"
#include "core/screens/TableScreen.h"

#include "funds/detail/FundDetailTitleView.h"

#include <QHash>
#include <QLineEdit>
#include <QPointer>

class AuthorStyleOneCell;
class QLabel;

// The last step of real-name authentication: an SMS code to the bank-registered phone, the six-digit trade
// password typed twice, and the binding of the card. On success the user counts as authenticated, the session
// is stored, the flow closes and its opener hears 0 once.
class SetDealPwdViewController : public TableScreen {
    Q_OBJECT
public:
    SetDealPwdViewController();

    TableView *tableView() const { return m_tableView; }
    QLineEdit *keyCodeTF() const { return m_keyCodeTF; }
    QLineEdit *passwordRF() const { return m_passwordRF; }
    QLineEdit *passwordTF() const { return m_passwordTF; }
    Button *getKeyCodeButton() const { return m_getKeyCodeButton; }
    Button *regBtn() const { return m_regBtn; }
    int getKeyCodeTime() const { return m_getKeyCodeTime; }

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
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    void getkeycodeAction();
    void startCountdown();
    void updateTime();
    void stopCountdown();
    void requestRegKeyCode();
    void requestCommit();
    void refreshRegBtn();
    void finishFlow();
    AccountApi::Card card() const;
    QLineEdit *makeField(AuthorStyleOneCell *cell, const QString &title, bool secure);

    QHash<int, QWidget *> m_headers;
    QWidget *m_footer = nullptr;
    QPointer<QLineEdit> m_keyCodeTF;
    QPointer<QLineEdit> m_passwordRF;
    QPointer<QLineEdit> m_passwordTF;
    Button *m_getKeyCodeButton = nullptr;
    Button *m_regBtn = nullptr;
    QList<TableViewCell *> m_cells;
    QVariantMap m_authorModel;
    int m_getKeyCodeTime = 60;
    // Bumped to stop the running countdown; a tick of an older one does nothing.
    int m_countdown = 0;
    bool m_counting = false;
    bool m_binding = false;
};
