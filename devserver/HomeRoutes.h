#pragma once

class DevServer;

// The home family: the home page and the searches, whose replies depend on the query and whose picture
// addresses point at this server's own web port.
void installHomeRoutes(DevServer &server);
