/*
 * Keeps the development server's users in memory and mirrors the part that other people see into
 * the world's users table. create appends an account and inserts its row; publish then copies the
 * profile fields onto that row, so it has to run after create. A text-message code is recorded by
 * noteCodeSent and spent by takeCode. Requests are matched to an account through its userAuthStr,
 * together with the user id in authorised and alone in asker.
 */
#include "devserver/DevAccounts.h"

#include "devserver/DevWorld.h"

#include <QCryptographicHash>

const QString DevAccounts::DevelopmentSmsCode = QStringLiteral("246810");

DevAccounts::DevAccounts()
    : DevAccounts(std::make_unique<DevWorld>())
{
}

// m_world refers to the object that m_ownWorld holds, so m_ownWorld must be initialised first, and
// the world lives as long as these accounts.
DevAccounts::DevAccounts(std::unique_ptr<DevWorld> world)
    : m_ownWorld(std::move(world))
    , m_world(*m_ownWorld)
{
    seedAccounts();
}

// Defined here, where DevWorld is a complete type, because deleting through the unique_ptr needs
// the full class.
DevAccounts::~DevAccounts() = default;

// Borrows a world that others may use too: the caller must keep it alive longer than these
// accounts.
DevAccounts::DevAccounts(DevWorld &world)
    : m_world(world)
{
    seedAccounts();
}

void DevAccounts::seedAccounts()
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
    publish(ready);
    publish(fresh);
}

// Updates the row that create inserted; without such a row the UPDATE changes nothing. A record
// with no sex writes "0", which replaces the sex create derived from the id.
void DevAccounts::publish(const Account &account)
{
    const auto field = [&account](const char *key) { return account.user.value(QLatin1String(key)).toString(); };
    m_world.exec(QStringLiteral("UPDATE users SET nickname = ?, sex = ?, sign = ? WHERE id = ?"),
                 {field("nick"), field("sex").isEmpty() ? QStringLiteral("0") : field("sex"), field("person_sign"),
                  field("userId")});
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
    // create sets no openId, and a missing key reads as an empty string, so without this test an
    // empty id would find the first account that has none.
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
    // Asking for a code repeatedly leaves one entry for the phone.
    if (!m_codesSent.contains(phone))
        m_codesSent.append(phone);
}

bool DevAccounts::takeCode(const QString &phone, const QString &code)
{
    // A wrong code returns before the removal below, so the phone can still be used with the right
    // code afterwards.
    if (code != DevelopmentSmsCode || !m_codesSent.contains(phone))
        return false;
    // A code works once: the next attempt needs another noteCodeSent for this phone.
    m_codesSent.removeAll(phone);
    return true;
}

// An unknown id, an absent auth string and a wrong one all give null, so the caller cannot tell
// which of them failed.
DevAccounts::Account *DevAccounts::authorised(const DevServer::Request &request)
{
    Account *account = byUserId(request.params.value(QStringLiteral("userId")));
    const QString auth = request.params.value(QStringLiteral("userAuthStr"));
    if (!account || auth.isEmpty() || account->user.value(QStringLiteral("userAuthStr")).toString() != auth)
        return nullptr;
    return account;
}

// Finds the account from the auth string alone, for requests that need not carry a matching
// userId. An empty string finds nobody.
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
    // Derived from the id alone, so an account created in the same position gets the same auth
    // string on every run. The 24 hex digits are the first 12 bytes of the hash.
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
    // A newcomer's page starts with the counts every investor page starts from.
    const int index = userId.toInt() % 7;
    // The figures vary with the id: 20001 % 7 is 2, which gives sex "2" and 8 published posts. OR
    // REPLACE lets the insert succeed when the world already has a row with this id.
    m_world.exec(QStringLiteral("INSERT OR REPLACE INTO users(id, nickname, sign, sex, level, fans, follows, published, "
                                "total_rate, hs300_rate) VALUES (?, '', '', ?, '2', 120, 18, ?, '12.35', '4.10')"),
                 {userId, QString::number(index % 3), 6 + index});
    return m_accounts.last();
}

DevServer::Reply DevAccounts::notSignedIn()
{
    return DevServer::Reply::failure(QStringLiteral("-1"), QStringLiteral("请先登录"));
}
