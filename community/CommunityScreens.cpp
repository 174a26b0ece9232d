/*
 * Fills the shared ScreenRegistry with the community's view controllers, each under a string key
 * equal to its class name. registerCommunityScreens() first makes the compiled-in resources
 * available, then adds its own screens and hands the same registry to the helper for the rest.
 * Code that finds a screen by one of these names depends on this having run first.
 */
#include "community/CommunityScreens.h"

#include "community/details/FundBBSViewController.h"
#include "community/details/FundCriticleDetailViewController.h"
#include "community/details/HotPointDetailViewController.h"
#include "community/editors/FundCriticleEditTableViewCellViewController.h"
#include "community/editors/FundCriticleEditViewController.h"
#include "community/editors/PublishHotPointViewController.h"
#include "community/feeds/FundCriticleTableViewCellViewController.h"
#include "community/feeds/HotPointViewController.h"
#include "community/messages/NotifcationCenterViewController.h"
#include "community/models/FundIntelegent.h"
#include "community/relations/FancersViewController.h"
#include "community/relations/FundIntelegentViewController.h"
#include "community/relations/RecommendAttentionViewController.h"
#include "community/userpage/AttentionUserViewController.h"
#include "platform/ScreenRegistry.h"

namespace {

// Follow lists, suggestions, messages, experts and the detail screens.
void registerRelationAndDetailScreens(ScreenRegistry *registry) {
    // The compiler doesn't check the key against the template argument, so renaming a class leaves
    // its old key in force. Odd spellings such as "Notifcation" are part of the key and have to be
    // matched letter for letter.
    registry->registerScreen<FancersViewController>(QStringLiteral("FancersViewController"));
    registry->registerScreen<RecommendAttentionViewController>(QStringLiteral("RecommendAttentionViewController"));
    registry->registerScreen<NotifcationCenterViewController>(QStringLiteral("NotifcationCenterViewController"));
    registry->registerScreen<FundIntelegentViewController>(QStringLiteral("FundIntelegentViewController"));
    registry->registerScreen<FundCriticleDetailViewController>(QStringLiteral("FundCriticleDetailViewController"));
    registry->registerScreen<HotPointDetailViewController>(QStringLiteral("HotPointDetailViewController"));
    registry->registerScreen<FundCriticleEditTableViewCellViewController>(
        QStringLiteral("FundCriticleEditTableViewCellViewController"));
    registry->registerScreen<FundBBSViewController>(QStringLiteral("FundBBSViewController"));
}

} // namespace

void registerCommunityScreens() {
    // Resources linked in from a static library can go unregistered unless this macro refers to
    // them. Its argument must match the base name of the .qrc file, and it can't be used inside a
    // namespace, so it has to stay in this global function.
    Q_INIT_RESOURCE(community);
    ScreenRegistry *registry = ScreenRegistry::shared();
    registry->registerScreen<HotPointViewController>(QStringLiteral("HotPointViewController"));
    registry->registerScreen<FundCriticleTableViewCellViewController>(
        QStringLiteral("FundCriticleTableViewCellViewController"));
    registerRelationAndDetailScreens(registry);
    registry->registerScreen<AttentionUserViewController>(QStringLiteral("AttentionUserViewController"));
    registry->registerScreen<FundCriticleEditViewController>(QStringLiteral("FundCriticleEditViewController"));
    registry->registerScreen<PublishHotPointViewController>(QStringLiteral("PublishHotPointViewController"));
}
