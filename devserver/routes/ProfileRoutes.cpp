#include "devserver/routes/ProfileRoutes.h"

#include "devserver/http/DevHttp.h"
#include "devserver/ledger/TradeBooks.h"
#include "devserver/money/DevMoney.h"
#include "devserver/routes/SignedIn.h"
#include "devserver/world/DevAccounts.h"
#include "devserver/world/DevPeople.h"
#include "devserver/world/JsonField.h"
#include "devserver/world/PasswordRule.h"

#include <QJsonArray>
#include <QJsonObject>

using JsonField::field;

namespace {

using Request = DevHttp::Request;
using Reply = DevHttp::Reply;

// The counts are the ones the user's own page shows.
// The money figures are the ones the real and the simulated account's own pages report, so the tab agrees with them.
QJsonObject profileOf(DevTrade::TradeBooks &books, const SimulatedSummary &simulated, DevAccounts::Account &account) {
    const QJsonObject &user = account.user;
    const bool invested = !field(user, "id_card").isEmpty();
    const QJsonObject counts = DevPeople::counts(books.world(), field(user, "userId"));
    const DevTrade::AccountState real = invested ? books.book(account).state : DevTrade::AccountState();
    const QJsonObject rates = simulated(account);
    return {{QStringLiteral("nickname"), field(user, "nick")},
            {QStringLiteral("headimgurl"), field(user, "headimg")},
            {QStringLiteral("id_number"), field(user, "id_card")},
            {QStringLiteral("user_mobile"), field(user, "phone")},
            {QStringLiteral("card_no"), field(user, "bank_card")},
            {QStringLiteral("user_name"), field(user, "name")},
            {QStringLiteral("bank_name"), field(user, "bank_name")},
            {QStringLiteral("followCnt"), counts.value(QLatin1String("followCnt"))},
            {QStringLiteral("fansCnt"), counts.value(QLatin1String("fansCnt"))},
            {QStringLiteral("publicCnt"), counts.value(QLatin1String("publicCnt"))},
            {QStringLiteral("assets"), invested ? DevMoney::decimal(real.total()) : QStringLiteral("0")},
            {QStringLiteral("person_sign"), field(user, "person_sign")},
            {QStringLiteral("risk_level"), field(user, "risk_level")},
            {QStringLiteral("sex"), field(user, "sex")},
            {QStringLiteral("invite_url"),
             QString(QStringLiteral("https://orbelune.example/invite/") + field(user, "userId"))},
            {QStringLiteral("TrueAssets"),
             invested ? QJsonObject{{QStringLiteral("haveData"), QStringLiteral("1")},
                                    {QStringLiteral("TotalProfit"), DevMoney::decimal(real.countProfit())},
                                    {QStringLiteral("LastProfit"), DevMoney::decimal(real.lastProfit())}}
                      : QJsonObject{{QStringLiteral("haveData"), QStringLiteral("0")},
                                    {QStringLiteral("msg"), QStringLiteral("开户后即可查看收益")}}},
            {QStringLiteral("virtualAssets"),
             QJsonObject{{QStringLiteral("haveData"), QStringLiteral("1")},
                         {QStringLiteral("TotalProfitRate"), rates.value(QLatin1String("count_profit"))},
                         {QStringLiteral("MonthProfitRate"), rates.value(QLatin1String("month_profit"))}}}};
}

} // namespace

void installProfileRoutes(DevHttp &server, const std::shared_ptr<DevAccounts> &accounts,
                          const std::shared_ptr<DevTrade::TradeBooks> &books, const SimulatedSummary &simulated) {
    server.route(QStringLiteral("account/userInfo"), [accounts, books, simulated](const Request &request) {
        DevAccounts::Account *account = SignedIn::account(*accounts, request);
        return account ? Reply::success(profileOf(*books, simulated, *account)) : SignedIn::refusal();
    });
    // Edits of one field of the signed-in account: `key` of the request stored under `field` of the user.
    const auto edit = [&server, accounts](const QString &path, const QString &key, const QString &field) {
        server.route(path, [accounts, key, field](const Request &request) {
            DevAccounts::Account *account = SignedIn::account(*accounts, request);
            if (!account)
                return SignedIn::refusal();
            account->user.insert(field, request.params.value(key));
            accounts->publish(*account);
            return Reply::success(QJsonValue());
        });
    };
    edit(QStringLiteral("account/changeNick"), QStringLiteral("nickname"), QStringLiteral("nick"));
    edit(QStringLiteral("account/ChangeSex"), QStringLiteral("sex"), QStringLiteral("sex"));
    edit(QStringLiteral("account/changeSign"), QStringLiteral("sign"), QStringLiteral("person_sign"));
    server.route(QStringLiteral("account/changePwd"), [accounts](const Request &request) {
        DevAccounts::Account *account = SignedIn::account(*accounts, request);
        if (!account)
            return SignedIn::refusal();
        if (request.method != QLatin1String("POST") || request.params.value(QStringLiteral("pwd")) != account->password)
            return Reply::failure(QStringLiteral("-1"), QStringLiteral("原密码错误"));
        const QString password = request.params.value(QStringLiteral("new_pwd"));
        if (!PasswordRule::isSignInPassword(password))
            return Reply::failure(QStringLiteral("105"), QStringLiteral("密码格式不正确"));
        // The credential of the old password goes with it; the one who changed it carries on with the new one.
        DevAccounts::setPassword(*account, password);
        return Reply::success(QJsonObject{{QStringLiteral("userAuthStr"), account->credential.text()}});
    });
    server.route(QStringLiteral("account/changeTradePwd"), [accounts](const Request &request) {
        DevAccounts::Account *account = SignedIn::account(*accounts, request);
        if (!account)
            return SignedIn::refusal();
        if (request.method != QLatin1String("POST") ||
            !DevAccounts::tradePasswordMatches(*account, request.params.value(QStringLiteral("pwd"))))
            return Reply::failure(QStringLiteral("-1"), QStringLiteral("原支付密码错误"));
        const QString password = request.params.value(QStringLiteral("new_pwd"));
        if (!PasswordRule::isTradePassword(password))
            return Reply::failure(QStringLiteral("201"), QStringLiteral("交易密码应为6位数字"));
        account->tradePassword = password;
        return Reply::success(QJsonValue());
    });
    // One picture file under "file"; the stored avatar becomes an address of the uploaded name.
    server.route(QStringLiteral("account/UploadImage"), [accounts](const Request &request) {
        DevAccounts::Account *account = SignedIn::account(*accounts, request);
        if (!account)
            return SignedIn::refusal();
        if (request.files.size() != 1 || request.files.first().field != QLatin1String("file"))
            return Reply::failure(QStringLiteral("-1"), QStringLiteral("请上传一张图片"));
        const QString address = QStringLiteral("https://img.orbelune.example/avatar/") +
                                account->user.value(QStringLiteral("userId")).toString() + QStringLiteral(".jpg");
        account->user.insert(QStringLiteral("headimg"), address);
        return Reply::success(address);
    });
    // Invitation codes: any "SEED" code makes the user a seed user, who then has a code of their own.
    server.route(QStringLiteral("account/ConfirmInviteCode"), [accounts](const Request &request) {
        DevAccounts::Account *account = SignedIn::account(*accounts, request);
        if (!account)
            return SignedIn::refusal();
        if (!request.params.value(QStringLiteral("code")).startsWith(QLatin1String("SEED")))
            return Reply::failure(QStringLiteral("-1"), QStringLiteral("邀请码无效"));
        account->user.insert(QStringLiteral("seed"), QStringLiteral("1"));
        return Reply::success(QJsonValue());
    });
    server.route(QStringLiteral("account/GetInviteCode"), [accounts](const Request &request) {
        DevAccounts::Account *account = SignedIn::account(*accounts, request);
        if (!account)
            return SignedIn::refusal();
        if (account->user.value(QStringLiteral("seed")).toString() != QLatin1String("1"))
            return Reply::failure(QStringLiteral("-1"), QStringLiteral("您还不是种子用户"));
        const QString code = QStringLiteral("OB") + account->user.value(QStringLiteral("userId")).toString();
        return Reply::success(QJsonObject{{QStringLiteral("code"), code}});
    });
    // Feedback from anyone; a user id that is sent must come with its own auth string.
    server.route(QStringLiteral("account/feedback"), [accounts](const Request &request) {
        if (!request.params.value(QStringLiteral("userId")).isEmpty() && !SignedIn::account(*accounts, request))
            return SignedIn::refusal();
        const QString message = request.params.value(QStringLiteral("message"));
        if (message.trimmed().isEmpty() || message.size() > 400)
            return Reply::failure(QStringLiteral("-1"), QStringLiteral("反馈内容应为1-400个字"));
        return Reply::success(QJsonValue());
    });
    server.route(QStringLiteral("account/normalquestion"), [](const Request &) {
        return Reply::success(QJsonArray{
            QJsonObject{{QStringLiteral("ask"), QStringLiteral("如何开通基金账户？")},
                        {QStringLiteral("answer"), QStringLiteral("完成实名认证并绑定银行卡后，即可开通基金账户。")}},
            QJsonObject{
                {QStringLiteral("ask"), QStringLiteral("买入基金后多久确认份额？")},
                {QStringLiteral("answer"),
                 QStringLiteral("交易日15:00前提交的申请，一般在下一个交易日确认份额，确认后可在资产页查看。")}}});
    });
}
