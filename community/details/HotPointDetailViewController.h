#pragma once

#include "community/models/DynameicModel.h"
#include "core/screens/PagedTableViewController.h"

#include <QList>
#include <QSet>

class GrayLabel;
class HotPointDetailHeaderTableViewCell;
class ImageView;

// "动态详情": one feed item read natively, its comments with their second-level replies below it, and a bottom
// bar to comment and praise. The right button's menu reports another user's post or deletes one's own after
// "确认删除". Every action needs a signed-in user and each waits for its reply before it can be used again.
class HotPointDetailViewController : public PagedTableViewController {
    Q_OBJECT
public:
    static constexpr int BarHeight = 49;

    const DynameicModel &dynameicModel() const { return m_dynameicModel; }
    const QList<DynameicModel> &comment_list() const { return m_comment_list; }
    TableView *tableView() const { return myTableView(); }
    ImageView *praiseView() const { return m_praiseView; }

    void sendReqestData();
    void requestPraisefeed(int index, const QString &fid);
    void cancelPraisefeed(int index, const QString &fid);
    void reportDynameic(int reason);
    void delteDynameic(const QString &fid);
    void loadMoreDynameic(int section, const QString &fid);
    void deleteCriticle(const QString &fid);
    // The bottom bar's controls: 0 comment, 1 praise.
    void btnAction(int tag);
    void showReportActionSheet();
    // Asks "确认删除" for the item with this id; `comment` tells a comment from the post.
    void showActionSheet(const QString &fid, bool comment);

    using PagedTableViewController::didClickInView;
    void didClickInView(Button *btn, QWidget *view, const IndexPath &indexPath) override;

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    QWidget *viewForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void resizeEvent(QResizeEvent *event) override;
    void rightAction() override;
    void processTask(NetTask *task) override;
    void processTaskError(NetTask *task) override;

private:
    void buildBottomBar();
    void sendAction(const NetRequest &request, const QString &busyKey, bool hud, const QVariantMap &backs = {},
                    const QString &cq = QString());
    void sendPraise(bool praise, int index, const QString &fid);
    void takeDetail(NetTask *task);
    void takePraise(NetTask *task);
    void takeRest(NetTask *task);
    void openEditor(const DynameicModel &item);
    void openOrder();
    int commentIndex(const QString &fid) const;
    qreal tableWidth() const;
    void updatePraiseView();

    DynameicModel m_dynameicModel;
    QList<DynameicModel> m_comment_list;
    QWidget *m_bottomBar = nullptr;
    QWidget *m_barLine = nullptr;
    ImageView *m_praiseView = nullptr;
    Button *m_praiseButton = nullptr;
    GrayLabel *m_praiseLB = nullptr;
    GrayLabel *m_criticleLB = nullptr;
    GrayLabel *m_shareLB = nullptr;
    ImageView *m_msgImageView = nullptr;
    ImageView *m_shareImageView = nullptr;
    HotPointDetailHeaderTableViewCell *m_commentsHeader = nullptr;
    QWidget *m_emptyFooter = nullptr;
    // Actions with a request out ("praise:<id>", "rest:<id>", "delete:<id>", "report"): a second tap waits.
    QSet<QString> m_busy;
};
