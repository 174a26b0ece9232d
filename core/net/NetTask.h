#pragma once

#include "core/net/NetRequest.h"
#include "core/net/NetTaskState.h"

#include <QObject>

// One call to the server and its reply. A task belongs to the object that built it (its parent), and a reply
// never reaches a task whose owner is gone. It carries the session generation it was built in, and only that
// session's requests are sent or answered (DataCenter).
class NetTask : public QObject, public NetTaskState {
    Q_OBJECT
public:
    explicit NetTask(QObject *parent = nullptr);
    // A task that holds `state`, such as a reply kept after its own task went.
    explicit NetTask(const NetTaskState &state, QObject *parent = nullptr);

    // Builds a task owned by `owner` whose reply notification is the owner's class name. The key "pass" never
    // travels; an empty method means GET.
    static NetTask *construct(QObject *owner, const NetRequest &request);

    const NetTaskState &state() const { return *this; }
    // The request as the road sends it.
    NetRequest request() const { return {ident, params, method, once, cacheable, changes}; }

    // The server's word that the call did what it asked.
    bool isSuccess() const { return code == QLatin1String("100"); }
    // No usable reply came: the transfer failed, the app was offline, or the server answered with the same code.
    bool isUnanswered() const { return code == UnansweredCode; }
    // Sent, but no usable reply came back: a change may or may not have been made.
    bool isOutcomeUnknown() const { return sent && isUnanswered(); }

    // The road is done with the task, which goes on the next turn; one that never had an answer, such as one cut off
    // at its session's end, says so first.
    void letGo();

    static const QString UnansweredCode;

Q_SIGNALS:
    // The task goes without any answer having been posted, and none ever will be: nothing need wait on it.
    void unanswered();
};
