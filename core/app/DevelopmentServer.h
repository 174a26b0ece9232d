#pragma once

#include <QObject>
#include <QProcess>
#include <QTimer>

// The development server the program runs as its own child when the development world it is to talk to lies on this
// machine and nothing answers there: the server program installed beside it, its world kept in the user's data
// folder. Requests wait until the child answers; the child ends with this object. A server that already answers
// at the world's address, such as another program's child, is used as it is and left running; when a request fails
// and it no longer answers, a child is started then.
class DevelopmentServer : public QObject {
    Q_OBJECT
public:
    // How long requests wait for a child that has not answered; then they go, and fail if nothing answers yet.
    static constexpr int AnswerTimeout = 60000;

    // `program` is the server's program and `worldFolder` the folder its world is kept in.
    DevelopmentServer(const QString &program, const QString &worldFolder, QObject *parent = nullptr);
    // Ends the child and waits for it.
    ~DevelopmentServer() override;

    // The server installed beside the running program: in the same folder, in the build folder as once installed.
    static QString besideProgram();
    // The folder in the user's data folder for the world of the server the app starts.
    static QString userWorldFolder();

    // Starts the child for the world Config names when the world's address is on this machine, nothing answers
    // there and the program is there to run; requests made meanwhile wait for it. True when a child was started.
    bool start();
    bool isRunning() const { return m_process.state() != QProcess::NotRunning; }
    qint64 processId() const { return m_process.processId(); }

Q_SIGNALS:
    // Once for each start: requests go, as the child answers, has ended or failed to start, or did not answer in
    // time.
    void ready();

private:
    void releaseRequests();

    QString m_program;
    QString m_worldFolder;
    QProcess m_process;
    QTimer m_patience;
    bool m_waiting = false;
};
