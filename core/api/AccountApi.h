#pragma once

#include "core/api/ApiArea.h"

// The account: sign-in and registration, the profile, the bank card and the trade password.
class AccountApi : public ApiArea {
public:
    static const QString UserInfoPath;
    static const QString PrepareBandCardPath;
    static const QString BandCardPath;
    static const QString ForgetTradePwdPath;
    static const QString InviteCodePath;
    static const QString ConfirmInviteCodePath;
    static const QString UploadImagePath;
    static const QString ChangeSexPath;
    static const QString ChangeSignPath;
    static const QString ChangeNickPath;
    static const QString ChangePwdPath;
    static const QString ChangeTradePwdPath;
    static const QString FeedbackPath;
    static const QString LoginPath;
    static const QString LoginWxPath;
    static const QString CodeForRegisterPath;
    static const QString CodeForForgetPath;
    static const QString RegisterPath;
    static const QString ForgetPwdPath;
    static const QString WxRegisterStep2Path;
    static const QString WxRegisterStep3Path;
    static const QString BankListPath;
    static const QString NormalQuestionPath;

    // The card a user binds and the identity it belongs to.
    struct Card {
        QString name;
        QString bankId;
        QString cardNo;
        QString idNumber;
        QString phone;
    };

    // The signed-in user's profile, with the payment details.
    static NetRequest userInfo();
    // The seed user's own invitation code, and confirming someone else's.
    static NetRequest inviteCode();
    static NetRequest confirmInviteCode(const QString &code);
    // The new head picture travels as the task's file.
    static NetRequest uploadImage();
    enum class Sex { Male, Female };
    // "1" male, "2" female.
    static QString wire(Sex sex);
    static NetRequest changeSex(Sex sex);
    static NetRequest changeSign(const QString &sign);
    static NetRequest changeNick(const QString &nickname);
    static NetRequest changePwd(const QString &password, const QString &newPassword);
    static NetRequest changeTradePwd(const QString &password, const QString &newPassword);
    // `contact` is the phone number or address the user gave, else the account's phone number.
    static NetRequest feedback(const QString &message, const QString &contact);
    // A device token, when the device has one, lets the server push to it.
    static NetRequest login(const QString &mobile, const QString &password, const QString &deviceToken);
    static NetRequest loginWx(const QString &accessToken, const QString &openId, const QString &deviceToken);
    static NetRequest codeForRegister(const QString &mobile);
    static NetRequest codeForForget(const QString &mobile);
    static NetRequest registerUser(const QString &mobile, const QString &code, const QString &password);
    static NetRequest forgetPwd(const QString &mobile, const QString &code, const QString &newPassword);
    // The WeChat sign-up: the nickname checked, then the phone number bound.
    static NetRequest wxRegisterStep2(const QString &nickname);
    static NetRequest wxRegisterStep3(const QString &mobile, const QString &code, const QString &password,
                                      const QString &nickname);
    static NetRequest bankList();
    static NetRequest normalQuestion();
    // Sends the code that confirms binding the card.
    static NetRequest prepareBandCard(const Card &card);
    static NetRequest bandCard(const Card &card, const QString &verifyCode, const QString &tradePassword);
    // Sets a new trade password for the signed-in user, proved by the bound card and the identity number.
    static NetRequest forgetTradePwd(const QString &cardNo, const QString &idNumber, const QString &newPassword);
};
