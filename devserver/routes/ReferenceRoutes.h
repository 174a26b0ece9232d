#pragma once

class DevHttp;
class DevWorld;

// The paths that answer with the world's reference data: the search's hot tags, the fund filter's tags, the banks
// a card may belong to and the app's current version.
void installReferenceRoutes(DevHttp &server, DevWorld &world);
