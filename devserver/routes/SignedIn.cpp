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

DevHttp::Handler SignedIn::handler(std::shared_ptr<DevAccounts> accounts, Answer answer) {
    return [accounts = std::move(accounts), answer = std::move(answer)](const DevHttp::Request &request) {
        DevAccounts::Account *signedIn = account(*accounts, request);
        if (!signedIn)
            return refusal();
        return answer(*signedIn, request);
    };
}

DevHttp::Handler SignedIn::trader(std::shared_ptr<DevAccounts> accounts, const QString &key, Answer answer) {
    return handler(std::move(accounts),
                   [key, answer = std::move(answer)](DevAccounts::Account &account, const DevHttp::Request &request) {
                       if (!DevAccounts::tradePasswordMatches(account, request.params.value(key)))
                           return DevHttp::Reply::failure(QStringLiteral("201"), QStringLiteral("交易密码错误"));
                       return answer(account, request);
                   });
}
