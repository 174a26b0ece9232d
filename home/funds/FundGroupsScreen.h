#pragma once

#include "core/screens/PagedTableViewController.h"

#include <QHash>
#include <QPointer>

#include <functional>

class MoreFundHeadView;
struct IndexFundInfo;

// What the paged lists of recommended fund groups share: a section a group under a header that names it, a right
// button that opens the whole fund list, fund rows that open their fund page, and the tab bar hidden over them.
class FundGroupsScreen : public PagedTableViewController {
    Q_OBJECT
public:
    // The whole fund list.
    void rightAction() override;

protected:
    // Titles the screen and its right button and asks for the first page of `pageSize` groups by `listPath`.
    void startList(const QString &title, const QString &rightTitle, int pageSize, const QString &listPath);
    void viewWillAppear(bool animated) override;
    // A page of groups from a reply joins the list (configPagedInfo's rule); the headers made so far go, as the
    // sections may now stand for other groups. False when the reply changes nothing more.
    bool takePage(const QVariantList &groups, NetTask *task);
    // The header of `section`, made once with the title `title` gives.
    QWidget *groupHeader(int section, const std::function<QString()> &title);
    void openFund(const IndexFundInfo &fund);

private:
    QHash<int, QPointer<MoreFundHeadView>> m_headers;
};
