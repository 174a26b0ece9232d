#pragma once

#include "core/toolbox/ModelClass.h"

#include <QString>

// One message of the message centre.
struct MessageModel {
    Q_GADGET
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString create_time MEMBER create_time)
    Q_PROPERTY(QString type MEMBER type)
    Q_PROPERTY(QString read_status MEMBER read_status)

public:
    QString content;
    QString create_time;
    QString type;
    QString read_status;
    // The row height worked out when the message arrives; not a reply key.
    float cellHeight = 0;

    friend bool operator==(const MessageModel &a, const MessageModel &b) {
        return a.content == b.content && a.create_time == b.create_time && a.type == b.type &&
               a.read_status == b.read_status;
    }
};
ORBELUNE_MODEL(MessageModel);
