#include "devserver/world/DevAccounts.h"

#include "devserver/world/DevWeChat.h"
#include "devserver/world/DevWorld.h"
#include "devserver/world/JsonField.h"

#include <QJsonDocument>

using JsonField::field;

const QString DevAccounts::DevelopmentSmsCode = QStringLiteral("246810");

DevAccounts::DevAccounts()
    : DevAccounts(std::make_unique<DevWorld>()) {}

namespace {

QByteArray record(const DevAccounts::Account &account) {
    return QJsonDocument(account.user).toJson(QJsonDocument::Compact);
}

QByteArray snapshot(const DevAccounts::Account &account) {
    return record(account) + '\n' + account.password.stored().toLatin1() + '\n' +
           account.tradePassword.stored().toLatin1() + '\n' + account.credential.stored().toLatin1();
}

} // namespace

DevAccounts::DevAccounts(std::unique_ptr<DevWorld> world)
    : m_ownWorld(std::move(world))
    , m_world(*m_ownWorld) {
    seedAccounts();
    keepChanges();
}

DevAccounts::~DevAccounts() {
    keepChanges();
}

DevAccounts::DevAccounts(DevWorld &world)
    : m_world(world) {
    if (!loadAccounts())
        seedAccounts();
    keepChanges();
}

bool DevAccounts::loadAccounts() {
    const QList<QJsonObject> rows =
        m_world.rows(QStringLiteral("SELECT * FROM accounts ORDER BY CAST(user_id AS INTEGER)"));
    for (const QJsonObject &row : rows) {
        const QJsonObject user =
            QJsonDocument::fromJson(row.value(QLatin1String("record")).toString().toUtf8()).object();
        m_accounts.push_back(Account{user, DevSecret::fromStored(row.value(QLatin1String("password")).toString()),
                                     DevSecret::fromStored(row.value(QLatin1String("trade_password")).toString()),
                                     DevCredential::fromStored(row.value(QLatin1String("credential")).toString())});
        m_kept.append(snapshot(m_accounts.back()));
        m_nextId = qMax(m_nextId, user.value(QStringLiteral("userId")).toString().toInt() + 1);
    }
    return !rows.isEmpty();
}

void DevAccounts::keepChanges() {
    for (qsizetype i = 0; i < qsizetype(m_accounts.size()); ++i) {
        const Account &account = m_accounts.at(size_t(i));
        const QByteArray now = snapshot(account);
        if (i < m_kept.size() && m_kept.at(i) == now)
            continue;
        m_world.exec(QStringLiteral("INSERT OR REPLACE INTO accounts(user_id, record, password, trade_password, "
                                    "credential) VALUES (?, ?, ?, ?, ?)"),
                     {account.user.value(QStringLiteral("userId")).toString(), QString::fromUtf8(record(account)),
                      account.password.stored(), account.tradePassword.stored(), account.credential.stored()});
        if (i < m_kept.size())
            m_kept[i] = now;
        else
            m_kept.append(now);
    }
}

void DevAccounts::seedAccounts() {
    Account &ready = *create(QStringLiteral("13800138000"), QStringLiteral("abc12345"));
    ready.user.insert(QStringLiteral("nick"), QStringLiteral("澄岚投资者"));
    ready.user.insert(QStringLiteral("name"), QStringLiteral("林澄岚"));
    ready.user.insert(QStringLiteral("id_card"), QStringLiteral("330106199001011234"));
    ready.user.insert(QStringLiteral("bank_card"), QStringLiteral("6217000010001234567"));
    ready.user.insert(QStringLiteral("bank_name"), QStringLiteral("澄岚银行"));
    ready.user.insert(QStringLiteral("bank_phone"), QStringLiteral("13800138000"));
    ready.user.insert(QStringLiteral("risk_level"), QStringLiteral("3"));
    ready.user.insert(QStringLiteral("openId"), DevWeChat::newOpenId());
    ready.tradePassword = QStringLiteral("135790");
    ready.user.insert(QStringLiteral("history"), QStringLiteral("1"));
    Account &fresh = *create(QStringLiteral("13800138001"), QStringLiteral("abc12345"));
    fresh.user.insert(QStringLiteral("nick"), QStringLiteral("新手小岚"));
    publish(ready);
    publish(fresh);
}

void DevAccounts::publish(const Account &account) {
    m_world.exec(QStringLiteral("UPDATE users SET nickname = ?, sex = ?, sign = ? WHERE id = ?"),
                 {field(account.user, "nick"),
                  field(account.user, "sex").isEmpty() ? QStringLiteral("0") : field(account.user, "sex"),
                  field(account.user, "person_sign"), field(account.user, "userId")});
}

DevAccounts::Account *DevAccounts::byUserId(const QString &userId) {
    keepChanges();
    for (Account &account : m_accounts) {
        if (account.user.value(QStringLiteral("userId")).toString() == userId)
            return &account;
    }
    return nullptr;
}

DevAccounts::Account *DevAccounts::byPhone(const QString &phone) {
    keepChanges();
    if (phone.isEmpty())
        return nullptr;
    for (Account &account : m_accounts) {
        if (account.user.value(QStringLiteral("phone")).toString() == phone)
            return &account;
    }
    return nullptr;
}

DevAccounts::Account *DevAccounts::byOpenId(const QString &openId) {
    keepChanges();
    if (openId.isEmpty())
        return nullptr;
    for (Account &account : m_accounts) {
        if (account.user.value(QStringLiteral("openId")).toString() == openId)
            return &account;
    }
    return nullptr;
}

void DevAccounts::noteCodeSent(const QString &phone) {
    m_codesSent.sent(phone, m_world.now());
}

bool DevAccounts::takeCode(const QString &phone, const QString &code) {
    return code == DevelopmentSmsCode && m_codesSent.take(phone, m_world.now());
}

DevAccounts::Account *DevAccounts::authorised(const QString &userId, const QString &auth) {
    Account *account = byUserId(userId);
    if (!account || auth.isEmpty() || !account->credential.matches(auth))
        return nullptr;
    return account;
}

bool DevAccounts::holdsCredential(const DevWorld &world, const QString &userId, const QString &auth) {
    if (userId.isEmpty() || auth.isEmpty())
        return false;
    const QString stored = world.text(QStringLiteral("SELECT credential FROM accounts WHERE user_id = ?"), {userId});
    return !stored.isEmpty() && DevCredential::fromStored(stored).matches(auth);
}

DevAccounts::Account *DevAccounts::asker(const QString &auth) {
    keepChanges();
    if (auth.isEmpty())
        return nullptr;
    const QByteArray sent = DevCredential::hashOf(auth);
    for (Account &account : m_accounts) {
        if (account.credential.matchesHash(sent))
            return &account;
    }
    return nullptr;
}

QString DevAccounts::signIn(Account &account) {
    if (account.credential.text().isEmpty())
        account.credential = DevCredential::issue();
    return account.credential.text();
}

void DevAccounts::issueUnknownCredentials() {
    for (Account &account : m_accounts) {
        if (!account.credential.isEmpty() && account.credential.text().isEmpty())
            account.credential = DevCredential::issue();
    }
    keepChanges();
}

DevAccounts::Account *DevAccounts::create(const QString &phone, const QString &password, const QJsonObject &details) {
    const QString userId = QString::number(m_nextId++);
    const QString nick = phone.size() == 11 ? phone.left(3) + QStringLiteral("****") + phone.mid(8) : QString();
    QJsonObject user{{QStringLiteral("userId"), userId},
                     {QStringLiteral("phone"), phone},
                     {QStringLiteral("nick"), nick},
                     {QStringLiteral("id_card"), QString()},
                     {QStringLiteral("risk_level"), QString()},
                     {QStringLiteral("bank_card"), QString()},
                     {QStringLiteral("bank_name"), QString()},
                     {QStringLiteral("headimg"), QString()},
                     {QStringLiteral("is_first"), QStringLiteral("1")},
                     {QStringLiteral("score"), QStringLiteral("0")},
                     {QStringLiteral("haveBuy"), QStringLiteral("0")}};
    for (auto it = details.constBegin(); it != details.constEnd(); ++it)
        user.insert(it.key(), it.value());
    m_accounts.push_back(Account{user, password, DevSecret(), DevCredential::issue()});
    const QList<QByteArray> keptBefore = m_kept;
    // A newcomer has done nothing yet: no posts, follows or returns; others see the masked number until a
    // nickname is chosen.
    const bool kept = m_world.transaction([&] {
        m_world.exec(QStringLiteral("INSERT OR REPLACE INTO users(id, nickname) VALUES (?, ?)"),
                     {userId, field(user, "nick")});
        keepChanges();
    });
    if (!kept) {
        m_accounts.pop_back();
        m_kept = keptBefore;
        return nullptr;
    }
    return &m_accounts.back();
}

void DevAccounts::setPassword(Account &account, const QString &password) {
    account.password = password;
    account.credential = DevCredential::issue();
}

void DevAccounts::setTradePassword(Account &account, const QString &password) {
    account.tradePassword = password;
    account.credential = DevCredential::issue();
}

bool DevAccounts::hasHistory(const Account &account) {
    return account.user.value(QStringLiteral("history")).toString() == QLatin1String("1");
}

DevAccounts::Tried DevAccounts::tryPassword(Account &account, Secret secret, const QString &sent,
                                            const QString &source) {
    const DevSecret &password = secret == Secret::SignIn ? account.password : account.tradePassword;
    if (password.isEmpty())
        return {};
    return tryProof(secret, account.user.value(QStringLiteral("userId")).toString(), source,
                    [&] { return sent == password; });
}

DevAccounts::Tried DevAccounts::tryProof(Secret secret, const QString &holder, const QString &source,
                                         const std::function<bool()> &proof) {
    const qint64 now = m_world.now();
    if (const qint64 wait = m_guesses.wait(secret, holder, source, now))
        return {false, wait};
    const bool right = proof();
    m_guesses.tried(secret, holder, source, right, now);
    return {right, 0};
}
