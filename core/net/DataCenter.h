#pragma once

#include <QObject>
#include <QJsonObject>

class Communication;
class NetTask;

// Sends every task through Communication and posts each of its replies under the task's notification name.
class DataCenter : public QObject
{
    Q_OBJECT
public:
    static const QString JsonFormatError;

    static DataCenter *datacenter();

    void requestServer(NetTask *task);

    void processResponseData(const QJsonObject &reply, NetTask *task);
    void processErrorResponseData(NetTask *task);
    void pushResponseResults(NetTask *task);

private:
    DataCenter();
    Communication *m_comm;
};
