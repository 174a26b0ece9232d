#include "devserver/routes/AccountRoutes.h"

#include "devserver/http/DevHttp.h"
#include "devserver/money/DevNumber.h"
#include "devserver/routes/AccountWire.h"
#include "devserver/routes/RouteTable.h"
#include "devserver/routes/SignedIn.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevWeChat.h"
#include "devserver/world/JsonField.h"
#include "devserver/world/PasswordRule.h"

#include <QJsonObject>
#include <QRegularExpression>

#include <functional>
#include <optional>

using JsonField::field;

namespace {

using Request = DevHttp::Request;
using Reply = DevHttp::Reply;

const QString Phone = QStringLiteral("user_mobile");

QString param(const Request &request, const char *key) {
    return request.params.value(QLatin1String(key));
}

bool isMobile(const QString &phone) {
    static const QRegularExpression pattern(QRegularExpression::anchoredPattern(u"1[34578][0-9]{9}"));
    return pattern.match(phone).hasMatch();
}

Reply notMobile() {
    return Reply::failure(QStringLiteral("101"), QStringLiteral("手机号格式不正确"));
}

// The refusal of the request's SMS code for `phone`, as `tried` fared (the wait's words say `what` was wrong); nothing
// when it is the code sent, which is then used up.
std::optional<Reply> codeRefusal(const DevAccounts::Tried &tried, const QString &what) {
    return SignedIn::proofRefusal(tried, QStringLiteral("102"), QStringLiteral("验证码错误"), what);
}

std::function<bool()> codeTaken(DevAccounts &accounts, const QString &phone, const Request &request) {
    return [&accounts, phone, code = param(request, "code")] { return accounts.takeCode(phone, code); };
}

// Why the request's number cannot be registered with its password and SMS code; nothing when it can (the code is
// then used up). The code's wrong tries count by the number, which no account holds yet: only a mobile number is
// one, so what is counted stays as small as a number.
std::optional<Reply> registrationRefusal(DevAccounts &accounts, const Request &request) {
    const QString phone = param(request, "user_mobile");
    if (!isMobile(phone))
        return notMobile();
    if (accounts.byPhone(phone))
        return Reply::failure(QStringLiteral("103"), QStringLiteral("该手机号已注册"));
    if (!PasswordRule::isSignInPassword(param(request, "pwd")))
        return Reply::failure(QStringLiteral("105"), QStringLiteral("密码格式不正确"));
    return codeRefusal(accounts.tryNumberProof(phone, request.peer, codeTaken(accounts, phone, request)),
                       QStringLiteral("验证码"));
}

// The user as the sign-in calls send it, with the credential of their signed-in requests.
QJsonObject loginResult(DevAccounts &accounts, DevAccounts::Account &account) {
    const QJsonObject &user = account.user;
    return QJsonObject{{QStringLiteral("user_id"), field(user, "userId")},
                       {QStringLiteral("userAuthStr"), accounts.signIn(account)},
                       {QStringLiteral("nickname"), field(user, "nick")},
                       {QStringLiteral("headimgurl"), field(user, "headimg")},
                       {QStringLiteral("sex"), field(user, "sex")},
                       {QStringLiteral("risk_level"), field(user, "risk_level")},
                       {QStringLiteral("id_number"), AccountWire::printedIdentity(field(user, "id_card"))},
                       {Phone, field(user, "phone")}};
}

// Each answer counts its option's position; the sum places the user in one of three levels.
QJsonObject riskResultForLevel(int level) {
    if (level <= 1)
        return {{QStringLiteral("riskLevel"), QStringLiteral("1")},
                {QStringLiteral("riskDesc"),
                 QStringLiteral("您的风险承受能力较低,适合货币基金、短期理财债券基金等低风险产品,"
                                "追求本金安全与稳定的收益。")}};
    if (level == 2)
        return {
            {QStringLiteral("riskLevel"), QStringLiteral("2")},
            {QStringLiteral("riskDesc"), QStringLiteral("您能承受一定的波动,适合债券基金、偏债混合基金等中低风险产品,"
                                                        "在控制回撤的同时追求稳健增值。")}};
    return {{QStringLiteral("riskLevel"), QStringLiteral("3")},
            {QStringLiteral("riskDesc"), QStringLiteral("您能承受较大的波动,适合股票基金、偏股混合基金等较高风险产品,"
                                                        "以长期投资获取更高的收益。")}};
}

QJsonObject riskResult(int total) {
    return riskResultForLevel(total <= 20 ? 1 : total <= 32 ? 2 : 3);
}

constexpr int QuestionCount = 11;
constexpr int OptionCount = 4;

Reply codeForRegister(DevAccounts &accounts, const Request &request) {
    const QString phone = param(request, "user_mobile");
    if (!isMobile(phone))
        return notMobile();
    // WeChat sign-up binds a number that no other account may hold.
    if (accounts.byPhone(phone))
        return Reply::failure(QStringLiteral("103"), QStringLiteral("该手机号已注册"));
    accounts.noteCodeSent(phone);
    return Reply::success(QJsonValue(), QStringLiteral("验证码已发送"));
}

Reply codeForForget(DevAccounts &accounts, const Request &request) {
    const QString phone = param(request, "user_mobile");
    if (!accounts.byPhone(phone))
        return Reply::failure(QStringLiteral("104"), QStringLiteral("该手机号未注册"));
    accounts.noteCodeSent(phone);
    return Reply::success(QJsonValue(), QStringLiteral("验证码已发送"));
}

Reply signUp(DevAccounts &accounts, const Request &request) {
    if (const std::optional<Reply> refusal = registrationRefusal(accounts, request))
        return *refusal;
    const DevAccounts::Account *account = accounts.create(param(request, "user_mobile"), param(request, "pwd"));
    // The server answers a change the world did not take as such, whatever the route says.
    if (!account)
        return Reply::httpError(500);
    return Reply::success(QJsonObject{{QStringLiteral("user_id"), account->user.value(QStringLiteral("userId"))}});
}

Reply signIn(DevAccounts &accounts, const Request &request) {
    const QString code = QStringLiteral("106");
    const QString wrong = QStringLiteral("手机号或密码错误");
    DevAccounts::Account *account = accounts.byPhone(param(request, "user_mobile"));
    if (!account)
        return Reply::failure(code, wrong);
    if (const std::optional<Reply> refusal = SignedIn::passwordRefusal(accounts, *account, DevAccounts::Secret::SignIn,
                                                                       request, QStringLiteral("pwd"), code, wrong))
        return *refusal;
    return Reply::success(loginResult(accounts, *account));
}

Reply forgetPassword(DevAccounts &accounts, const Request &request) {
    const QString phone = param(request, "user_mobile");
    DevAccounts::Account *account = accounts.byPhone(phone);
    if (!account)
        return Reply::failure(QStringLiteral("104"), QStringLiteral("该手机号未注册"));
    if (!PasswordRule::isSignInPassword(param(request, "new_pwd")))
        return Reply::failure(QStringLiteral("105"), QStringLiteral("密码格式不正确"));
    // The code opens the way to the sign-in password, so its wrong tries count with the password's: the reset is no
    // second door to guess at while the password's waits hold the first.
    if (const std::optional<Reply> refusal = codeRefusal(
            accounts.tryProof(*account, DevAccounts::Secret::SignIn, request.peer, codeTaken(accounts, phone, request)),
            QStringLiteral("验证")))
        return *refusal;
    // Whoever held the account's credential is signed out with the old password.
    DevAccounts::setPassword(*account, param(request, "new_pwd"));
    return Reply::success(QJsonValue());
}

// Only with a token the WeChat authorisation issued for the openId; the reply names that openId, the caller's own.
Reply weChatSignIn(DevAccounts &accounts, const Request &request) {
    const QString openId = param(request, "open_id");
    if (!DevWeChat::issued(param(request, "access_token"), openId))
        return Reply::failure(QStringLiteral("107"), QStringLiteral("微信授权失败"));
    DevAccounts::Account *account = accounts.byOpenId(openId);
    if (!account) {
        // A WeChat user seen for the first time gets an account without a number until sign-up binds one.
        account =
            accounts.create(QString(), QString(),
                            {{QStringLiteral("openId"), openId}, {QStringLiteral("nick"), QStringLiteral("微信用户")}});
        if (!account)
            return Reply::httpError(500);
    }
    QJsonObject result = loginResult(accounts, *account);
    result.insert(QStringLiteral("openId"), openId);
    return Reply::success(result);
}

// A nickname longer than a nickname may be is refused before the route reads it (FieldLimits).
Reply weChatNickname(DevAccounts &accounts, DevAccounts::Account &account, const Request &request) {
    const QString nick = param(request, "nickname");
    if (nick.isEmpty())
        return Reply::failure(QStringLiteral("108"), QStringLiteral("昵称不可用"));
    account.user.insert(QStringLiteral("nick"), nick);
    accounts.publish(account);
    return Reply::success(QJsonValue());
}

// Binds a number and a password to an account that a WeChat sign-in made and nothing has bound one to yet; any other
// account's number and password change only by their own paths, which ask for what proves the owner. The
// credential the WeChat sign-in handed out is retired with the rest: the reply carries the one to go on with.
Reply weChatPhone(DevAccounts &accounts, DevAccounts::Account &account, const Request &request) {
    if (field(account.user, "openId").isEmpty() || !field(account.user, "phone").isEmpty())
        return Reply::failure(QStringLiteral("-1"), QStringLiteral("该账户已绑定手机号"));
    if (const std::optional<Reply> refusal = registrationRefusal(accounts, request))
        return *refusal;
    account.user.insert(QStringLiteral("phone"), param(request, "user_mobile"));
    account.user.insert(QStringLiteral("nick"), param(request, "nickname"));
    DevAccounts::setPassword(account, param(request, "pwd"));
    accounts.publish(account);
    return Reply::success(QJsonObject{{QStringLiteral("userAuthStr"), account.credential.text()}});
}

Reply riskAnswers(DevAccounts &, DevAccounts::Account &account, const Request &request) {
    const QStringList answers = param(request, "answerText").split(QLatin1Char(','));
    int total = 0;
    for (const QString &answer : answers) {
        const int option = DevNumber::wholeOr(answer, 0);
        if (option < 1 || option > OptionCount)
            return Reply::failure(QStringLiteral("109"), QStringLiteral("请完成全部题目"));
        total += option;
    }
    if (answers.size() != QuestionCount)
        return Reply::failure(QStringLiteral("109"), QStringLiteral("请完成全部题目"));
    const QJsonObject result = riskResult(total);
    account.user.insert(QStringLiteral("risk_level"), result.value(QStringLiteral("riskLevel")));
    account.user.insert(QStringLiteral("score"), param(request, "answerText"));
    return Reply::success(result);
}

// The level of the last questionnaire, with its description.
Reply riskLevel(DevAccounts &, DevAccounts::Account &account, const Request &) {
    const int level = account.user.value(QStringLiteral("risk_level")).toString().toInt();
    if (level < 1)
        return Reply::failure(QStringLiteral("-1"), QStringLiteral("您还未进行风险测评"));
    return Reply::success(riskResultForLevel(level));
}

using Kind = DevHttp::Kind;

// Each sends a code, signs up or in, or sets a password.
const RouteTable::Open<DevAccounts> OpenPaths[] = {
    {"account/GetCodeForRegister", codeForRegister, Kind::Change},
    {"account/GetCodeForForget", codeForForget, Kind::Change},
    {"account/register", signUp, Kind::Change},
    {"account/login", signIn, Kind::Change},
    {"account/forgetPwd", forgetPassword, Kind::Change},
    {"account/loginWx", weChatSignIn, Kind::Change},
};

const RouteTable::Private<DevAccounts> PrivatePaths[] = {
    {"account/WxRegisterStep2", weChatNickname, Kind::Change},
    {"account/WxRegisterStep3", weChatPhone, Kind::Change},
    {"userassets/fraction", riskAnswers, Kind::Change},
    {"userassets/getRiskLevel", riskLevel, Kind::Read},
};

} // namespace

void installAccountRoutes(DevHttp &server, const std::shared_ptr<DevAccounts> &accounts) {
    RouteTable::install(server, accounts, OpenPaths);
    RouteTable::install(server, accounts, accounts, PrivatePaths);
}
