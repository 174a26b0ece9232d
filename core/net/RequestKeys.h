#pragma once

#include <QByteArray>
#include <QHash>
#include <QObject>
#include <QPointer>
#include <QString>

class NetTask;

// The request key every change of the server's state carries, made for one user action. The same change sent again
// while its outcome is unknown (from the same screen or another) carries the same key, and the server, which keeps
// each key's first reply, makes it once. Once the outcome is known, or the change differs, it is a new action.
class RequestKeys {
public:
    // The field the key travels in.
    static const QString Field;

    static RequestKeys *shared();

    // The key for the change `task` sends. A screen's next, different change lets its earlier one go, so a change
    // undone and made again is not taken for a repeat; the end of the session lets every one go.
    QString keyFor(const NetTask &task);
    // The outcome of the change that carried `key` is known: the same change sent again is a new action.
    void settle(const QString &key);

private:
    RequestKeys();
    // What the change sends, minus its key, as a digest keyed by a secret of this run: the trade password it may
    // carry is kept nowhere.
    QByteArray digest(const NetTask &task) const;

    struct Kept {
        QString key;
        QPointer<QObject> owner;
    };
    QHash<QByteArray, Kept> m_kept;
    QByteArray m_secret;
};
