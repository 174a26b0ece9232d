/*
 * Builds the requests for the account: profile, login and registration, passwords and bank cards.
 * Each function pairs a path with its fields and returns the request for the caller to send.
 * Requests made for the current session pass their fields through signedIn(), while login, plain
 * registration, verification codes and the forgotten login password do without it. Requests that
 * alter something go through change(), some with a notice saying how much of the app's data is
 * affected.
 */
#include "core/api/AccountApi.h"

#include "core/session/User.h"

// The paths mix upper and lower case, as in "account/ChangeSex" and "account/changeSign", and are
// used exactly as written. Another file's static initialiser must not read them, since the order
// of initialisation between files is not fixed.
const QString AccountApi::UserInfoPath = QStringLiteral("account/userInfo");
const QString AccountApi::PrepareBandCardPath = QStringLiteral("account/PrepareBandCard");
const QString AccountApi::BandCardPath = QStringLiteral("account/BandCard");
const QString AccountApi::ForgetTradePwdPath = QStringLiteral("account/ForgetTradePwd");
const QString AccountApi::InviteCodePath = QStringLiteral("account/GetInviteCode");
const QString AccountApi::ConfirmInviteCodePath = QStringLiteral("account/ConfirmInviteCode");
const QString AccountApi::UploadImagePath = QStringLiteral("account/UploadImage");
const QString AccountApi::ChangeSexPath = QStringLiteral("account/ChangeSex");
const QString AccountApi::ChangeSignPath = QStringLiteral("account/changeSign");
const QString AccountApi::ChangeNickPath = QStringLiteral("account/changeNick");
const QString AccountApi::ChangePwdPath = QStringLiteral("account/changePwd");
const QString AccountApi::ChangeTradePwdPath = QStringLiteral("account/changeTradePwd");
const QString AccountApi::FeedbackPath = QStringLiteral("account/feedback");
const QString AccountApi::LoginPath = QStringLiteral("account/login");
const QString AccountApi::LoginWxPath = QStringLiteral("account/loginWx");
const QString AccountApi::CodeForRegisterPath = QStringLiteral("account/GetCodeForRegister");
const QString AccountApi::CodeForForgetPath = QStringLiteral("account/GetCodeForForget");
const QString AccountApi::RegisterPath = QStringLiteral("account/register");
const QString AccountApi::ForgetPwdPath = QStringLiteral("account/forgetPwd");
const QString AccountApi::WxRegisterStep2Path = QStringLiteral("account/WxRegisterStep2");
const QString AccountApi::WxRegisterStep3Path = QStringLiteral("account/WxRegisterStep3");
const QString AccountApi::BankListPath = QStringLiteral("Bank/GetAllBankList");
const QString AccountApi::NormalQuestionPath = QStringLiteral("account/normalquestion");

namespace {

// Shared by both steps of adding a card, so a field added here goes out with each of them. The
// wire names differ from the struct's: bankId travels as paymentType and cardNo as paymentNo.
QVariantMap cardFields(const AccountApi::Card &card) {
    return {{QStringLiteral("username"), card.name},
            {QStringLiteral("paymentType"), card.bankId},
            {QStringLiteral("paymentNo"), card.cardNo},
            {QStringLiteral("id_number"), card.idNumber},
            {QStringLiteral("user_mobile"), card.phone}};
}

// Works on its own copy of the fields. With no token the key is left out altogether instead of
// being sent empty.
QVariantMap withDeviceToken(QVariantMap fields, const QString &deviceToken) {
    if (!deviceToken.isEmpty())
        fields.insert(QStringLiteral("device_token"), deviceToken);
    return fields;
}

// A password change names the account's phone number.
QVariantMap passwordChange(const QString &password, const QString &newPassword) {
    // The phone number is read from the session when the request is built, not when it is sent.
    return {{QStringLiteral("user_mobile"), User::shareInstance()->phone},
            {QStringLiteral("pwd"), password},
            {QStringLiteral("new_pwd"), newPassword}};
}

} // namespace

NetRequest AccountApi::userInfo() {
    return {UserInfoPath, signedIn()};
}

NetRequest AccountApi::inviteCode() {
    return {InviteCodePath, signedIn()};
}

NetRequest AccountApi::confirmInviteCode(const QString &code) {
    // The Profile notice marks a change to the user's own data; the picture, sex, signature,
    // nickname and bank card requests carry it too.
    return change(ConfirmInviteCodePath, signedIn({{QStringLiteral("code"), code}}), ChangeNotice::Profile);
}

NetRequest AccountApi::uploadImage() {
    return change(UploadImagePath, signedIn(), ChangeNotice::Profile);
}

QString AccountApi::wire(Sex sex) {
    // Any value other than Male is sent as "2", so a value added to the enum would need a case of
    // its own here.
    return sex == Sex::Male ? QStringLiteral("1") : QStringLiteral("2");
}

NetRequest AccountApi::changeSex(Sex sex) {
    return change(ChangeSexPath, signedIn({{QStringLiteral("sex"), wire(sex)}}), ChangeNotice::Profile);
}

NetRequest AccountApi::changeSign(const QString &sign) {
    return change(ChangeSignPath, signedIn({{QStringLiteral("sign"), sign}}), ChangeNotice::Profile);
}

NetRequest AccountApi::changeNick(const QString &nickname) {
    return change(ChangeNickPath, signedIn({{QStringLiteral("nickname"), nickname}}), ChangeNotice::Profile);
}

// Both password changes send identical fields, and the path alone tells the login password from
// the trade password. Neither passes a notice, unlike the profile changes above.
NetRequest AccountApi::changePwd(const QString &password, const QString &newPassword) {
    return change(ChangePwdPath, signedIn(passwordChange(password, newPassword)));
}

NetRequest AccountApi::changeTradePwd(const QString &password, const QString &newPassword) {
    return change(ChangeTradePwdPath, signedIn(passwordChange(password, newPassword)));
}

// The contact is optional: left empty, the session's phone number goes out in its place under the
// same key. A contact of just spaces is not empty and is sent as it stands.
NetRequest AccountApi::feedback(const QString &message, const QString &contact) {
    return change(FeedbackPath, signedIn({{QStringLiteral("message"), message},
                                          {QStringLiteral("user_mobile"),
                                           contact.isEmpty() ? User::shareInstance()->phone : contact}}));
}

// Signing in replaces the whole session, hence the notice for everything instead of the profile.
// There is no session to name yet, so the fields are not passed through signedIn().
NetRequest AccountApi::login(const QString &mobile, const QString &password, const QString &deviceToken) {
    return change(
        LoginPath,
        withDeviceToken({{QStringLiteral("pwd"), password}, {QStringLiteral("user_mobile"), mobile}}, deviceToken),
        ChangeNotice::Everything);
}

NetRequest AccountApi::loginWx(const QString &accessToken, const QString &openId, const QString &deviceToken) {
    return change(LoginWxPath,
                  withDeviceToken({{QStringLiteral("access_token"), accessToken}, {QStringLiteral("open_id"), openId}},
                                  deviceToken),
                  ChangeNotice::Everything);
}

// The registration and forgotten password codes are separate paths with the same single field, so
// a code has to be requested through the function that matches its later use.
NetRequest AccountApi::codeForRegister(const QString &mobile) {
    return change(CodeForRegisterPath, {{QStringLiteral("user_mobile"), mobile}});
}

NetRequest AccountApi::codeForForget(const QString &mobile) {
    return change(CodeForForgetPath, {{QStringLiteral("user_mobile"), mobile}});
}

// The three arguments are all strings, so swapping the code and the password compiles without a
// warning; the order here is number, code, password.
NetRequest AccountApi::registerUser(const QString &mobile, const QString &code, const QString &password) {
    return change(
        RegisterPath,
        {{QStringLiteral("user_mobile"), mobile}, {QStringLiteral("code"), code}, {QStringLiteral("pwd"), password}},
        ChangeNotice::Everything);
}

// Used without a session, so the caller passes the phone number, whereas changePwd() takes it from
// the signed-in user. The password goes out as new_pwd here but as pwd on registration.
NetRequest AccountApi::forgetPwd(const QString &mobile, const QString &code, const QString &newPassword) {
    return change(ForgetPwdPath, {{QStringLiteral("user_mobile"), mobile},
                                  {QStringLiteral("code"), code},
                                  {QStringLiteral("new_pwd"), newPassword}});
}

// Unlike plain registration, both of these steps pass through signedIn(). This one carries no
// notice; the one for everything comes with step 3.
NetRequest AccountApi::wxRegisterStep2(const QString &nickname) {
    return change(WxRegisterStep2Path, signedIn({{QStringLiteral("nickname"), nickname}}));
}

NetRequest AccountApi::wxRegisterStep3(const QString &mobile, const QString &code, const QString &password,
                                       const QString &nickname) {
    // The nickname is sent again with this step, so the caller has to keep it from step 2.
    return change(WxRegisterStep3Path,
                  signedIn({{QStringLiteral("user_mobile"), mobile},
                            {QStringLiteral("code"), code},
                            {QStringLiteral("pwd"), password},
                            {QStringLiteral("nickname"), nickname}}),
                  ChangeNotice::Everything);
}

// The bank list and the common questions take no fields and name no user, so one cached reply can
// serve everyone.
NetRequest AccountApi::bankList() {
    return cached(BankListPath, {});
}

NetRequest AccountApi::normalQuestion() {
    return cached(NormalQuestionPath, {});
}

NetRequest AccountApi::prepareBandCard(const Card &card) {
    return change(PrepareBandCardPath, signedIn(cardFields(card)));
}

NetRequest AccountApi::bandCard(const Card &card, const QString &verifyCode, const QString &tradePassword) {
    // Starts from the same fields as prepareBandCard() and adds the verification code and the
    // trade password. Only this second step carries the Profile notice, so preparing a card
    // announces nothing.
    QVariantMap fields = cardFields(card);
    fields.insert(QStringLiteral("verifyCode"), verifyCode);
    fields.insert(QStringLiteral("trade_password"), tradePassword);
    return change(BandCardPath, signedIn(fields), ChangeNotice::Profile);
}

// The phone number and account name come from the session; the caller supplies the card and
// identity numbers. The keys are not those of cardFields(): here the card is card_no and the name
// user_name, there paymentNo and username, so the helper cannot be reused.
NetRequest AccountApi::forgetTradePwd(const QString &cardNo, const QString &idNumber, const QString &newPassword) {
    const User *user = User::shareInstance();
    return change(ForgetTradePwdPath, signedIn({{QStringLiteral("user_mobile"), user->phone},
                                                {QStringLiteral("user_name"), user->um_account_name},
                                                {QStringLiteral("card_no"), cardNo},
                                                {QStringLiteral("id_number"), idNumber},
                                                {QStringLiteral("new_pwd"), newPassword}}));
}
