#pragma once

#include "devserver/world/DevCredential.h"
#include "devserver/world/DevSecret.h"
#include "devserver/world/NumberGuesses.h"
#include "devserver/world/PasswordGuesses.h"
#include "devserver/world/SmsCodes.h"
#include "devserver/world/Sql.h"

#include <QJsonObject>
#include <QString>

#include <functional>
#include <map>
#include <memory>

class DevWorld;

// The development server's users. Each account holds the user record the API sends (the app's `User` keys) and
// the secrets the server checks: the passwords and the credential its signed-in requests carry, none of them in the
// record. Two accounts exist from the start:
//   "13800138000" / "abc12345": real-name done, bank card bound, trade password "135790", risk level 3;
//   "13800138001" / "abc12345": signed up only.
// The first is also bound to a WeChat user, under an openId of the stand-in authorisation's (DevWeChat) making.
// Every SMS code the server sends is DevelopmentSmsCode, so tests can type it.
// The accounts live in the world, found by its indexes (user id, number, openId, the credential's hash); only those
// handed out since the last keepChanges() are held in memory, so a request costs the same among ten accounts as
// among ten thousand.
class DevAccounts {
public:
    struct Account {
        QJsonObject user;
        DevSecret password;
        DevSecret tradePassword;
        DevCredential credential;
        // The wrong tries at each password and at what else proves the owner on the way to it, kept with the account
        // so that no flood of other numbers or addresses makes the world forget them, nor a restart.
        PasswordGuesses signInGuesses;
        PasswordGuesses tradeGuesses;
    };

    static const QString DevelopmentSmsCode;

    // Every account is also a user of `world`, seen on user pages and in searches. The accounts are kept in the
    // world too: real name, card, risk level, passwords and credential (as hashes) and the wrong tries at them
    // outlive the server when the world does.
    explicit DevAccounts(DevWorld &world);
    // The seeded accounts on their own, in a world of their own: for reading their ids and records (their credentials
    // open no server's doors).
    DevAccounts();
    ~DevAccounts();

    Account *byUserId(const QString &userId);
    Account *byPhone(const QString &phone);
    Account *byOpenId(const QString &openId);
    // The account `userId` whose credential is `auth`, or null when the pair does not match.
    Account *authorised(const QString &userId, const QString &auth);
    // The signed-in account whose credential is `auth`, whoever else is asked about.
    Account *asker(const QString &auth);
    // Whether `auth` is the credential the world keeps for `userId`, read off the world alone: safe from any thread
    // while routes run, as an account's pointer is not. A credential changed by a route is in the world as it ends.
    static bool holdsCredential(const DevWorld &world, const QString &userId, const QString &auth);
    // A new account starts empty but for `details` (user keys), with a credential of its own; its nickname is the
    // masked number until the user chooses one. It is in the world as it is made, beside the user others see, so a
    // server killed after a sign-up still has it; null when the world did not take it.
    Account *create(const QString &phone, const QString &password, const QJsonObject &details = {});
    // The credential a sign-in hands the account's user: the one this process issued, or a fresh one in place of one
    // an earlier process issued, whose text the world does not keep (a device still holding that one is signed out).
    QString signIn(Account &account);
    // Every account whose credential an earlier or another process issued gets one of this process's, as the world
    // is taken up here: a world seeded by another process then serves as one seeded in this one.
    void issueUnknownCredentials();
    // A new sign-in or trade password, which retires the credential of the old: the account's signed-in requests carry
    // a new one from now on, which the change hands to the one who made it.
    static void setPassword(Account &account, const QString &password);
    static void setTradePassword(Account &account, const QString &password);
    // Whether the account starts with a history of orders and money: only the ready development account does.
    static bool hasHistory(const Account &account);
    // Writes what others see of the account (nickname, sex, signature) into the world.
    void publish(const Account &account);

    // An SMS code went to `phone`; a code typed for it is good once, when one was sent within SmsCodes::Life.
    void noteCodeSent(const QString &phone);
    bool takeCode(const QString &phone, const QString &code);

    DevWorld &world() const { return m_world; }

    using Secret = PasswordGuesses::Secret;
    // How a password or another proof tried from a source fared: the right one, a wrong one, or one left unchecked
    // while the source must wait `wait` seconds more after too many wrong ones (PasswordGuesses).
    struct Tried {
        bool right = false;
        qint64 wait = 0;
    };
    // Whether `sent` is the account's sign-in or trade password, as `source` tries it; an account without one has none
    // to match, and a try of it counts nothing.
    Tried tryPassword(Account &account, Secret secret, const QString &sent, const QString &source);
    // Whether `proof` holds, tried by `source` on the way to the account's `secret`: counted with that secret's wrong
    // tries, and not asked at all while the source must wait, so a code it would use up stays unused.
    Tried tryProof(Account &account, Secret secret, const QString &source, const std::function<bool()> &proof);
    // The same on the way to `number`, which no account holds yet: counted by the number (NumberGuesses).
    Tried tryNumberProof(const QString &number, const QString &source, const std::function<bool()> &proof);

    // Writes what changed of the accounts handed out since the last call, and lets them go: a pointer handed out holds
    // until then. Routes change an account through the pointer they were given: the server keeps what a call changed
    // as the call ends.
    void keepChanges();

private:
    // An account handed out, with what was last written of it, as text: a copy of its own.
    struct Held {
        Account account;
        QByteArray kept;
    };

    explicit DevAccounts(std::unique_ptr<DevWorld> world);
    void seedAccounts();
    // The account of the world's row of `sql` with `value`, held from then on; null when there is none.
    Account *taken(Sql sql, const QString &value);
    // Writes what changed of the accounts held, which lookups then find by what they hold now.
    void keepHeld();
    void keep(Held &held);
    Tried tried(PasswordGuesses &guesses, const QString &source, const std::function<bool()> &proof);

    std::unique_ptr<DevWorld> m_ownWorld;
    DevWorld &m_world;
    // By user id; a map, so that an account a route holds stays where it is when another is taken up.
    std::map<QString, Held> m_held;
    SmsCodes m_codesSent;
    NumberGuesses m_numberGuesses;
    int m_nextId = 20001;
};
