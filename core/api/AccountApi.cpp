#include "core/api/AccountApi.h"

#include "core/session/User.h"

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

QVariantMap cardFields(const AccountApi::Card &card) {
    return {{QStringLiteral("username"), card.name},
            {QStringLiteral("paymentType"), card.bankId},
            {QStringLiteral("paymentNo"), card.cardNo},
            {QStringLiteral("id_number"), card.idNumber},
            {QStringLiteral("user_mobile"), card.phone}};
}

QVariantMap withDeviceToken(QVariantMap fields, const QString &deviceToken) {
    if (!deviceToken.isEmpty())
        fields.insert(QStringLiteral("device_token"), deviceToken);
    return fields;
}

// A password change names the account's phone number.
QVariantMap passwordChange(const QString &password, const QString &newPassword) {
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
    return {ConfirmInviteCodePath, signedIn({{QStringLiteral("code"), code}}), QStringLiteral("POST")};
}

NetRequest AccountApi::uploadImage() {
    return {UploadImagePath, signedIn(), QStringLiteral("POST")};
}

NetRequest AccountApi::changeSex(const QString &sex) {
    return {ChangeSexPath, signedIn({{QStringLiteral("sex"), sex}}), QStringLiteral("POST")};
}

NetRequest AccountApi::changeSign(const QString &sign) {
    return {ChangeSignPath, signedIn({{QStringLiteral("sign"), sign}}), QStringLiteral("POST")};
}

NetRequest AccountApi::changeNick(const QString &nickname) {
    return {ChangeNickPath, signedIn({{QStringLiteral("nickname"), nickname}}), QStringLiteral("POST")};
}

NetRequest AccountApi::changePwd(const QString &password, const QString &newPassword) {
    return {ChangePwdPath, signedIn(passwordChange(password, newPassword)), QStringLiteral("POST")};
}

NetRequest AccountApi::changeTradePwd(const QString &password, const QString &newPassword) {
    return {ChangeTradePwdPath, signedIn(passwordChange(password, newPassword)), QStringLiteral("POST")};
}

NetRequest AccountApi::feedback(const QString &message, const QString &contact) {
    return {FeedbackPath,
            signedIn({{QStringLiteral("message"), message},
                      {QStringLiteral("user_mobile"), contact.isEmpty() ? User::shareInstance()->phone : contact}}),
            QStringLiteral("POST")};
}

NetRequest AccountApi::login(const QString &mobile, const QString &password, const QString &deviceToken) {
    return {LoginPath,
            withDeviceToken({{QStringLiteral("pwd"), password}, {QStringLiteral("user_mobile"), mobile}}, deviceToken),
            QStringLiteral("POST")};
}

NetRequest AccountApi::loginWx(const QString &accessToken, const QString &openId, const QString &deviceToken) {
    return {LoginWxPath,
            withDeviceToken({{QStringLiteral("access_token"), accessToken}, {QStringLiteral("open_id"), openId}},
                            deviceToken),
            QStringLiteral("POST")};
}

NetRequest AccountApi::codeForRegister(const QString &mobile) {
    return {CodeForRegisterPath, {{QStringLiteral("user_mobile"), mobile}}, QStringLiteral("POST")};
}

NetRequest AccountApi::codeForForget(const QString &mobile) {
    return {CodeForForgetPath, {{QStringLiteral("user_mobile"), mobile}}, QStringLiteral("POST")};
}

NetRequest AccountApi::registerUser(const QString &mobile, const QString &code, const QString &password) {
    return {
        RegisterPath,
        {{QStringLiteral("user_mobile"), mobile}, {QStringLiteral("code"), code}, {QStringLiteral("pwd"), password}},
        QStringLiteral("POST")};
}

NetRequest AccountApi::forgetPwd(const QString &mobile, const QString &code, const QString &newPassword) {
    return {ForgetPwdPath,
            {{QStringLiteral("user_mobile"), mobile},
             {QStringLiteral("code"), code},
             {QStringLiteral("new_pwd"), newPassword}},
            QStringLiteral("POST")};
}

NetRequest AccountApi::wxRegisterStep2(const QString &nickname) {
    return {WxRegisterStep2Path, signedIn({{QStringLiteral("nickname"), nickname}}), QStringLiteral("POST")};
}

NetRequest AccountApi::wxRegisterStep3(const QString &mobile, const QString &code, const QString &password,
                                       const QString &nickname) {
    return {WxRegisterStep3Path,
            signedIn({{QStringLiteral("user_mobile"), mobile},
                      {QStringLiteral("code"), code},
                      {QStringLiteral("pwd"), password},
                      {QStringLiteral("nickname"), nickname}}),
            QStringLiteral("POST")};
}

NetRequest AccountApi::bankList() {
    return {BankListPath, {}};
}

NetRequest AccountApi::normalQuestion() {
    return {NormalQuestionPath, {}};
}

NetRequest AccountApi::prepareBandCard(const Card &card) {
    return {PrepareBandCardPath, signedIn(cardFields(card)), QStringLiteral("POST")};
}

NetRequest AccountApi::bandCard(const Card &card, const QString &verifyCode, const QString &tradePassword) {
    QVariantMap fields = cardFields(card);
    fields.insert(QStringLiteral("verifyCode"), verifyCode);
    fields.insert(QStringLiteral("trade_password"), tradePassword);
    return {BandCardPath, signedIn(fields), QStringLiteral("POST")};
}

NetRequest AccountApi::forgetTradePwd(const QString &cardNo, const QString &idNumber, const QString &newPassword) {
    const User *user = User::shareInstance();
    return {ForgetTradePwdPath,
            signedIn({{QStringLiteral("user_mobile"), user->phone},
                      {QStringLiteral("user_name"), user->um_account_name},
                      {QStringLiteral("card_no"), cardNo},
                      {QStringLiteral("id_number"), idNumber},
                      {QStringLiteral("new_pwd"), newPassword}}),
            QStringLiteral("POST")};
}
