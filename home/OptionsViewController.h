#pragma once

#include "core/screens/FullScreenViewController.h"
#include "home/models/OptionFundModel.h"
#include "platform/TableView.h"

#include <QList>

class Button;
class QLabel;
class SegmentedControl;

// The "自选" tab: the signed-in user's watched funds and programmes in two segments, with the daily or monthly
// change. Builder "other" shows another user's list (passDic "userid") read-only.
class OptionsViewController : public FullScreenViewController, public TableViewDataSource, public TableViewDelegate {
    Q_OBJECT
public:
    explicit OptionsViewController(QWidget *parent = nullptr);

    TableView *tableView() const { return m_tableView; }
    QLabel *riseLabel() const { return m_riseLabel; }
    Button *profitButton() const { return m_profitButton; }
    SegmentedControl *segmentedControl() const { return m_segmentedControl; }
    Button *editButton() const { return m_editButton; }
    // The white view with the add button that an empty own list shows.
    QWidget *emptyView() const { return m_emptyView; }
    Button *addButton() const { return m_addButton; }
    bool option() const { return m_option; }
    bool changeValue() const { return m_changeValue; }
    QList<OptionFundModel> datalist() const;
    bool showLogin() const { return m_showLogin; }

    void segmentDidChange();
    void testAction();
    void toSearch();
    void toEdit();

    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool isOther() const;
    QString currentPath() const;
    void requestList();
    void expectList();
    void presentLogin();
    // The list in `rows` where the reply has a result, else the empty view.
    void showList(const QJsonValue &result, const QVariantList &rows);

    TableView *m_tableView = nullptr;
    QWidget *m_segmentBand = nullptr;
    QWidget *m_headings = nullptr;
    QLabel *m_riseLabel = nullptr;
    Button *m_profitButton = nullptr;
    SegmentedControl *m_segmentedControl = nullptr;
    Button *m_editButton = nullptr;
    Button *m_searchButton = nullptr;
    QWidget *m_emptyView = nullptr;
    Button *m_addButton = nullptr;
    bool m_option = false;
    bool m_changeValue = false;
    bool m_showLogin = false;
    // The list's compact rows, each read as it shows.
    QVariantList m_datalist;
};
