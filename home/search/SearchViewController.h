/*
 * Declares a search screen that keeps its own hits and answers the table's questions about them.
 * The overrides supply the request for a text, the reading of its reply and the rows; the private
 * methods carry out what a tap on a row or button asks for. The lists and fold flags are the
 * shared state behind the rows, and outsiders can only read them.
 */
#pragma once

#include "core/api/OptionalApi.h"
#include "home/search/SearchCombInfo.h"
#include "home/search/SearchFundInfo.h"
#include "home/search/SearchScreen.h"
#include "home/search/SearchUserInfo.h"

#include <QList>
#include <QStringList>

class SearchNoDataView;

// Finds users, funds and programmes as the user types. With an empty text it shows the history under the hot
// tags; otherwise the hits in three sections, each folded to five behind a more row.
class SearchViewController : public SearchScreen {
    Q_OBJECT
public:
    // The values are the table's section numbers, so they set the order on screen and must run
    // from 0 without a gap.
    enum Section { UserSection = 0, FundSection = 1, CombSection = 2 };
    // Kept at 100 and above, clear of the tag for a hit's own button. The order differs from
    // Section, so a tag cannot be computed from a section.
    enum MoreTag { MoreFundTag = 100, MoreCombTag = 101, MoreUserTag = 102 };

    SearchViewController();

    // These refer to the screen's own lists, whose content the next search reply replaces; copy
    // what must last.
    const QList<SearchUserInfo> &userInfoInfoArray() const { return m_userInfoInfoArray; }
    const QList<SearchFundInfo> &fundInfoArray() const { return m_fundInfoArray; }
    const QList<SearchCombInfo> &combInfoArray() const { return m_combInfoArray; }
    QStringList tagArray() const { return m_tagArray; }
    // Null until viewDidLoad has run.
    SearchNoDataView *searchNoDataView() const { return m_searchNoDataView; }
    bool isLoadeMoreUserBtnSelected() const { return m_isLoadeMoreUserBtnSelected; }
    bool isLoadeMoreFundBtnSelected() const { return m_isLoadeMoreFundBtnSelected; }
    bool isLoadeMoreCombBtnSelected() const { return m_isLoadeMoreCombBtnSelected; }

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;
    using SearchScreen::didClickInView;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;
    void rightAction() override;
    NetRequest searchRequest(const QString &text) const override;
    int searchBarWidth() const override;
    void clearResults() override;

private:
    void requestTags();
    void showSearchReply(const QJsonValue &result);
    void changeHit(const IndexPath &indexPath);
    // Adds the item to the watch list, or takes it off when it is `watched`.
    void sendWatch(const QString &code, OptionalApi::Item item, bool watched);
    // With an empty `event` the success is shown but not reported.
    void sendChange(const NetRequest &request, const QString &toast, const QString &event = QString());
    void openHit(const IndexPath &indexPath);
    void reportEvent(const QString &name) const;
    int hitCount(int section) const;
    bool expanded(int section) const;
    void setResultsBackground(const QColor &color);

    QList<SearchUserInfo> m_userInfoInfoArray;
    QList<SearchFundInfo> m_fundInfoArray;
    QList<SearchCombInfo> m_combInfoArray;
    // The tags last received; while there are some, a failed request leaves them in place.
    QStringList m_tagArray;
    bool m_isLoadeMoreUserBtnSelected = false;
    bool m_isLoadeMoreFundBtnSelected = false;
    bool m_isLoadeMoreCombBtnSelected = false;
    // True from the sending of a change until its reply or failure.
    bool m_changing = false;
    // Owned by the table, its parent.
    SearchNoDataView *m_searchNoDataView = nullptr;
};
