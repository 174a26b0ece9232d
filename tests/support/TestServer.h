#pragma once

#include "devserver/app/DevServer.h"

// A development server on free loopback ports, recording the requests it receives, with the app's Config pointed at
// it in development mode.
class TestServer : public DevServer {
public:
    TestServer();
    QString apiHost() const;
    QString webBasePath() const;
};
