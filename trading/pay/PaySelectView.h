#pragma once

#include "core/api/TradingApi.h"
#include "core/widgets/ActionInViewDelegate.h"
#include "core/widgets/BaseFooterView.h"
#include "platform/TableView.h"
#include "trading/models/UserAsset.h"

#include <functional>
#include <memory>

class PaySelectHeader;

// The pay-source chooser laid over the whole window: row 0 the cash account "zev" with its balance, row 1 the
// bound bank card. A pick reports the row to the host's block and closes the chooser; its close button closes
// it without a pick.
class PaySelectView : public BaseFooterView,
                      public TableViewDataSource,
                      public TableViewDelegate,
                      public ActionInViewDelegate {
    Q_OBJECT
public:
    static constexpr int CashRow = 0;
    static constexpr int CardRow = 1;

    explicit PaySelectView(QWidget *parent = nullptr);
    // The chooser a screen builds once: a pick reports its source to `chosen` while `host` lives.
    static std::unique_ptr<PaySelectView> forHost(QObject *host, std::function<void(TradingApi::PayType)> chosen);

    TableView *tableView() const { return m_tableView; }
    const UserAsset &userAsset() const { return m_userAsset; }
    void setUserAsset(const UserAsset &asset);
    void setDismissProcessWithIndexPath(std::function<void(int status, const IndexPath &indexPath)> process) {
        m_dismissProcessWithIndexPath = std::move(process);
    }

    // Lays the chooser over the window that shows `onScreen`.
    void showOver(QWidget *onScreen);
    // Shows the account's cash and card for paying `needpay` (in the text an order sends) over `onScreen`.
    void offer(QWidget *onScreen, UserAsset asset, const QString &needpay);
    void dismiss();

    int numberOfSections(TableView *tableView) override;
    int numberOfRowsInSection(TableView *tableView, int section) override;
    TableViewCell *cellForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForRow(TableView *tableView, const IndexPath &indexPath) override;
    qreal heightForHeader(TableView *tableView, int section) override;
    QWidget *viewForHeader(TableView *tableView, int section) override;
    qreal heightForFooter(TableView *tableView, int section) override;
    void didSelectRow(TableView *tableView, const IndexPath &indexPath) override;
    void didClickInView(Button *btn, QWidget *view) override;

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    TableView *m_tableView;
    PaySelectHeader *m_header = nullptr;
    UserAsset m_userAsset;
    bool m_hasUserAsset = false;
    std::function<void(int, const IndexPath &)> m_dismissProcessWithIndexPath;
};
