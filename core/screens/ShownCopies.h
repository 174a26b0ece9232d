#pragma once

#include <QHash>
#include <QJsonObject>
#include <QString>
#include <QVariantList>

class NetTask;

// The cached copy of each path a screen has handled, kept until the fresh reply of its task comes: a fresh reply that
// says what the copy said would only build the same screen again.
class ShownCopies {
public:
    // Keeps a cached copy and answers false; for a fresh reply, whether it repeats the copy its task brought. Where a
    // repeat may not pass (`mayPass` false, a screen that handles every reply) the comparison, which walks the whole
    // reply, is spared.
    bool repeats(const NetTask &task, bool mayPass);

private:
    struct Copy {
        QString taskId;
        QJsonObject content;
        QVariantList rows;
    };
    QHash<QString, Copy> m_copies;
};
