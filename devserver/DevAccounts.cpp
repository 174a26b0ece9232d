#include "devserver/DevAccounts.h"

#include <QCryptographicHash>

const QString DevAccounts::DevelopmentSmsCode = QStringLiteral("246810");

DevAccounts::DevAccounts()
{
    Account &ready = create(QStringLiteral("13800138000"), QStringLiteral("abc12345"));
    ready.user.insert(QStringLiteral("nick"), QStringLiteral("澄岚投资者"));
    ready.user.insert(QStringLiteral("name"), QStringLiteral("林澄岚"));
    ready.user.insert(QStringLiteral("id_card"), QStringLiteral("330106199001011234"));
    ready.user.insert(QStringLiteral("bank_card"), QStringLiteral("6217000010001234567"));
    ready.user.insert(QStringLiteral("bank_name"), QStringLiteral("澄岚银行"));
    ready.user.insert(QStringLiteral("bank_phone"), QStringLiteral("13800138000"));
    ready.user.insert(QStringLiteral("risk_level"), QStringLiteral("3"));
    ready.user.insert(QStringLiteral("openId"), QStringLiteral("wx-open-13800138000"));
    ready.tradePassword = QStringLiteral("135790");
    Account &fresh = create(QStringLiteral("13800138001"), QStringLiteral("abc12345"));
    fresh.user.insert(QStringLiteral("nick"), QStringLiteral("新手小岚"));
}

DevAccounts::Account *DevAccounts::byUserId(const QString &userId)
{
    for (Account &account : m_accounts) {
        if (account.user.value(QStringLiteral("userId")).toString() == userId)
            return &account;
    }
    return nullptr;
}

DevAccounts::Account *DevAccounts::byPhone(const QString &phone)
{
    if (phone.isEmpty())
        return nullptr;
    for (Account &account : m_accounts) {
        if (account.user.value(QStringLiteral("phone")).toString() == phone)
            return &account;
    }
    return nullptr;
}

DevAccounts::Account *DevAccounts::byOpenId(const QString &openId)
{
    if (openId.isEmpty())
        return nullptr;
    for (Account &account : m_accounts) {
        if (account.user.value(QStringLiteral("openId")).toString() == openId)
            return &account;
    }
    return nullptr;
}

void DevAccounts::noteCodeSent(const QString &phone)
{
    if (!m_codesSent.contains(phone))
        m_codesSent.append(phone);
}

bool DevAccounts::takeCode(const QString &phone, const QString &code)
{
    if (code != DevelopmentSmsCode || !m_codesSent.contains(phone))
        return false;
    m_codesSent.removeAll(phone);
    return true;
}

DevAccounts::Account *DevAccounts::authorised(const DevServer::Request &request)
{
    Account *account = byUserId(request.params.value(QStringLiteral("userId")));
    const QString auth = request.params.value(QStringLiteral("userAuthStr"));
    if (!account || auth.isEmpty() || account->user.value(QStringLiteral("userAuthStr")).toString() != auth)
        return nullptr;
    return account;
}

DevAccounts::Account *DevAccounts::asker(const DevServer::Request &request)
{
    const QString auth = request.params.value(QStringLiteral("userAuthStr"));
    for (Account &account : m_accounts) {
        if (!auth.isEmpty() && account.user.value(QStringLiteral("userAuthStr")).toString() == auth)
            return &account;
    }
    return nullptr;
}

DevAccounts::Account &DevAccounts::create(const QString &phone, const QString &password)
{
    const QString userId = QString::number(m_nextId++);
    const QString auth = QString::fromLatin1(
        QCryptographicHash::hash((QStringLiteral("orbelune-dev-") + userId).toUtf8(), QCryptographicHash::Sha1)
            .toHex()
            .left(24));
    QJsonObject user{{QStringLiteral("userId"), userId}, {QStringLiteral("userAuthStr"), auth},
                     {QStringLiteral("phone"), phone},   {QStringLiteral("nick"), QString()},
                     {QStringLiteral("id_card"), QString()}, {QStringLiteral("risk_level"), QString()},
                     {QStringLiteral("bank_card"), QString()}, {QStringLiteral("bank_name"), QString()},
                     {QStringLiteral("headimg"), QString()}, {QStringLiteral("is_first"), QStringLiteral("1")},
                     {QStringLiteral("score"), QStringLiteral("0")}, {QStringLiteral("haveBuy"), QStringLiteral("0")}};
    m_accounts.append(Account{user, password, QString()});
    return m_accounts.last();
}

DevServer::Reply DevAccounts::notSignedIn()
{
    return DevServer::Reply::failure(QStringLiteral("-1"), QStringLiteral("请先登录"));
}
