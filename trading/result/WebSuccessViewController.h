#pragma once

#include "core/screens/TableScreen.h"

#include <QHash>

class Button;
class ImageView;
class QLabel;
class WebSucessHeadView;

// The last page of a payment, redemption, cancel or real-name flow: success, the refusal with its reason, or
// (when the reply was lost after the order went out) an outcome that is not known yet. Back returns to the
// screen the flow began on.
class WebSuccessViewController : public TableScreen {
    Q_OBJECT
public:
    // The "state" of a trade whose reply was lost.
    static const QString UnknownState;

    enum class Outcome { Success, Failure, Unknown };

    WebSuccessViewController();

    Outcome outcome() const { return m_outcome; }
    QString hintMessage() const { return m_hintMessage; }
    TableView *tableView() const { return m_tableView; }
    QWidget *imgHeadView() const { return m_imgHeadView; }
    ImageView *stateIcon() const { return m_stateIcon; }
    QLabel *stateTip() const { return m_stateTip; }
    Button *recordsButton() const { return m_recordsButton; }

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
    void viewWillDisappear(bool animated) override;
    void leftAction() override;

private:
    bool isAuthenticated() const;
    void fillHead();
    WebSucessHeadView *successHead();
    QWidget *makeFooter();
    ViewController *recordsScreen() const;

    QString m_flow;
    Outcome m_outcome = Outcome::Failure;
    QString m_hintMessage;
    qreal m_footerHeight = 0;
    QWidget *m_imgHeadView = nullptr;
    WebSucessHeadView *m_successHead = nullptr;
    QWidget *m_spacer = nullptr;
    QHash<int, QWidget *> m_footers;
    ImageView *m_stateIcon = nullptr;
    QLabel *m_stateTip = nullptr;
    Button *m_recordsButton = nullptr;
};
