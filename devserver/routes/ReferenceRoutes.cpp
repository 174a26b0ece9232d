#include "devserver/routes/ReferenceRoutes.h"

#include "devserver/http/DevHttp.h"
#include "devserver/world/DevWorld.h"

void installReferenceRoutes(DevHttp &server, DevWorld &world) {
    for (const auto &[path, name] :
         {std::pair{"Search/GetTag", "hotTags"}, std::pair{"fund/gettags", "fundTags"},
          std::pair{"Bank/GetAllBankList", "banks"}, std::pair{"version/getVersion", "version"}}) {
        const QString reference = QString::fromLatin1(name);
        server.route(QString::fromLatin1(path), [&world, reference](const DevHttp::Request &) {
            return DevHttp::Reply::success(world.reference(reference), QStringLiteral("成功"));
        });
    }
}
