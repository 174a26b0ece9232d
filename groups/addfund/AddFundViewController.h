#pragma once

#include "groups/CallBackFlag.h"
#include "groups/GroupTableScreen.h"
#include "home/models/OptionFundModel.h"
#include "home/search/SearchBar.h"

#include <QList>
#include <QPointer>

#include <functional>

class ResultsTableController;

// "添加基金": the signed-in user's watch-list funds under a search bar whose text searches every fund live, the
// hits laid over the screen. "关闭" and "取消" tell the opener through dismisCallBack and close the screen.
class AddFundViewController : public GroupTableScreen {
    Q_OBJECT
public:
    // Typing settles for this long before a search goes out.
    static constexpr int SearchDelayMs = 300;
    static constexpr int HeaderRowHeight = 25;

    std::function<void(CallBackFlag)> dismisCallBack() const { return m_dismisCallBack; }
    void setDismisCallBack(std::function<void(CallBackFlag)> callBack) { m_dismisCallBack = std::move(callBack); }

    const QList<OptionFundModel> &fundInfoArray() const { return m_fundInfoArray; }
    SearchBar *searchBar() const { return m_searchBar; }
    ResultsTableController *resultsTableController() const { return m_resultsTableController; }

    void sendRequetData();
    void sendReqestData(const QString &text);

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void textFieldTextDidChange(QLineEdit *field) override;
    void processTask(NetTask *task) override;
    void leftAction() override;
    void rightAction() override;

private:
    void updateSearchResults();
    void layoutResults();
    void close(CallBackFlag flag);

    std::function<void(CallBackFlag)> m_dismisCallBack;
    QList<OptionFundModel> m_fundInfoArray;
    QPointer<SearchBar> m_searchBar;
    ResultsTableController *m_resultsTableController = nullptr;
    // Bumped by every change of the search text: a search scheduled under an older value is not sent.
    quint64 m_searchGeneration = 0;
    bool m_closing = false;
};
