#pragma once

#include <QSet>
#include <QString>

class DevServer;
class QRandomGenerator;

// Makes the development server misbehave: each time it shuffles, every path the app has asked for so far gets,
// at random, its normal reply, a failure code, "-800", a body that is not an object, HTTP 500 or a 3-second
// delay; now and then the whole API refuses connections until the next shuffle.
class SoakChaos {
public:
    SoakChaos(DevServer &server, QRandomGenerator &random);
    // Returns what it did, for the event log.
    QString shuffle();

private:
    DevServer &m_server;
    QRandomGenerator &m_random;
    QString m_hostName;
    // Paths asked for so far; the server's own log is emptied at each shuffle, or it would grow for the whole run.
    QSet<QString> m_seen;
};
