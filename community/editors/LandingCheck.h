#pragma once

#include "core/api/CommunityApi.h"

#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <functional>
#include <optional>

class NetTask;

// Tells the writer whether a post or comment whose reply was lost after sending shows where it would; whether a
// second send makes it again is the server's to decide, by the send's request key. Before the text goes it reads
// where the text would show and notes the writer's items with the same text there already; after a lost reply it
// reads again for one that was not there. A kind with nowhere to read, or a read that fails, cannot be known, and a
// text not found yet may still come.
class LandingCheck : public QObject {
    Q_OBJECT
public:
    enum class Outcome { Landed, Missing, Unknown };

    // Our own words: the server gives none for a reply that never came.
    static const QString UnknownMessage;

    explicit LandingCheck(QObject *parent);

    // Reading, before or after a send.
    bool isRunning() const { return bool(m_done); }
    // Notes what shows before `sent` goes, then runs `send`, whatever the read gave. The same text sent again while
    // the outcome of its last send is unknown keeps what showed before that one: by now it may show the text.
    void before(const CommunityApi::Text &sent, std::function<void()> send);
    // Reads again after the reply to `sent` was lost. A text that landed is told to every screen as the send's own
    // reply would have told it, made by the editor that owns this check, and sending it again is a new action.
    void after(const NetTask *sent, std::function<void(Outcome)> done);
    // Forgets a read under way: its reply runs nothing, so a text whose editor was left is not sent after all.
    void stop();
    // What the writer is told of a text that did not land or may have, and for how long: the word of a text that
    // may have landed is long and shows until it can be read.
    static QString wordFor(Outcome outcome);
    static int durationFor(Outcome outcome);

Q_SIGNALS:
    // A read was cut off with no answer, as at its session's end: nothing follows it, and a text that was to go
    // after it does not.
    void cutOff();

private:
    void read(std::function<void(const NetTask *)> done);
    void take(NetTask *task);
    // The ids of the writer's items with the sent text in a reply, or nothing when the read failed.
    std::optional<QSet<QString>> likeSent(const NetTask *task, bool *fullPage) const;

    std::optional<CommunityApi::ReadBack> m_reading;
    NetRequest m_sent;
    // The last text sent whose outcome is unknown.
    std::optional<NetRequest> m_unsettled;
    ChangeNotice::Kinds m_sentChanges;
    QString m_writer;
    QString m_content;
    std::optional<QString> m_title;
    std::optional<QSet<QString>> m_before;
    QPointer<NetTask> m_task;
    std::function<void(const NetTask *)> m_done;
};
