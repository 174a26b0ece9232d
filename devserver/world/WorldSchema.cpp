/*
 * Holds the one SQL script that lays out the world's database: tables, the indexes that serve
 * their lookups, and triggers that keep post counts. Every statement says IF NOT EXISTS, so
 * running the script on a filled database keeps its rows and adds what is absent. It also means
 * that an existing table, index or trigger is left as it is when its definition here changes; such
 * a change needs a new WorldSchema::Version. No foreign keys are declared, so rows that refer to
 * each other by id are kept consistent by the code that writes them.
 */
#include "devserver/world/WorldSchema.h"

// A post's row in `feeds` must be inserted before its rows in `feed_funds`: the counting trigger
// looks up the post's `deleted`, and without that row the condition is NULL and the fund is not
// counted. A post about two funds adds 1 to each, setting `deleted` from 0 to 1 takes 1 from each,
// and setting it back restores them. The flag must stay 0 or 1, and posts go by the flag, since no
// trigger follows a DELETE. Queries must write CAST(fid AS INTEGER) as the indexes do to use that
// part of them. Amounts named `cents` are integers, which keeps sums exact.
const Sql WorldSchema::Tables = R"(
-- The world's clock, its people and their follows, and fund managers.
CREATE TABLE IF NOT EXISTS clock(id INTEGER PRIMARY KEY CHECK (id = 1), now INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS users(id TEXT PRIMARY KEY, nickname TEXT NOT NULL, avatar TEXT NOT NULL DEFAULT '',
    sign TEXT NOT NULL DEFAULT '', sex TEXT NOT NULL DEFAULT '0', level TEXT NOT NULL DEFAULT '1',
    portfolio_start TEXT NOT NULL DEFAULT '', expert INTEGER NOT NULL DEFAULT 0, suggested INTEGER NOT NULL DEFAULT 0);
CREATE TABLE IF NOT EXISTS follows(follower TEXT NOT NULL, followee TEXT NOT NULL, created INTEGER NOT NULL,
    PRIMARY KEY(follower, followee));
CREATE TABLE IF NOT EXISTS managers(id TEXT PRIMARY KEY, name TEXT NOT NULL, sex TEXT NOT NULL DEFAULT '1',
    career TEXT NOT NULL DEFAULT '', resume TEXT NOT NULL DEFAULT '');
-- Funds: their rows, facts and holdings, managers, and daily series of net values and a money fund's yields.
CREATE TABLE IF NOT EXISTS fund_facts(code TEXT PRIMARY KEY, full_name TEXT NOT NULL, founded TEXT NOT NULL,
    scale REAL NOT NULL, custodian TEXT NOT NULL, labels TEXT NOT NULL, idea TEXT NOT NULL, strategy TEXT NOT NULL,
    subtype TEXT NOT NULL, subject TEXT NOT NULL, style TEXT NOT NULL, stock_share REAL NOT NULL,
    bond_share REAL NOT NULL);
CREATE TABLE IF NOT EXISTS fund_holdings(code TEXT NOT NULL, kind TEXT NOT NULL, seq INTEGER NOT NULL,
    name TEXT NOT NULL, security TEXT NOT NULL, share REAL NOT NULL, PRIMARY KEY(code, kind, seq));
-- The seed's reference data (fund types, tags, banks, the version...), each kept as a one-element JSON array.
CREATE TABLE IF NOT EXISTS reference(name TEXT PRIMARY KEY, value TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS funds(code TEXT PRIMARY KEY, seq INTEGER NOT NULL, name TEXT NOT NULL,
    pinyin TEXT NOT NULL DEFAULT '', type TEXT NOT NULL DEFAULT '', money_type TEXT NOT NULL DEFAULT '0',
    risk_level TEXT NOT NULL DEFAULT '3', fee_rate TEXT NOT NULL DEFAULT '0.15', old_rate TEXT NOT NULL DEFAULT '1.50',
    discount TEXT NOT NULL DEFAULT '1折', min_price TEXT NOT NULL DEFAULT '10.00',
    max_price TEXT NOT NULL DEFAULT '1000000.00', status TEXT NOT NULL DEFAULT '0',
    company TEXT NOT NULL DEFAULT '澄岚基金管理有限公司', last_rise TEXT NOT NULL DEFAULT '',
    week_rise TEXT NOT NULL DEFAULT '', month_rise TEXT NOT NULL DEFAULT '', year_income TEXT NOT NULL DEFAULT '');
CREATE TABLE IF NOT EXISTS fund_managers(code TEXT NOT NULL, manager TEXT NOT NULL, seq INTEGER NOT NULL,
    PRIMARY KEY(code, manager));
CREATE TABLE IF NOT EXISTS fund_nets(code TEXT NOT NULL, day TEXT NOT NULL, net REAL NOT NULL, PRIMARY KEY(code, day))
    WITHOUT ROWID;
CREATE TABLE IF NOT EXISTS money_yields(code TEXT NOT NULL, day TEXT NOT NULL, yield7 REAL NOT NULL,
    wan REAL NOT NULL, PRIMARY KEY(code, day)) WITHOUT ROWID;
-- A market index's daily closes, against which funds and portfolios are measured.
CREATE TABLE IF NOT EXISTS index_closes(code TEXT NOT NULL, day TEXT NOT NULL, close REAL NOT NULL,
    PRIMARY KEY(code, day)) WITHOUT ROWID;
-- Programmes and the funds they hold; watch lists; the portfolios investors' pages show, each bought with its
-- amounts on its investor's portfolio_start.
CREATE TABLE IF NOT EXISTS programmes(id TEXT PRIMARY KEY, seq INTEGER NOT NULL, name TEXT NOT NULL,
    introduction TEXT NOT NULL DEFAULT '', descriptions TEXT NOT NULL DEFAULT '', deadline TEXT NOT NULL DEFAULT '1',
    risk_level INTEGER NOT NULL DEFAULT 1, year_rate REAL NOT NULL DEFAULT 0, drawdown REAL NOT NULL DEFAULT 0,
    min_price REAL NOT NULL DEFAULT 1000, buyers INTEGER NOT NULL DEFAULT 0, pinyin TEXT NOT NULL DEFAULT '',
    listed INTEGER NOT NULL DEFAULT 1);
CREATE TABLE IF NOT EXISTS programme_funds(programme TEXT NOT NULL, code TEXT NOT NULL, weight REAL NOT NULL,
    seq INTEGER NOT NULL, PRIMARY KEY(programme, code));
CREATE TABLE IF NOT EXISTS watch_funds(user_id TEXT NOT NULL, code TEXT NOT NULL, position INTEGER NOT NULL,
    PRIMARY KEY(user_id, code));
CREATE TABLE IF NOT EXISTS watch_programmes(user_id TEXT NOT NULL, programme TEXT NOT NULL,
    position INTEGER NOT NULL, PRIMARY KEY(user_id, programme));
CREATE TABLE IF NOT EXISTS portfolios(user_id TEXT NOT NULL, code TEXT NOT NULL, seq INTEGER NOT NULL,
    amount TEXT NOT NULL, PRIMARY KEY(user_id, code));
-- Posts, the funds they are about, comments, praise and questions.
CREATE TABLE IF NOT EXISTS feeds(fid TEXT PRIMARY KEY, user_id TEXT NOT NULL, created INTEGER NOT NULL,
    title TEXT NOT NULL DEFAULT '', content TEXT NOT NULL DEFAULT '', type TEXT NOT NULL DEFAULT '0',
    picture TEXT NOT NULL DEFAULT '', thumb TEXT NOT NULL DEFAULT '', relayed TEXT NOT NULL DEFAULT '',
    order_code TEXT NOT NULL DEFAULT '', order_amount TEXT NOT NULL DEFAULT '', order_type TEXT NOT NULL DEFAULT '',
    deleted INTEGER NOT NULL DEFAULT 0);
-- A post's pictures in the order of its markers "<image0>", "<image1>"..., each a file the server named.
CREATE TABLE IF NOT EXISTS feed_pictures(fid TEXT NOT NULL, seq INTEGER NOT NULL, file TEXT NOT NULL,
    PRIMARY KEY(fid, seq));
-- The funds a post is about, each with the post's time, so that a fund's posts are found newest first by its own rows.
CREATE TABLE IF NOT EXISTS feed_funds(fid TEXT NOT NULL, code TEXT NOT NULL, created INTEGER NOT NULL,
    PRIMARY KEY(fid, code));
CREATE TABLE IF NOT EXISTS comments(cid INTEGER PRIMARY KEY, target TEXT NOT NULL, reply_to TEXT NOT NULL DEFAULT '',
    user_id TEXT NOT NULL, created INTEGER NOT NULL, title TEXT NOT NULL DEFAULT '', content TEXT NOT NULL);
CREATE TABLE IF NOT EXISTS praises(user_id TEXT NOT NULL, item TEXT NOT NULL, created INTEGER NOT NULL,
    PRIMARY KEY(user_id, item));
CREATE TABLE IF NOT EXISTS questions(qid INTEGER PRIMARY KEY, asker TEXT NOT NULL, asked TEXT NOT NULL,
    created INTEGER NOT NULL, text TEXT NOT NULL, answer TEXT NOT NULL DEFAULT '');
-- What finds a user's posts, fans and questions, a post's praise, comments and relays, a fund's posts and the newest
-- posts, so a read costs what its own rows cost however many others the world holds. A world kept before them gains
-- them as it opens.
CREATE INDEX IF NOT EXISTS feeds_by_user ON feeds(user_id);
CREATE INDEX IF NOT EXISTS feeds_by_relayed ON feeds(relayed);
CREATE INDEX IF NOT EXISTS feeds_by_time ON feeds(created, CAST(fid AS INTEGER));
CREATE INDEX IF NOT EXISTS feed_funds_by_fund ON feed_funds(code, created, CAST(fid AS INTEGER));
CREATE INDEX IF NOT EXISTS comments_by_target ON comments(target);
CREATE INDEX IF NOT EXISTS praises_by_item ON praises(item);
CREATE INDEX IF NOT EXISTS follows_by_followee ON follows(followee);
CREATE INDEX IF NOT EXISTS questions_by_asked ON questions(asked);
-- How many posts each fund has that are not deleted, kept by the world as a post comes or goes, so that the fund's
-- page reads one row however many posts it has.
CREATE TABLE IF NOT EXISTS fund_post_counts(code TEXT PRIMARY KEY, posts INTEGER NOT NULL) WITHOUT ROWID;
CREATE TRIGGER IF NOT EXISTS fund_post_counted AFTER INSERT ON feed_funds
    WHEN NOT (SELECT deleted FROM feeds WHERE fid = NEW.fid) BEGIN
    INSERT INTO fund_post_counts(code, posts) VALUES (NEW.code, 1) ON CONFLICT(code) DO UPDATE SET posts = posts + 1;
END;
CREATE TRIGGER IF NOT EXISTS fund_post_removed AFTER UPDATE OF deleted ON feeds WHEN OLD.deleted <> NEW.deleted BEGIN
    UPDATE fund_post_counts SET posts = posts + CASE WHEN NEW.deleted THEN -1 ELSE 1 END
        WHERE code IN (SELECT code FROM feed_funds WHERE fid = NEW.fid);
END;
-- How many posts each user has that are not deleted, kept the same way, so that a user's counts read one row however
-- many posts they have written.
CREATE TABLE IF NOT EXISTS user_post_counts(user_id TEXT PRIMARY KEY, posts INTEGER NOT NULL) WITHOUT ROWID;
CREATE TRIGGER IF NOT EXISTS user_post_counted AFTER INSERT ON feeds WHEN NOT NEW.deleted BEGIN
    INSERT INTO user_post_counts(user_id, posts) VALUES (NEW.user_id, 1)
        ON CONFLICT(user_id) DO UPDATE SET posts = posts + 1;
END;
CREATE TRIGGER IF NOT EXISTS user_post_removed AFTER UPDATE OF deleted ON feeds WHEN OLD.deleted <> NEW.deleted BEGIN
    UPDATE user_post_counts SET posts = posts + CASE WHEN NEW.deleted THEN -1 ELSE 1 END WHERE user_id = NEW.user_id;
END;
-- The development accounts (passwords and the credential of their signed-in requests as hashes, the wrong tries at
-- each password) and their messages. An account is found by its number, openId or credential through their indexes.
CREATE TABLE IF NOT EXISTS accounts(user_id TEXT PRIMARY KEY, record TEXT NOT NULL, password TEXT NOT NULL,
    trade_password TEXT NOT NULL, credential TEXT NOT NULL, phone TEXT NOT NULL, open_id TEXT NOT NULL,
    sign_in_guesses TEXT NOT NULL, trade_guesses TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS accounts_by_phone ON accounts(phone);
CREATE INDEX IF NOT EXISTS accounts_by_open_id ON accounts(open_id);
CREATE INDEX IF NOT EXISTS accounts_by_credential ON accounts(credential);
CREATE TABLE IF NOT EXISTS messages(id INTEGER PRIMARY KEY, user_id TEXT NOT NULL, type TEXT NOT NULL,
    content TEXT NOT NULL, time TEXT NOT NULL, read INTEGER NOT NULL DEFAULT 0);
CREATE INDEX IF NOT EXISTS messages_by_user ON messages(user_id);
-- The books of money: every movement of a development account's money is a row, from which every figure is read. An
-- order is numbered by its row ("TT" and its seq); only the seeded history keeps numbers of its own. Programme
-- orders and follow-buys are numbered by their rows too, which are never numbered again.
CREATE TABLE IF NOT EXISTS ledger_accounts(user_id TEXT PRIMARY KEY);
CREATE TABLE IF NOT EXISTS ledger_orders(seq INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL,
    tty_id TEXT, detail_id TEXT, fund_code TEXT NOT NULL,
    kind INTEGER NOT NULL CHECK (kind BETWEEN 1 AND 4), cents INTEGER NOT NULL,
    pay_source INTEGER NOT NULL CHECK (pay_source BETWEEN 0 AND 2), created INTEGER NOT NULL, cancelled INTEGER NOT NULL,
    failed INTEGER NOT NULL, fail_message TEXT NOT NULL, programme_id TEXT NOT NULL, programme_name TEXT NOT NULL,
    order_id TEXT NOT NULL, follow_id TEXT NOT NULL);
-- An account's orders by kind and number (its lists' pages), by when they were placed (what may still confirm) and by
-- when they were cancelled (what was cancelled since its books were last read).
CREATE INDEX IF NOT EXISTS ledger_orders_by_kind ON ledger_orders(user_id, kind, seq);
CREATE INDEX IF NOT EXISTS ledger_orders_by_time ON ledger_orders(user_id, created);
CREATE INDEX IF NOT EXISTS ledger_orders_by_cancel ON ledger_orders(user_id, cancelled);
CREATE TABLE IF NOT EXISTS ledger_order_funds(order_seq INTEGER NOT NULL, position INTEGER NOT NULL,
    fund_code TEXT NOT NULL, cents INTEGER NOT NULL, PRIMARY KEY(order_seq, position));
CREATE TABLE IF NOT EXISTS programme_plans(seq INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL,
    programme_id TEXT NOT NULL, programme_name TEXT NOT NULL, introduction TEXT NOT NULL, planned INTEGER NOT NULL,
    created TEXT NOT NULL, program_rate REAL NOT NULL, is_remind TEXT NOT NULL, reduce INTEGER NOT NULL,
    rise INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS programme_plan_parts(order_id TEXT NOT NULL, position INTEGER NOT NULL, code TEXT NOT NULL,
    name TEXT NOT NULL, proportion REAL NOT NULL, cents INTEGER NOT NULL, PRIMARY KEY(order_id, position));
CREATE TABLE IF NOT EXISTS follow_buys(seq INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL, tuser_id TEXT NOT NULL,
    her_name TEXT NOT NULL, portfolio TEXT NOT NULL, cents INTEGER NOT NULL,
    pay_source INTEGER NOT NULL CHECK (pay_source IN (1, 2)),
    created INTEGER NOT NULL);
-- The first reply to each request key an account sent with a change, with a digest of the request it came with;
-- kept a day, found by their age and their account to let go of.
CREATE TABLE IF NOT EXISTS request_keys(request_key TEXT PRIMARY KEY, user_id TEXT NOT NULL, request TEXT NOT NULL,
    created INTEGER NOT NULL, status INTEGER NOT NULL, content_type TEXT NOT NULL, body TEXT NOT NULL);
CREATE INDEX IF NOT EXISTS request_keys_by_age ON request_keys(created);
CREATE INDEX IF NOT EXISTS request_keys_by_account ON request_keys(user_id, created);
-- The simulated accounts: virtual cash and the orders that make their holdings.
CREATE TABLE IF NOT EXISTS simulated_accounts(user_id TEXT PRIMARY KEY, cash INTEGER NOT NULL);
CREATE TABLE IF NOT EXISTS simulated_orders(seq INTEGER PRIMARY KEY AUTOINCREMENT, user_id TEXT NOT NULL,
    fund_code TEXT NOT NULL, kind INTEGER NOT NULL CHECK (kind IN (1, 2)), cents INTEGER NOT NULL, shares INTEGER NOT NULL,
    net INTEGER NOT NULL, created INTEGER NOT NULL, old_rate INTEGER NOT NULL, now_rate INTEGER NOT NULL);
)";
