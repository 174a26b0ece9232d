/*
 * Makes the order-record screens known to the screen registry, under the names by which they can
 * be created.
 */
#include "assets/records/RecordScreens.h"

#include "assets/records/DealListViewController.h"
#include "assets/records/DealRecordViewController.h"
#include "assets/records/FundDealDetailViewController.h"
#include "assets/records/PurchaseRecordViewController.h"
#include "platform/ScreenRegistry.h"

void registerRecordScreens() {
    // Resources linked in from a static library need this explicit call to be registered. The
    // macro can't be used inside a namespace, so this function stays global.
    Q_INIT_RESOURCE(records);
    ScreenRegistry *registry = ScreenRegistry::shared();
    registry->registerScreen<DealListViewController>(QStringLiteral("DealListViewController"));
    registry->registerScreen<DealRecordViewController>(QStringLiteral("DealRecordViewController"));
    registry->registerScreen<FundDealDetailViewController>(QStringLiteral("FundDealDetailViewController"));
    registry->registerScreen<PurchaseRecordViewController>(QStringLiteral("PurchaseRecordViewController"));
}
