#include "app/AppScreens.h"
#include "app/FirstScreenCapture.h"
#include "app/LaunchOptions.h"
#include "app/ServerRefusal.h"
#include "core/app/AppDelegate.h"
#include "core/app/DevelopmentServer.h"
#include "core/net/Config.h"
#include "core/net/ServerChoice.h"
#include "core/screens/UpdateCheck.h"
#include "core/web/PageBridge.h"
#include "platform/FirstFrame.h"
#include "platform/Fonts.h"
#include "platform/QuitSignals.h"
#include "platform/UserDefaults.h"
#include "platform/Window.h"

#include <QApplication>
#include <QDir>
#include <QIcon>

namespace {

void nameApplication() {
    QCoreApplication::setApplicationName(QStringLiteral("Orbelune"));
    QCoreApplication::setOrganizationName(QStringLiteral("Orbelune"));
    QCoreApplication::setApplicationVersion(UpdateCheck::BuiltInVersion);
}

} // namespace

int main(int argc, char **argv) {
    LaunchOptions options;
    // Answered before the GUI application is made, so they need no display.
    if (options.asksForTextOnly(argc, argv)) {
        QCoreApplication textOnly(argc, argv);
        nameApplication();
        options.process(textOnly);
    }

    PageBridge::registerSchemes();
    QApplication app(argc, argv);
    nameApplication();
    // Ties the window to the installed desktop entry, whose name and icon the desktop shows for it.
    QGuiApplication::setDesktopFileName(QStringLiteral(ORBELUNE_APP_ID));
    options.process(app);
    const std::optional<ServerChoice> server = ServerChoice::named(options.server());
    if (!server)
        return ServerRefusal::refuse(options.server(), options.serverFromCommandLine(),
                                     UserDefaults::standardUserDefaults()->fileName());
    Config::setLaunchServer(*server);
    // Stopped by a signal, the program quits as from its window, ending the server it started.
    QObject::connect(QuitSignals::shared(), &QuitSignals::received, &app, &QCoreApplication::quit);
    Fonts::install();

    DevelopmentServer developmentServer(DevelopmentServer::besideProgram(), DevelopmentServer::userWorldFolder());
    developmentServer.start();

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

    if (!options.screenshot().isEmpty() || !options.dump().isEmpty()) {
        auto *capture = new FirstScreenCapture(delegate.window(), options.screenshot(), options.dump(), &app);
        if (!options.screenshot().isEmpty())
            QObject::connect(capture, &FirstScreenCapture::captured, &app, &QCoreApplication::quit);
    }
    return app.exec();
}
