/*
 * Removes the password entries from the task's own parameters in place.
 */
#include "account/common/TaskSecrets.h"

#include "core/net/NetTask.h"

void forgetTaskSecrets(NetTask *task) {
    for (const char *key : {"pwd", "new_pwd", "password"})
        task->params.remove(QLatin1String(key));
}
