#pragma once

#include <QList>

// Ports of 127.0.0.1 that nothing listens on, for a server the test starts later. They are taken below the range the
// system hands out to servers on port 0 and to outgoing connections, so the servers and clients of other tests
// running beside this one cannot come to hold them in the meantime.
namespace UnusedPorts {

QList<quint16> take(int count);

} // namespace UnusedPorts
