#pragma once

#include "assets/records/FundDealDetailModel.h"
#include "assets/records/OrderProgress.h"
#include "trading/models/DealItemModel.h"

#include <optional>

class FullScreenViewController;
class NetTask;

// The loading both screens of one single-fund order share: the order as their opener handed it, the partner's
// detail asked for (under the screen's spinner, where it has one) and read from its reply, "撤销" while the order
// can still be cancelled, and the cancel that button opens.
class SingleOrderLoad {
public:
    explicit SingleOrderLoad(FullScreenViewController *screen)
        : m_screen(screen) {}

    // Takes the order the screen was opened with, titles its right button "撤销" and asks for the detail, and again
    // on a tap of the error view.
    void start();
    void request();
    // Reads the detail from a reply to request(); false for another request's reply or one without a detail.
    bool read(NetTask *task);
    void openCancel() const;

    const DealItemModel &item() const { return m_item; }
    const std::optional<FundDealDetailModel> &detail() const { return m_detail; }
    // A field of the detail; nothing before it has come.
    QString field(QString FundDealDetailModel::*member) const { return m_detail ? (*m_detail).*member : QString(); }
    OrderProgress progress() const { return OrderProgress(m_item, m_detail); }

private:
    FullScreenViewController *m_screen;
    DealItemModel m_item;
    std::optional<FundDealDetailModel> m_detail;
};
