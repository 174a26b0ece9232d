#pragma once

#include <memory>

class DevAccounts;
class DevServer;

// Sign-up, sign-in, WeChat sign-up, password reset and the risk questionnaire, over the shared accounts.
void installAccountRoutes(DevServer &server, const std::shared_ptr<DevAccounts> &accounts);
