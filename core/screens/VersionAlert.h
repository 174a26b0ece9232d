#pragma once

#include <QJsonObject>
#include <QObject>

#include <functional>

// The "update" alert a version reply calls for: when the version the server names is newer than this build, and no
// alert has been shown this run, the user is offered the update ("暂不" or "更新") or, when the server requires it,
// pressed to it ("更新" alone). "更新" opens the address the reply gives.
class VersionAlert {
public:
    VersionAlert() = delete;

    // Takes a successful version reply, which ends the check for the run. `declined` runs, while `context` lives,
    // when the user answers the alert without an address being opened.
    static void answerReply(const QJsonObject &reply, QObject *context, std::function<void()> declined);
};
