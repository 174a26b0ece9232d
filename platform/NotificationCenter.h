#pragma once

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>
#include <QVariantMap>

#include <functional>

struct Notification {
    QString name;
    QObject *object = nullptr;
    QVariantMap userInfo;
};

// Named notifications delivered synchronously to every observer registered under the name.
// An observer is tied to a receiver object and goes away with it.
class NotificationCenter : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void(const Notification &)>;

    static NotificationCenter *defaultCenter();

    void addObserver(QObject *receiver, const QString &name, Handler handler);
    void removeObserver(QObject *receiver, const QString &name);
    void removeObserver(QObject *receiver);

    void post(const QString &name, QObject *object = nullptr, const QVariantMap &userInfo = {});

private:
    struct Observer {
        quint64 id;
        QPointer<QObject> receiver;
        Handler handler;
    };
    QHash<QString, QList<Observer>> m_observers;
    QSet<QObject *> m_watched;
    quint64 m_nextId = 0;
};
