/*
 * Declares the command line options and answers which server to use. One parser serves two passes:
 * asksForTextOnly reads the raw arguments without an application object, and process reads them
 * again once there is one. server() asks the parser, so one of the two has to run before it.
 */
#include "app/LaunchOptions.h"

#include "core/net/ServerChoice.h"
#include "platform/UserDefaults.h"

#include <QCoreApplication>

const QString LaunchOptions::ServerSetting = QStringLiteral("server");

LaunchOptions::LaunchOptions()
    : m_server(QStringLiteral("server"),
               QStringLiteral("The server to talk to: development (the development world, started beside the program "
                              "when nothing answers there), production, pre-release, or a development world's API "
                              "and web addresses, as in \"http://127.0.0.1:8094 http://127.0.0.1:8081\". Without it, "
                              "the settings file's \"server\" says; without that, development."),
               QStringLiteral("server"))
    , m_screenshot(QStringLiteral("screenshot"),
                   QStringLiteral("Once the first screen has its replies, render it to this PNG file and quit."),
                   QStringLiteral("file"))
    , m_dump(QStringLiteral("dump"),
             QStringLiteral("Once the first screen has its replies, write what the window says to a screen reader "
                            "to this text file."),
             QStringLiteral("file")) {
    m_parser.setApplicationDescription(QStringLiteral("Orbelune: fund investing in a phone-sized window."));
    m_parser.addHelpOption();
    m_parser.addVersionOption();
    m_parser.addOptions({m_server, m_screenshot, m_dump});
}

// Uses parse, which only records what it finds, whereas process would print the text and exit.
// Errors such as an unknown option are passed over here and come up in process.
bool LaunchOptions::asksForTextOnly(int argc, char **argv) {
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    m_parser.parse(arguments);
    // addHelpOption brings help-all along with help, so both are asked for.
    return m_parser.isSet(QStringLiteral("help")) || m_parser.isSet(QStringLiteral("help-all")) ||
           m_parser.isSet(QStringLiteral("version"));
}

void LaunchOptions::process(const QCoreApplication &app) {
    // Ends the program itself after printing help or version, or on an option it does not know;
    // code after this call can count on a valid command line.
    m_parser.process(app);
}

// The command line wins over the stored setting, and the built-in default counts only when neither
// is there. The option's value is returned as typed, without a check here.
QString LaunchOptions::server() const {
    if (m_parser.isSet(m_server))
        return m_parser.value(m_server);
    const QVariant stored = UserDefaults::standardUserDefaults()->value(ServerSetting);
    return stored.isValid() ? stored.toString() : ServerChoice::DefaultSetting;
}
