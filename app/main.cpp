#include "core/net/Config.h"
#include "core/session/MobileSession.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>
#include <QTimer>

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orbelune"));
    QApplication::setOrganizationName(QStringLiteral("Orbelune"));

    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption workMode(QStringLiteral("work-mode"),
                                      QStringLiteral("0 development server, 1 production, 2 pre-release."),
                                      QStringLiteral("mode"), QStringLiteral("1"));
    const QCommandLineOption screenshot(QStringLiteral("screenshot"),
                                        QStringLiteral("Render the first screen to this PNG file and quit."),
                                        QStringLiteral("file"));
    parser.addOptions({workMode, screenshot});
    parser.process(app);
    Config::setLaunchWorkModel(parser.value(workMode).toInt());
    MobileSession::shareInstance();

    QLabel window(QStringLiteral("Orbelune"));
    window.resize(375, 667);
    window.show();

    if (parser.isSet(screenshot)) {
        // Give the first screen time to receive its replies before it is captured.
        QTimer::singleShot(2000, &app, [&] {
            window.grab().save(parser.value(screenshot));
            app.quit();
        });
    }
    return app.exec();
}
