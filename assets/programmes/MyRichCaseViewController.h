#pragma once

#include "core/screens/FullScreenViewController.h"
#include "platform/TableView.h"
#include "programmes/models/CaseModel.h"
#include "programmes/models/FundModel.h"

#include <QList>

class Button;
class QLabel;

// "我的资产配置方案": one bought programme order with its value, profits and amounts, the funds bought (the value
// column cycles through four views), the funds still to pay and the funds redeemed, the stop-loss and take-profit
// reminder, and the whole order's redeem button. Leaving saves the reminder when it was changed.
class MyRichCaseViewController : public FullScreenViewController, public TableViewDataSource, public TableViewDelegate {
    Q_OBJECT
public:
    MyRichCaseViewController();
    ~MyRichCaseViewController() override;

    TableView *tableView() const { return m_tableView; }
    Button *redeemButton() const { return m_redeemButton; }
    const CaseModel &userCaseModel() const { return m_userCaseModel; }
    const QList<FundModel> &buyfunds() const { return m_buyfunds; }
    const QList<FundModel> &unpayfunds() const { return m_unpayfunds; }
    const QList<FundModel> &salefunds() const { return m_salefunds; }
    int showValueIndex() const { return m_showValueIndex; }
    QString valueTitle() const;
    QString profitSentence() const;
    // Moves the bought funds' column to its next view.
    void advanceValueIndex();

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    void leftAction() override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    void requestOrder();
    QString boughtValue(const FundModel &fund) const;
    void push(const QString &className, const QVariantMap &passDic, const QVariant &passValue = {});
    void openFund(const FundModel &fund);
    void topay(int row);
    void redeemAction();
    void setRemind(bool on);
    void moveThreshold(bool reduce, int value, QLabel *valueLabel);
    void reloadLater();
    TableViewCell *reminderCell(int row);

    TableView *m_tableView = nullptr;
    Button *m_redeemButton = nullptr;
    QWidget *m_sentenceHeader = nullptr;
    QLabel *m_sentence = nullptr;
    QWidget *m_redeemedHeader = nullptr;
    QWidget *m_columnHeader = nullptr;
    Button *m_valueTitleButton = nullptr;
    CaseModel m_userCaseModel;
    QList<FundModel> m_buyfunds;
    QList<FundModel> m_unpayfunds;
    QList<FundModel> m_salefunds;
    int m_showValueIndex = 0;
    // The reminder as the server last sent it: only a change is saved.
    QStringList m_savedReminder;
    bool m_saving = false;
};
