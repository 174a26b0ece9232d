/*
 * Builds a POST request for the version path and hands it back; nothing is sent here.
 */
#include "core/api/VersionApi.h"

const QString VersionApi::VersionPath = QStringLiteral("/version/getVersion");

NetRequest VersionApi::version() {
    return {VersionPath, {}, QStringLiteral("POST")};
}
