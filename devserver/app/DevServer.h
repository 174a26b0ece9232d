#pragma once

#include "devserver/http/DevHttp.h"
#include "devserver/world/DevRequestKeys.h"

#include <memory>
#include <shared_mutex>

class DevAccounts;
class DevWorld;
namespace DevTrade {
class TradeBooks;
}

// The development server: its ports answer from one world, with every route and page of the API and the mobile site
// installed on it. Each route's reply is made as the world's clock stands, and a change that does not hold in the
// world is no success. A field beyond its limit is refused before any route reads it. A change that a signed-in
// account makes with a request key is made once per key: the same request with the key again, even one that comes
// while the first is answered, gets the first reply and changes nothing; another request with the key is refused.
class DevServer : public DevHttp {
public:
    // The field in which a state change carries the request key its client made for one user action.
    static const QString RequestKeyField;

    // `fixtureRoot` holds web/, the site's static files; by default those built into the server. The world lives in
    // memory unless `dataDir` names a folder to keep it in between runs. A `now` sets the world's clock, before a new
    // world is seeded.
    explicit DevServer(const QString &fixtureRoot = QStringLiteral(":/fixtures"), const QString &dataDir = QString(),
                       qint64 now = 0);
    ~DevServer() override;

    // A fresh in-memory world with its routes, no scripts and no recorded requests, while the ports keep listening:
    // a test starts over without letting its ports go, which another program's connection could take meanwhile.
    // A `now` sets the new world's clock, which its net values end by.
    void startOver(qint64 now = 0);

    // The store every route reads and changes; tests set its clock.
    DevWorld &world() const;

    qint64 now() const override;

protected:
    Reply run(const QString &path, const Handler &handler, const Request &request) override;
    // A signed-in account's books, when not kept, are played before its request waits for the routes' turn: after a
    // start, a long history holds its own first request alone.
    void beforeTurn(const QString &path, const Request &request) override;
    void beforePage() override;

private:
    void newWorld(const QString &dataDir, qint64 now = 0);
    // Installs the routes on the world, keeping what the server reads of them.
    void install();
    // The handler's reply, with what it changed of an account kept in the world; a change that did not hold is no
    // success, whatever the route went on to say.
    Reply held(const Handler &handler, const Request &request);
    Reply replay(const DevRequestKeys::Kept &kept);

    std::unique_ptr<DevWorld> m_world;
    // The accounts the routes share: they tell the signed-in account a request comes from, as the routes check it.
    std::shared_ptr<DevAccounts> m_accounts;
    std::shared_ptr<DevTrade::TradeBooks> m_books;
    // Held shared while a request works before its turn, and alone while the world and its routes are replaced.
    std::shared_mutex m_replacing;
};
