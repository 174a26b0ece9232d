#pragma once

#include "devserver/world/DevFeeds.h"

#include <QList>
#include <QString>

class DevWorld;

// The comments of the world: on a post (its detail lists them, each with its own replies), and replies to a
// critique (its reply list shows them, a reply to a reply naming the one it answers). Each counts its praise and its
// replies from the world's rows.
class DevComments {
public:
    explicit DevComments(DevWorld &world)
        : m_world(world) {}

    // A comment or a reply as the viewer sees it.
    struct Comment {
        QString cid;
        QString userId;
        QString nickname;
        // A path of the web port.
        QString avatar;
        QString title;
        QString content;
        qint64 created = 0;
        int replies = 0;
        int praises = 0;
        bool praised = false;
        // The critique's reply it answers and its author's nickname; empty for none.
        QString answered;
        QString answeredNickname;
    };
    // A comment of a post's detail with the first of its replies.
    struct Thread {
        Comment comment;
        QList<Comment> firstReplies;
    };

    // The new comment's id. `target` is the post or comment it answers; `replyTo` the critique's reply it answers.
    QString add(const QString &userId, const QString &target, const QString &content,
                const QString &replyTo = QString());
    // The author of a comment the world holds; null otherwise.
    QString authorOf(const QString &cid) const;
    // A comment goes with its replies.
    DevFeeds::Removal remove(const QString &userId, const QString &cid);

    // Oldest first, as a post's detail lists its comments: the first replies of each come with it.
    QList<Thread> ofFeed(const QString &feedId, const QString &viewer) const;
    // The replies of a comment that its row in the detail left out.
    QList<Comment> rest(const QString &commentId) const;
    // Oldest first: the replies to a critique.
    QList<Comment> ofCritique(const QString &critiqueId, const QString &viewer) const;

    // A comment's row in the detail carries this many of its replies.
    static constexpr int RepliesShown = 3;

private:
    // The comments answering `target`, oldest first.
    QList<Comment> of(const QString &target, const QString &viewer) const;

    DevWorld &m_world;
};
