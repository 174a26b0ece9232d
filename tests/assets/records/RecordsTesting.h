#pragma once

#include "assets/AssetScreens.h"
#include "assets/records/FundDealDetailModel.h"
#include "core/net/NetTask.h"
#include "tests/trading/TradingTesting.h"
#include "trading/models/DealItemModel.h"

#include <QLabel>

// The trading fixture (a fresh server and the ready account for every test) with the asset screens registered.
class RecordsFixture : public TradingFixture {
public:
    RecordsFixture() { registerAssetScreens(); }

    void reset() {
        TradingFixture::reset();
        // Every test's server numbers its orders from the start; an earlier test's copy must not answer first.
        HttpClient::shared()->clearCache();
    }

    // A screen created by class name, as the app opens it, with its hand-over, pushed.
    template <class Screen>
    Screen *open(const QString &className, const DealItemModel &deal, const QVariantMap &passDic = {},
                 const QString &builder = {}) {
        auto *screen = qobject_cast<Screen *>(ScreenRegistry::shared()->create(className));
        if (!screen)
            return nullptr;
        screen->setPassValue(QVariant::fromValue(deal));
        return push(screen, passDic, builder);
    }

    static DealItemModel deal(const QString &amountType, const QString &ttyId, const QString &detailId,
                              const QString &isFinish = {}, const QString &amount = {}) {
        DealItemModel item;
        item.amountType = amountType;
        item.ttyId = ttyId;
        item.detailId = detailId;
        item.isFinish = isFinish;
        item.amount = amount;
        return item;
    }

    // The texts a cell shows, in reading order of its labels, joined by "|".
    static QString texts(QWidget *cell) {
        QStringList shown;
        for (QLabel *label : cell->findChildren<QLabel *>()) {
            if (label->isVisibleTo(cell) && !label->text().isEmpty())
                shown.append(label->text());
        }
        return shown.join(QLatin1Char('|'));
    }
};
