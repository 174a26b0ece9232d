#include "community/CommunityScreens.h"

#include "community/feeds/FundCriticleTableViewCellViewController.h"
#include "community/feeds/HotPointViewController.h"
#include "platform/ScreenRegistry.h"

void registerCommunityScreens() {
    Q_INIT_RESOURCE(community);
    ScreenRegistry *registry = ScreenRegistry::shared();
    registry->registerScreen<HotPointViewController>(QStringLiteral("HotPointViewController"));
    registry->registerScreen<FundCriticleTableViewCellViewController>(
        QStringLiteral("FundCriticleTableViewCellViewController"));
}
