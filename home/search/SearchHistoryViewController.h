#pragma once

#include "core/screens/PagedTableViewController.h"
#include "home/search/SearchHistInfo.h"

#include <QList>
#include <QStringList>

#include <functional>

// The data source and delegate of the search screen's history table: the hot tags in the first row, then the
// newest five stored texts. It reports taps back to the screen through its two callbacks.
class SearchHistoryViewController : public PagedTableViewController {
    Q_OBJECT
public:
    static constexpr int MaxTags = 8;
    static constexpr int MaxRows = 6;

    SearchHistoryViewController();

    // The screen's own list; the controller only reads it.
    void setSearchHistInfoArray(const QList<SearchHistInfo> *entries) { m_searchHistInfoArray = entries; }
    QStringList tagArray() const { return m_tagArray; }
    void setTagArray(const QStringList &tags) {
        m_tagArray = tags;
        m_tagFailure.clear();
    }
    // The hot tags failed to come: their place says `message` and offers `retry` until tags are set.
    void setTagFailure(const QString &message, std::function<void()> retry) {
        m_tagFailure = message;
        m_tagRetry = std::move(retry);
    }
    // select true: a row was tapped; false: a row's button (clear in row 0, delete in an entry).
    void setProcessCallBack(std::function<void(bool select, const IndexPath &indexPath)> callBack) {
        m_processCallBack = std::move(callBack);
    }
    void setProcessTagCallBack(std::function<void(const QString &text)> callBack) {
        m_processTagCallBack = std::move(callBack);
    }
    TableView *tableView() const { return m_table; }
    // The history table the controller serves; scrolling it hands back an empty text.
    void setTableView(TableView *tableView);

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;
    using PagedTableViewController::didClickInView;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;

protected:
    virtual qreal firstRowHeight() const;
    virtual TableViewCell *firstRowCell();
    const QList<SearchHistInfo> &entries() const;

private:
    void addTagButtons(QWidget *cell);

    const QList<SearchHistInfo> *m_searchHistInfoArray = nullptr;
    QStringList m_tagArray;
    QString m_tagFailure;
    std::function<void()> m_tagRetry;
    std::function<void(bool, const IndexPath &)> m_processCallBack;
    std::function<void(const QString &)> m_processTagCallBack;
    bool m_answeringDrag = false;
    QPointer<TableView> m_table;
};
