#include "app/AppScreens.h"
#include "core/app/AppDelegate.h"
#include "core/net/Config.h"
#include "core/web/PageBridge.h"
#include "platform/FirstFrame.h"
#include "platform/Fonts.h"
#include "platform/Window.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QIcon>
#include <QTimer>

int main(int argc, char **argv) {
    PageBridge::registerSchemes();
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Orbelune"));
    QApplication::setOrganizationName(QStringLiteral("Orbelune"));
    // Ties the window to the installed desktop entry, whose name and icon the desktop shows for it.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORBELUNE_APP_ID));
    Fonts::install();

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

    registerAppScreens();

    AppDelegate delegate;
    QObject::connect(&app, &QGuiApplication::applicationStateChanged, &delegate,
                     [&delegate](Qt::ApplicationState state) {
                         if (state == Qt::ApplicationActive)
                             delegate.applicationWillEnterForeground();
                     });
    delegate.didFinishLaunchingWithOptions({});
    // Decoding the icon's pictures is no part of the first frame.
    FirstFrame::after(delegate.window(), &app, [] {
        QIcon icon;
        for (const QFileInfo &size : QDir(QStringLiteral(":/icon")).entryInfoList())
            icon.addFile(size.filePath());
        QApplication::setWindowIcon(icon);
    });

    if (parser.isSet(screenshot)) {
        // Give the first screen time to receive its replies before it is captured.
        QTimer::singleShot(2000, &app, [&] {
            delegate.window()->grab().save(parser.value(screenshot));
            app.quit();
        });
    }
    return app.exec();
}
