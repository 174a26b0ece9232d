#include "tests/support/UnusedPorts.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTcpServer>

#include <memory>
#include <vector>

namespace {

constexpr quint16 LowestPort = 10000;

// The lowest port the system gives out by itself.
quint16 handedOutFrom() {
    QFile range(QStringLiteral("/proc/sys/net/ipv4/ip_local_port_range"));
    bool ok = false;
    const quint16 low =
        range.open(QIODevice::ReadOnly) ? range.readAll().simplified().split(' ').value(0).toUShort(&ok) : 0;
    return ok && low > LowestPort + 1000 ? low : 32768;
}

} // namespace

QList<quint16> UnusedPorts::take(int count) {
    const quint16 end = handedOutFrom();
    // Each probe keeps its port until all are chosen, so no two of them are the same.
    std::vector<std::unique_ptr<QTcpServer>> probes;
    QList<quint16> ports;
    while (ports.size() < count) {
        const auto port = quint16(QRandomGenerator::global()->bounded(LowestPort, end));
        auto probe = std::make_unique<QTcpServer>();
        if (!probe->listen(QHostAddress::LocalHost, port))
            continue;
        ports.append(port);
        probes.push_back(std::move(probe));
    }
    return ports;
}
