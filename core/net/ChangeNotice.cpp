#include "core/net/ChangeNotice.h"

#include <QHash>

namespace {

// Keyed as the server reads paths: without regard to case or leading slashes.
const QHash<QString, ChangeNotice::Kinds> &changingPaths() {
    using N = ChangeNotice;
    static const QHash<QString, N::Kinds> paths{
        {"feed/praisefeed", N::Feeds},
        {"feed/delpraise", N::Feeds},
        {"feed/comment", N::Feeds},
        {"feed/delfeed", N::Feeds},
        {"feed/publish", N::Feeds},
        {"comment/add", N::Feeds},
        {"comment/addpraise", N::Feeds},
        {"comment/delpraise", N::Feeds},
        {"userqa/question", N::Feeds},
        {"userqa/answer", N::Feeds},
        {"userqa/del", N::Feeds},
        {"relate/follow", N::Follows},
        {"relate/unfollow", N::Follows},
        {"relate/follows", N::Follows},
        {"optional/addoptional", N::WatchList},
        {"optional/deloptional", N::WatchList},
        {"optional/editoptional", N::WatchList},
        {"fundinfo/userbuyfund", N::Money},
        {"fundinfo/redemptionfund", N::Money},
        {"fundinfo/buyfundgroup", N::Money},
        {"programme/userbuyprogramme", N::Money},
        {"programme/payprogrammefund", N::Money},
        {"userassets/postredemptionorderfund", N::Money},
        {"userassets/cancel", N::Money},
        {"userassets/updateorder", N::Money},
        {"money/recharge", N::Money},
        {"money/withdraw", N::Money},
        {"simulation/userbuyfund", N::Simulated},
        {"simulation/redemptionfund", N::Simulated},
        {"account/changenick", N::Profile},
        {"account/changesex", N::Profile},
        {"account/changesign", N::Profile},
        {"account/uploadimage", N::Profile},
        {"account/bandcard", N::Profile},
        {"account/confirminvitecode", N::Profile},
        {"userassets/fraction", N::Profile},
        // A sign-in may be someone else's.
        {"account/login", N::Everything},
        {"account/loginwx", N::Everything},
        {"account/register", N::Everything},
        {"account/wxregisterstep3", N::Everything},
    };
    return paths;
}

} // namespace

ChangeNotice *ChangeNotice::shared() {
    static ChangeNotice notice;
    return &notice;
}

ChangeNotice::Kinds ChangeNotice::kindsOf(const QString &path) {
    qsizetype start = 0;
    while (start < path.size() && path.at(start) == u'/')
        ++start;
    return changingPaths().value(path.mid(start).toLower());
}

void ChangeNotice::endSession() {
    Q_EMIT sessionEnded();
}

void ChangeNotice::post(Kinds kinds, const QObject *origin) {
    if (kinds)
        Q_EMIT changed(kinds, origin);
}
