#include "devserver/routes/ReferenceRoutes.h"

#include "devserver/http/DevServer.h"
#include "devserver/world/DevWorld.h"

void installReferenceRoutes(DevServer &server) {
    for (const auto &[path, name] :
         {std::pair{"Search/GetTag", "hotTags"}, std::pair{"fund/gettags", "fundTags"},
          std::pair{"Bank/GetAllBankList", "banks"}, std::pair{"version/getVersion", "version"}}) {
        const QString reference = QString::fromLatin1(name);
        server.route(QString::fromLatin1(path), [&server, reference](const DevServer::Request &) {
            return DevServer::Reply::success(server.world().reference(reference), QStringLiteral("成功"));
        });
    }
}
