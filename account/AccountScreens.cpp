/*
 * Links the account folder's resources into the program and ties its screen classes to string keys
 * in the shared ScreenRegistry. Other code can then obtain a screen by key, as the "我的" tab does
 * for "LoginViewController", without including that screen's header. The function keeps no state;
 * it has to run before one of these keys is looked up or one of the images is loaded.
 */
#include "account/AccountScreens.h"

#include "account/about/AboutViewController.h"
#include "account/centre/AskViewController.h"
#include "account/centre/PersonalInfoCenterViewController.h"
#include "account/centre/UserCenterViewController.h"
#include "account/feedback/FeedbackViewController.h"
#include "account/login/LoginViewController.h"
#include "account/profile/ModifyPwdsViewController.h"
#include "account/profile/ModifyUserInfoViewController.h"
#include "account/profile/UserInfoViewController.h"
#include "account/profile/UserSignInputViewController.h"
#include "account/realname/AuthMeViewController.h"
#include "account/realname/AuthorInfoViewController.h"
#include "account/regist/RegistCommitViewController.h"
#include "account/risk/RiskTestResultViewController.h"
#include "account/risk/RiskTestViewController.h"
#include "account/risk/VentureTestViewController.h"
#include "account/seed/InviteFriendsViewController.h"
#include "account/seed/VerifiedSeedUserViewController.h"
#include "account/seed/VerifySeedUserViewController.h"
#include "account/wechat/WxRegistViewController.h"
#include "platform/ScreenRegistry.h"

void registerAccountScreens() {
    // Needed when the .qrc files are built into a static library, where the linker may drop their
    // self-registration. The argument is the resource name given to rcc, by default the base name
    // of the .qrc file. The macro declares an extern function, so it must stay in a function
    // outside any namespace.
    Q_INIT_RESOURCE(account);
    Q_INIT_RESOURCE(centre);
    ScreenRegistry *registry = ScreenRegistry::shared();
    // The compiler checks the class but not the string, so a misspelt key comes to light only when
    // the screen is asked for. Callers spell the same key by hand: change it here and their
    // strings must follow.
    registry->registerScreen<LoginViewController>(QStringLiteral("LoginViewController"));
    registry->registerScreen<RegistCommitViewController>(QStringLiteral("RegistCommitViewController"));
    registry->registerScreen<WxRegistViewController>(QStringLiteral("WxRegistViewController"));
    registry->registerScreen<VentureTestViewController>(QStringLiteral("VentureTestViewController"));
    registry->registerScreen<RiskTestViewController>(QStringLiteral("RiskTestViewController"));
    registry->registerScreen<RiskTestResultViewController>(QStringLiteral("RiskTestResultViewController"));
    registry->registerScreen<AuthMeViewController>(QStringLiteral("AuthMeViewController"));
    registry->registerScreen<AuthorInfoViewController>(QStringLiteral("AuthorInfoViewController"));
    registry->registerScreen<PersonalInfoCenterViewController>(QStringLiteral("PersonalInfoCenterViewController"));
    registry->registerScreen<AskViewController>(QStringLiteral("AskViewController"));
    registry->registerScreen<UserInfoViewController>(QStringLiteral("UserInfoViewController"));
    registry->registerScreen<ModifyUserInfoViewController>(QStringLiteral("ModifyUserInfoViewController"));
    registry->registerScreen<ModifyPwdsViewController>(QStringLiteral("ModifyPwdsViewController"));
    registry->registerScreen<UserSignInputViewController>(QStringLiteral("UserSignInputViewController"));
    registry->registerScreen<UserCenterViewController>(QStringLiteral("UserCenterViewController"));
    registry->registerScreen<VerifySeedUserViewController>(QStringLiteral("VerifySeedUserViewController"));
    registry->registerScreen<VerifiedSeedUserViewController>(QStringLiteral("VerifiedSeedUserViewController"));
    registry->registerScreen<InviteFriendsViewController>(QStringLiteral("InviteFriendsViewController"));
    registry->registerScreen<FeedbackViewController>(QStringLiteral("FeedbackViewController"));
    // A further screen of this folder needs both its include and a line here before it can be
    // created by name.
    registry->registerScreen<AboutViewController>(QStringLiteral("AboutViewController"));
}
