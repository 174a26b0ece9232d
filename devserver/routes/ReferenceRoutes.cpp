/*
 * Serves four open lookups, each a small handler that names one piece of the world's reference
 * data and lets reference() wrap it in a success reply. The request itself is ignored, so the
 * answer depends on the world alone.
 */
#include "devserver/routes/ReferenceRoutes.h"

#include "devserver/http/DevHttp.h"
#include "devserver/routes/RouteTable.h"
#include "devserver/world/DevWorld.h"

namespace {

struct References {
    // Borrowed, not owned: the installed handlers go on using it, so the world must outlive them.
    DevWorld &world;
};

DevHttp::Reply reference(const References &references, const QString &name) {
    return DevHttp::Reply::success(references.world.reference(name), QStringLiteral("成功"));
}

DevHttp::Reply hotTags(const References &references, const DevHttp::Request &) {
    return reference(references, QStringLiteral("hotTags"));
}

DevHttp::Reply fundTags(const References &references, const DevHttp::Request &) {
    return reference(references, QStringLiteral("fundTags"));
}

DevHttp::Reply banks(const References &references, const DevHttp::Request &) {
    return reference(references, QStringLiteral("banks"));
}

DevHttp::Reply version(const References &references, const DevHttp::Request &) {
    return reference(references, QStringLiteral("version"));
}

// Rows leave out the kind and so are reads; a new lookup needs a handler and a row here.
const RouteTable::Open<const References> Answers[] = {
    {"Search/GetTag", hotTags},
    {"fund/gettags", fundTags},
    {"Bank/GetAllBankList", banks},
    {"version/getVersion", version},
};

} // namespace

void installReferenceRoutes(DevHttp &server, DevWorld &world) {
    RouteTable::install(server, std::make_shared<const References>(References{world}), Answers);
}
