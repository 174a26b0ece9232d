#pragma once

#include "devserver/DevServer.h"

#include <memory>

// A development server on free loopback ports, with the app's Config pointed at it in development mode.
class TestServer : public DevServer
{
public:
    TestServer();
    QString apiHost() const;
    QString webBasePath() const;
};

// A fresh server on the ports a server of this test let go a moment ago, or null. An outgoing connection of another
// program may have taken one of them in between, so it tries again until that connection ends.
std::unique_ptr<DevServer> restartedServer(quint16 apiPort, quint16 webPort);
