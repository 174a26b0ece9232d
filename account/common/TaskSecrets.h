#pragma once

class NetTask;

// Drops the passwords a finished task was sent with, so they live no longer than the request.
void forgetTaskSecrets(NetTask *task);
