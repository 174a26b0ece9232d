#pragma once

class DevServer;

// Installs every path the server answers by code. Each family of paths has its own installer beside this file.
void installRoutes(DevServer &server);
