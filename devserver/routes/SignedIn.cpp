/*
 * Guards private paths by wrapping an answer in checks that run before it. A request first has to
 * match an account by its id and auth string, then, for a trade, to carry the right trade
 * password; the first check that fails supplies the reply and the answer is not run. The password
 * check and other proofs share one translation from a tried proof to a refusal, so waiting times
 * read alike everywhere.
 */
#include "devserver/routes/SignedIn.h"

DevAccounts::Account *SignedIn::account(DevAccounts &accounts, const DevHttp::Request &request) {
    return accounts.authorised(request.params.value(QStringLiteral("userId")),
                               request.params.value(QStringLiteral("userAuthStr")));
}

DevAccounts::Account *SignedIn::asker(DevAccounts &accounts, const DevHttp::Request &request) {
    return accounts.asker(request.params.value(QStringLiteral("userAuthStr")));
}

DevHttp::Reply SignedIn::refusal() {
    return DevHttp::Reply::failure(QStringLiteral("-1"), QStringLiteral("请先登录"));
}

std::optional<DevHttp::Reply> SignedIn::proofRefusal(const DevAccounts::Tried &tried, const QString &code,
                                                     const QString &wrong, const QString &what) {
    // An empty optional means the caller may go on, so callers return early only when it holds a
    // reply.
    if (tried.right)
        return std::nullopt;
    // No wait means this try was simply wrong, and the caller's own wording is used.
    if (tried.wait == 0)
        return DevHttp::Reply::failure(code, wrong);
    // The wait is rounded up to whole minutes, so that the message never promises too short a wait
    // or says 0 minutes: 1 and 60 give 1, 61 gives 2.
    const qint64 minutes = (tried.wait + 59) / 60;
    return DevHttp::Reply::failure(code, QStringLiteral("%1错误次数过多，请%2分钟后再试").arg(what).arg(minutes));
}

std::optional<DevHttp::Reply> SignedIn::passwordRefusal(DevAccounts &accounts, DevAccounts::Account &account,
                                                        DevAccounts::Secret secret, const DevHttp::Request &request,
                                                        const QString &key, const QString &code, const QString &wrong) {
    return proofRefusal(accounts.tryPassword(account, secret, request.params.value(key), request.peer), code, wrong,
                        secret == DevAccounts::Secret::Trade ? QStringLiteral("交易密码") : QStringLiteral("密码"));
}

DevHttp::Handler SignedIn::handler(std::shared_ptr<DevAccounts> accounts, Answer answer) {
    // The handler owns its share of the accounts, which keeps them alive for as long as the route
    // is installed.
    return [accounts = std::move(accounts), answer = std::move(answer)](const DevHttp::Request &request) {
        DevAccounts::Account *signedIn = account(*accounts, request);
        if (!signedIn)
            return refusal();
        return answer(*signedIn, request);
    };
}

DevHttp::Handler SignedIn::trader(std::shared_ptr<DevAccounts> accounts, const QString &key, Answer answer) {
    // `accounts` is copied here, not moved, because both handler() and the inner answer need it.
    // The password is tried inside the answer, so a request that is not signed in gets refusal()
    // without a password try.
    return handler(accounts, [accounts, key, answer = std::move(answer)](DevAccounts::Account &account,
                                                                         const DevHttp::Request &request) {
        if (const std::optional<DevHttp::Reply> refusal =
                passwordRefusal(*accounts, account, DevAccounts::Secret::Trade, request, key, QStringLiteral("201"),
                                QStringLiteral("交易密码错误")))
            return *refusal;
        return answer(account, request);
    });
}
