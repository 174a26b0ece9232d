#include "account/profile/SignOut.h"

#include "core/net/ChangeNotice.h"
#include "core/net/DataCenter.h"
#include "core/session/MobileSession.h"
#include "core/session/User.h"
#include "core/toolbox/OrvexStatistician.h"
#include "core/toolbox/StoreKeys.h"
#include "platform/SocialKit.h"

namespace SignOut {

void forgetSession() {
    // First, so no reply of the ended session lands in what is emptied next.
    DataCenter::datacenter()->endGeneration();
    StoreKeys::forgetUser();
    ChangeNotice::shared()->endSession();
}

void run() {
    forgetSession();
    MobileSession *session = MobileSession::shareInstance();
    session->setIsLogin(false);
    User::shareInstance()->clear();
    SocialKit::shared()->cancelWeChatAuthorization();
    session->save();
    OrvexStatistician::profileSignOff();
    // Every screen alive lets go of what it showed of the user.
    ChangeNotice::shared()->post(ChangeNotice::Everything);
}

} // namespace SignOut
