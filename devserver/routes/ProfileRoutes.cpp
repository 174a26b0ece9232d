/*
 * Serves the user's own profile: its figures, the edits of its fields and passwords, invitation
 * codes, and the open feedback and question paths. Private handlers are given the Account and
 * write into it in place, while open ones get only the request. Both groups share one constant
 * Profiles with the accounts, the books and the simulated summary. A handler checks its input
 * before it stores anything, so a refused request leaves the profile fields and passwords as they
 * were.
 */
#include "devserver/routes/ProfileRoutes.h"

#include "devserver/http/DevHttp.h"
#include "devserver/ledger/TradeBooks.h"
#include "devserver/money/DevMoney.h"
#include "devserver/routes/AccountWire.h"
#include "devserver/routes/PeopleWire.h"
#include "devserver/routes/RouteTable.h"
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
    // A stored id_card marks the user as invested. That decides whether the books are read,
    // whether assets is a sum or a plain "0", and which form TrueAssets takes.
    const bool invested = !field(user, "id_card").isEmpty();
    const QJsonObject counts = PeopleWire::counts(DevPeople::counts(books.world(), field(user, "userId")));
    // The state is copied, so assets, TotalProfit and LastProfit come from one reading of the
    // book. For a user without an id_card the books are not asked, and the default state's figures
    // are not shown.
    const DevTrade::AccountState real = invested ? books.book(account).state : DevTrade::AccountState();
    // Asked for each user, invested or not, which is why virtualAssets carries haveData "1" in
    // both cases.
    const QJsonObject rates = simulated(account);
    // The identity and card numbers go through AccountWire's printed forms first. When the world
    // has no counts for the user, the three count keys are left out of the reply.
    return {{QStringLiteral("nickname"), field(user, "nick")},
            {QStringLiteral("headimgurl"), field(user, "headimg")},
            {QStringLiteral("id_number"), AccountWire::printedIdentity(field(user, "id_card"))},
            {QStringLiteral("user_mobile"), field(user, "phone")},
            {QStringLiteral("card_no"), AccountWire::printedCard(field(user, "bank_card"))},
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

// What the profile paths read and change.
struct Profiles {
    std::shared_ptr<DevAccounts> accounts;
    std::shared_ptr<DevTrade::TradeBooks> books;
    // Copied from the installer's argument and called at each read of the profile, so whatever it
    // refers to must live as long as the routes.
    SimulatedSummary simulated;
};

Reply profile(const Profiles &profiles, DevAccounts::Account &account, const Request &) {
    return Reply::success(profileOf(*profiles.books, profiles.simulated, account));
}

// An edit of one field of the account: `key` of the request stored under `stored` of the user.
Reply edited(const Profiles &profiles, DevAccounts::Account &account, const Request &request, const char *key,
             const char *stored) {
    account.user.insert(QLatin1String(stored), request.params.value(QLatin1String(key)));
    // The new value must be in the account before this call, since publish() is given the account
    // as it stands now. The three field edits share this path; avatar() and invitedBy() write to
    // the user without it.
    profiles.accounts->publish(account);
    return Reply::success(QJsonValue());
}

// The request says nickname but the user object keeps it as nick, the key profileOf() reads back.
Reply nickname(const Profiles &profiles, DevAccounts::Account &account, const Request &request) {
    return edited(profiles, account, request, "nickname", "nick");
}

Reply sex(const Profiles &profiles, DevAccounts::Account &account, const Request &request) {
    return edited(profiles, account, request, "sex", "sex");
}

// The request's sign is kept as person_sign, the name under which profileOf() also returns it.
Reply signature(const Profiles &profiles, DevAccounts::Account &account, const Request &request) {
    return edited(profiles, account, request, "sign", "person_sign");
}

// The old password is judged first, and a refusal ends the request before the new one is looked
// at.
Reply newPassword(const Profiles &profiles, DevAccounts::Account &account, const Request &request) {
    if (const std::optional<Reply> refusal =
            SignedIn::passwordRefusal(*profiles.accounts, account, DevAccounts::Secret::SignIn, request,
                                      QStringLiteral("pwd"), QStringLiteral("-1"), QStringLiteral("原密码错误")))
        return *refusal;
    const QString password = request.params.value(QStringLiteral("new_pwd"));
    // Tested before anything is set, so a new password of the wrong form leaves the old one and
    // its credential in force.
    if (!PasswordRule::isSignInPassword(password))
        return Reply::failure(QStringLiteral("105"), QStringLiteral("密码格式不正确"));
    // The credential of the old password goes with it; the one who changed it carries on with the new one.
    DevAccounts::setPassword(account, password);
    // Must be read after setPassword(): taken earlier, the text would be the credential that has
    // just been withdrawn.
    return Reply::success(QJsonObject{{QStringLiteral("userAuthStr"), account.credential.text()}});
}

// The same steps as newPassword(), but judged against the trade secret and the trade password's
// own rule. A new password of the wrong form is answered with code 201 here and 105 there, so the
// two can't share one failure reply.
Reply newTradePassword(const Profiles &profiles, DevAccounts::Account &account, const Request &request) {
    if (const std::optional<Reply> refusal =
            SignedIn::passwordRefusal(*profiles.accounts, account, DevAccounts::Secret::Trade, request,
                                      QStringLiteral("pwd"), QStringLiteral("-1"), QStringLiteral("原支付密码错误")))
        return *refusal;
    const QString password = request.params.value(QStringLiteral("new_pwd"));
    if (!PasswordRule::isTradePassword(password))
        return Reply::failure(QStringLiteral("201"), QStringLiteral("交易密码应为6位数字"));
    DevAccounts::setTradePassword(account, password);
    // The reply has the same shape as after a change of the sign-in password, with the credential
    // the account holds at this point.
    return Reply::success(QJsonObject{{QStringLiteral("userAuthStr"), account.credential.text()}});
}

// One picture file under "file"; the stored avatar becomes an address of the uploaded name.
Reply avatar(const Profiles &, DevAccounts::Account &account, const Request &request) {
    // The number of files is tested first, so first() is not reached on an empty list.
    if (request.files.size() != 1 || request.files.first().field != QLatin1String("file"))
        return Reply::failure(QStringLiteral("-1"), QStringLiteral("请上传一张图片"));
    // The address depends on the user id alone: for user 42 it ends in 42.jpg whatever the
    // uploaded file was called, and a later upload gives the same address again.
    const QString address = QStringLiteral("https://img.orbelune.example/avatar/") +
                            account.user.value(QStringLiteral("userId")).toString() + QStringLiteral(".jpg");
    account.user.insert(QStringLiteral("headimg"), address);
    return Reply::success(address);
}

// Invitation codes: any "SEED" code makes the user a seed user, who then has a code of their own.
Reply invitedBy(const Profiles &, DevAccounts::Account &account, const Request &request) {
    // Only the beginning is compared, and case matters: "SEED7" passes, "seed7" does not.
    if (!request.params.value(QStringLiteral("code")).startsWith(QLatin1String("SEED")))
        return Reply::failure(QStringLiteral("-1"), QStringLiteral("邀请码无效"));
    // Stored as the text "1", because inviteCode() compares with exactly that text; a JSON number
    // would read as an empty string there and be refused.
    account.user.insert(QStringLiteral("seed"), QStringLiteral("1"));
    return Reply::success(QJsonValue());
}

Reply inviteCode(const Profiles &, DevAccounts::Account &account, const Request &) {
    if (account.user.value(QStringLiteral("seed")).toString() != QLatin1String("1"))
        return Reply::failure(QStringLiteral("-1"), QStringLiteral("您还不是种子用户"));
    // Derived from the id at each call and not stored, so user 42 gets OB42 every time.
    const QString code = QStringLiteral("OB") + account.user.value(QStringLiteral("userId")).toString();
    return Reply::success(QJsonObject{{QStringLiteral("code"), code}});
}

// Feedback from anyone; a user id that is sent must come with its own auth string.
Reply feedback(const Profiles &profiles, const Request &request) {
    // Open paths are handed no account, so the sign-in is looked up here, and only if the request
    // names a user.
    if (!request.params.value(QStringLiteral("userId")).isEmpty() && !SignedIn::account(*profiles.accounts, request))
        return SignedIn::refusal();
    const QString message = request.params.value(QStringLiteral("message"));
    // Blankness is judged on the trimmed text, but length on the text as sent, in UTF-16 units:
    // 400 letters and one closing space make 401 and are refused, and an emoji outside the basic
    // plane counts as two.
    if (message.trimmed().isEmpty() || message.size() > 400)
        return Reply::failure(QStringLiteral("-1"), QStringLiteral("反馈内容应为1-400个字"));
    return Reply::success(QJsonValue());
}

// The texts are fixed, so neither argument is used; both are there to fit the handler type of the
// table.
Reply commonQuestions(const Profiles &, const Request &) {
    return Reply::success(QJsonArray{
        QJsonObject{{QStringLiteral("ask"), QStringLiteral("如何开通基金账户？")},
                    {QStringLiteral("answer"), QStringLiteral("完成实名认证并绑定银行卡后，即可开通基金账户。")}},
        QJsonObject{{QStringLiteral("ask"), QStringLiteral("买入基金后多久确认份额？")},
                    {QStringLiteral("answer"),
                     QStringLiteral("交易日15:00前提交的申请，一般在下一个交易日确认份额，确认后可在资产页查看。")}}});
}

using Kind = DevHttp::Kind;

// The two rows marked Read belong to handlers that leave the account as it is; the handlers of the
// Change rows write to it. Keep the mark in step with what a handler does.
const RouteTable::Private<const Profiles> PrivatePaths[] = {
    {"account/userInfo", profile, Kind::Read},         {"account/changeNick", nickname, Kind::Change},
    {"account/ChangeSex", sex, Kind::Change},          {"account/changeSign", signature, Kind::Change},
    {"account/changePwd", newPassword, Kind::Change},  {"account/changeTradePwd", newTradePassword, Kind::Change},
    {"account/UploadImage", avatar, Kind::Change},     {"account/ConfirmInviteCode", invitedBy, Kind::Change},
    {"account/GetInviteCode", inviteCode, Kind::Read},
};

// A handler listed here that needs to know the user must find the account itself, as feedback()
// does.
const RouteTable::Open<const Profiles> OpenPaths[] = {
    {"account/feedback", feedback, Kind::Change},
    {"account/normalquestion", commonQuestions, Kind::Read},
};

} // namespace

void installProfileRoutes(DevHttp &server, const std::shared_ptr<DevAccounts> &accounts,
                          const std::shared_ptr<DevTrade::TradeBooks> &books, const SimulatedSummary &simulated) {
    // One object for both tables. Its constness keeps handlers from replacing the pointers, but
    // not from changing the accounts and books they point to.
    const auto profiles = std::make_shared<const Profiles>(Profiles{accounts, books, simulated});
    // Only this table is installed with the accounts, since its handlers are called with an
    // Account.
    RouteTable::install(server, accounts, profiles, PrivatePaths);
    RouteTable::install(server, profiles, OpenPaths);
}
