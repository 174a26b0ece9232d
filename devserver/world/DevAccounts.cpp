/*
 * Lends out accounts as pointers to in-memory copies of the world's `accounts` rows and writes
 * them back when their text changes. Lookups by anything but a held user id go through taken(),
 * which first saves the held accounts so that SQL searches current values, then reuses the held
 * copy or builds one from the row. keepChanges() ends the cycle: it saves and drops every copy,
 * and pointers handed out before it are dead. Sign-ups write at once, while password and
 * credential changes wait for the next save. Password and other proofs share one path, tried(),
 * which decides whether a guess is checked at all.
 */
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

// This text is the only test of whether an account needs writing, so a member added to Account
// must be added here too, or a change to it alone would never reach the world. The phone and
// openId need no lines of their own because they are part of the record.
QByteArray snapshot(const DevAccounts::Account &account) {
    return record(account) + '\n' + account.password.stored().toLatin1() + '\n' +
           account.tradePassword.stored().toLatin1() + '\n' + account.credential.stored().toLatin1() + '\n' +
           account.signInGuesses.stored().toUtf8() + '\n' + account.tradeGuesses.stored().toUtf8();
}

// The values follow the order of Account's members. The two passwords share a type, as do the two
// guess counters, so swapping a pair would still compile and mix up their meaning. A null column
// reads as an empty string.
DevAccounts::Account accountOf(const QJsonObject &row) {
    const auto column = [&row](const char *name) { return row.value(QLatin1String(name)).toString(); };
    return {QJsonDocument::fromJson(column("record").toUtf8()).object(),
            DevSecret::fromStored(column("password")),
            DevSecret::fromStored(column("trade_password")),
            DevCredential::fromStored(column("credential")),
            PasswordGuesses::fromStored(column("sign_in_guesses")),
            PasswordGuesses::fromStored(column("trade_guesses"))};
}

} // namespace

// m_world refers to what m_ownWorld holds, which works because m_ownWorld is declared, and so
// initialised, first.
DevAccounts::DevAccounts(std::unique_ptr<DevWorld> world)
    : m_ownWorld(std::move(world))
    , m_world(*m_ownWorld) {
    seedAccounts();
    keepChanges();
}

// The body runs before any member is destroyed, so an owned world is still open for this last
// write; a borrowed one must outlive this object.
DevAccounts::~DevAccounts() {
    keepChanges();
}

DevAccounts::DevAccounts(DevWorld &world)
    : m_world(world) {
    // Ids are compared as numbers, since as text "9999" would rank above "10000". With 20002 as
    // the highest id, the next account gets max(20001, 20003) = 20003. An empty answer means there
    // are no accounts yet, and the two starting ones are made.
    const QString last = m_world.text("SELECT max(CAST(user_id AS INTEGER)) FROM accounts");
    if (last.isEmpty())
        seedAccounts();
    else
        m_nextId = qMax(m_nextId, last.toInt() + 1);
    keepChanges();
}

DevAccounts::Account *DevAccounts::taken(Sql sql, const QString &value) {
    // Saving first lets the query see changes not yet written: after a route changes a held
    // account's phone, a search for the new number finds it and one for the old number does not.
    keepHeld();
    const QJsonObject row = m_world.row(sql, {value});
    if (row.isEmpty())
        return nullptr;
    const QString userId = row.value(QLatin1String("user_id")).toString();
    const auto found = m_held.find(userId);
    // A held copy wins over the row just read, so two lookups of one account in a request share
    // the same object and neither overwrites the other's changes.
    if (found != m_held.end())
        return &found->second.account;
    Held &held = m_held[userId];
    held.account = accountOf(row);
    // The snapshot is made from the parsed account, not from the row's text, so an account nobody
    // touches compares equal even if its JSON was stored in another layout.
    held.kept = snapshot(held.account);
    return &held.account;
}

void DevAccounts::keepHeld() {
    for (auto &[userId, held] : m_held)
        keep(held);
}

void DevAccounts::keep(Held &held) {
    const Account &account = held.account;
    const QByteArray now = snapshot(account);
    if (held.kept == now)
        return;
    // The phone and open_id columns are copied out of the record on each write, which keeps the
    // lookups by them in step with it.
    m_world.exec("INSERT OR REPLACE INTO accounts(user_id, record, password, trade_password, "
                 "credential, phone, open_id, sign_in_guesses, trade_guesses) "
                 "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                 {field(account.user, "userId"), QString::fromUtf8(record(account)), account.password.stored(),
                  account.tradePassword.stored(), account.credential.stored(), field(account.user, "phone"),
                  field(account.user, "openId"), account.signInGuesses.stored(), account.tradeGuesses.stored()});
    held.kept = now;
}

void DevAccounts::keepChanges() {
    keepHeld();
    m_held.clear();
}

// `ready` stays valid through the second create() because a std::map does not move its elements.
// What is set after each create() lives only in the held copies until the constructor's
// keepChanges() writes it.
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
    // create() has already put the masked number into `users` as the nickname; publishing replaces
    // it with the one set above.
    publish(ready);
    publish(fresh);
}

// This only updates, so the `users` row that create() inserts must exist. An unset sex is written
// as "0".
void DevAccounts::publish(const Account &account) {
    m_world.exec("UPDATE users SET nickname = ?, sex = ?, sign = ? WHERE id = ?",
                 {field(account.user, "nick"),
                  field(account.user, "sex").isEmpty() ? QStringLiteral("0") : field(account.user, "sex"),
                  field(account.user, "person_sign"), field(account.user, "userId")});
}

DevAccounts::Account *DevAccounts::byUserId(const QString &userId) {
    if (userId.isEmpty())
        return nullptr;
    // The map's key is the user id, so a held account is found without a save or a query. The
    // other lookups can't do this, as their values may have changed since.
    const auto found = m_held.find(userId);
    if (found != m_held.end())
        return &found->second.account;
    return taken("SELECT * FROM accounts WHERE user_id = ?", userId);
}

DevAccounts::Account *DevAccounts::byPhone(const QString &phone) {
    if (phone.isEmpty())
        return nullptr;
    return taken("SELECT * FROM accounts WHERE phone = ?", phone);
}

DevAccounts::Account *DevAccounts::byOpenId(const QString &openId) {
    // Accounts not bound to WeChat have no openId, so an empty one must not be searched for: it
    // could match one of them.
    if (openId.isEmpty())
        return nullptr;
    return taken("SELECT * FROM accounts WHERE open_id = ?", openId);
}

void DevAccounts::noteCodeSent(const QString &phone) {
    m_codesSent.sent(phone, m_world.now());
}

bool DevAccounts::takeCode(const QString &phone, const QString &code) {
    // The comparison comes first, so a mistyped code does not use up the one that was sent.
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
    // This reads the row and not the held copies, so a credential just changed counts only once it
    // has been written.
    const QString stored = world.text("SELECT credential FROM accounts WHERE user_id = ?", {userId});
    return !stored.isEmpty() && DevCredential::fromStored(stored).matches(auth);
}

// The world finds the account by the hash of the credential sent, which says nothing of any account's credential.
DevAccounts::Account *DevAccounts::asker(const QString &auth) {
    if (auth.isEmpty())
        return nullptr;
    // The search depends on the credential column holding the hash as lowercase hex, as toHex()
    // writes it.
    return taken("SELECT * FROM accounts WHERE credential = ?",
                 QString::fromLatin1(DevCredential::hashOf(auth).toHex()));
}

QString DevAccounts::signIn(Account &account) {
    // A credential whose text is known is handed out again, so signing in on a second device
    // leaves the first signed in.
    if (account.credential.text().isEmpty())
        account.credential = DevCredential::issue();
    return account.credential.text();
}

void DevAccounts::issueUnknownCredentials() {
    for (const QJsonObject &row : m_world.rows("SELECT user_id FROM accounts")) {
        Account &account = *byUserId(row.value(QLatin1String("user_id")).toString());
        // Accounts that have no credential at all are left without one. The keepChanges() below
        // releases every held account, so no pointer may be in use across this call.
        if (!account.credential.isEmpty() && account.credential.text().isEmpty())
            account.credential = DevCredential::issue();
    }
    keepChanges();
}

DevAccounts::Account *DevAccounts::create(const QString &phone, const QString &password, const QJsonObject &details) {
    // The number is used up even if the sign-up fails below.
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
    // Details go in after the defaults and replace them. They must not carry a `userId`: the map
    // and the `users` row use the generated one, while keep() takes it from the record.
    for (auto it = details.constBegin(); it != details.constEnd(); ++it)
        user.insert(it.key(), it.value());
    Held &held = m_held[userId];
    held.account = Account{user, password, DevSecret(), DevCredential::issue(), {}, {}};
    // A newcomer has done nothing yet: no posts, follows or returns; others see the masked number until a
    // nickname is chosen.
    const bool kept = m_world.transaction([&] {
        // Both rows are written in one transaction, so there is no account without its public
        // user, nor the reverse.
        m_world.exec("INSERT OR REPLACE INTO users(id, nickname) VALUES (?, ?)", {userId, field(user, "nick")});
        keep(held);
    });
    if (!kept) {
        // Without this, lookups by id would go on finding an account the world refused.
        m_held.erase(userId);
        return nullptr;
    }
    return &held.account;
}

// Only the account in memory changes here. The caller has to pass the new credential on, since the
// old one stops matching at once.
void DevAccounts::setPassword(Account &account, const QString &password) {
    account.password = password;
    account.credential = DevCredential::issue();
}

void DevAccounts::setTradePassword(Account &account, const QString &password) {
    account.tradePassword = password;
    account.credential = DevCredential::issue();
}

bool DevAccounts::hasHistory(const Account &account) {
    // The flag is the string "1"; a JSON number 1 would read as an empty string and not count.
    return account.user.value(QStringLiteral("history")).toString() == QLatin1String("1");
}

DevAccounts::Tried DevAccounts::tryPassword(Account &account, Secret secret, const QString &sent,
                                            const QString &source) {
    const DevSecret &password = secret == Secret::SignIn ? account.password : account.tradePassword;
    if (password.isEmpty())
        return {};
    return tryProof(account, secret, source, [&] { return sent == password; });
}

DevAccounts::Tried DevAccounts::tryProof(Account &account, Secret secret, const QString &source,
                                         const std::function<bool()> &proof) {
    return tried(secret == Secret::SignIn ? account.signInGuesses : account.tradeGuesses, source, proof);
}

DevAccounts::Tried DevAccounts::tryNumberProof(const QString &number, const QString &source,
                                               const std::function<bool()> &proof) {
    // The result is copied out before settle() runs, when the reference to the number's guesses is
    // no longer needed.
    const Tried result = tried(m_numberGuesses.of(number), source, proof);
    m_numberGuesses.settle(number);
    return result;
}

DevAccounts::Tried DevAccounts::tried(PasswordGuesses &guesses, const QString &source,
                                      const std::function<bool()> &proof) {
    const qint64 now = m_world.now();
    // While a wait remains, the proof is not run and nothing is counted: a wait of 30 returns
    // {false, 30}. Otherwise the outcome, right or wrong, is recorded with the same clock reading.
    if (const qint64 wait = guesses.wait(source, now))
        return {false, wait};
    const bool right = proof();
    guesses.tried(source, right, now);
    return {right, 0};
}
