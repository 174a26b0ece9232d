#pragma once

#include "core/api/OptionalApi.h"
#include "core/screens/TableScreen.h"
#include "core/widgets/ActionInCellDelegate.h"
#include "home/models/OptionFundModel.h"

#include <QList>

#include <functional>

// The watch-list editor for one segment (builder "fund" or "comb"): rows are deleted on the server at once, moved
// or put on top locally, and "完成" saves a changed order in one request.
class EditOptionsViewController : public TableScreen, public ActionInCellDelegate {
    Q_OBJECT
public:
    explicit EditOptionsViewController(QWidget *parent = nullptr);

    TableView *tableView() const { return m_tableView; }
    Button *doneButton() const { return m_doneButton; }
    QList<OptionFundModel> datalist() const { return m_datalist; }
    bool isModify() const { return m_isModify; }

    void moveRow(int from, int to);
    void moveToTop(int row);
    void deleteRow(int row);
    // "完成".
    void rightAction() override;
    // Back: a changed order is dropped.
    void leftAction() override;

    using FullScreenViewController::didClickInView;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;

protected:
    void viewDidLoad() override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    OptionalApi::Item watchItem() const;
    void tellOpener();
    // Closing takes the screen's requests with it, so it waits for the deletions under way.
    bool waitForDeletions(std::function<void()> action);
    void deletionAnswered();

    Button *m_doneButton = nullptr;
    QList<OptionFundModel> m_datalist;
    bool m_isModify = false;
    bool m_saving = false;
    int m_pendingDeletions = 0;
    // "完成" or back while deletions are still under way: run once the last one is answered.
    std::function<void()> m_afterDeletions;
};
