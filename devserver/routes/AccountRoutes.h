#pragma once

#include <memory>

class DevAccounts;
class DevHttp;

// Sign-up, sign-in, WeChat sign-up, password reset and the risk questionnaire, over the shared accounts.
void installAccountRoutes(DevHttp &server, const std::shared_ptr<DevAccounts> &accounts);
