#include "platform/network/HttpThread.h"

#include "platform/network/HttpEngine.h"

HttpThread::HttpThread(Make make)
    : m_receiver(new QObject) {
    m_thread.setObjectName(QStringLiteral("http"));
    m_receiver->moveToThread(&m_thread);
    QObject::connect(&m_thread, &QThread::finished, m_receiver, &QObject::deleteLater);
    m_thread.start();
    QMetaObject::invokeMethod(
        m_receiver, [this, make = std::move(make)] { m_engine = make(); }, Qt::QueuedConnection);
}

HttpThread::~HttpThread() {
    stop();
}

void HttpThread::post(Call call) {
    const QMutexLocker lock(&m_lock);
    if (!m_stopped)
        QMetaObject::invokeMethod(
            m_receiver, [this, call = std::move(call)] { call(*m_engine); }, Qt::QueuedConnection);
}

bool HttpThread::wait(const Call &call) {
    const QMutexLocker lock(&m_lock);
    if (m_stopped)
        return false;
    QMetaObject::invokeMethod(
        m_receiver, [this, &call] { call(*m_engine); }, Qt::BlockingQueuedConnection);
    return true;
}

void HttpThread::stop() {
    {
        const QMutexLocker lock(&m_lock);
        if (m_stopped)
            return;
        m_stopped = true;
        // After every call made before.
        QMetaObject::invokeMethod(
            m_receiver,
            [this] {
                delete std::exchange(m_engine, nullptr);
                m_thread.quit();
            },
            Qt::QueuedConnection);
    }
    m_thread.wait();
}
