#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>

class QCoreApplication;

// The program's command line. The server comes from it, else from the settings file, else it is the development
// world.
class LaunchOptions {
public:
    // The settings file's key for the server.
    static const QString ServerSetting;

    LaunchOptions();

    // Whether the command line asks only for a text (--help, --version), which needs no display.
    bool asksForTextOnly(int argc, char **argv);
    // Reads the application's command line; answers --help and --version, and refuses a bad command line, by
    // ending the program.
    void process(const QCoreApplication &app);

    QString server() const;
    // Whether the server comes from the command line rather than the settings file.
    bool serverFromCommandLine() const { return m_parser.isSet(m_server); }
    QString screenshot() const { return m_parser.value(m_screenshot); }
    QString dump() const { return m_parser.value(m_dump); }

private:
    QCommandLineParser m_parser;
    const QCommandLineOption m_server;
    const QCommandLineOption m_screenshot;
    const QCommandLineOption m_dump;
};
