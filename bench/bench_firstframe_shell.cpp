// The app's own start-up to its first frame, as app/main.cpp runs it; bench/startup compares it with
// bench_firstframe_bare.
#include "app/AppScreens.h"
#include "bench/FirstFrameMarks.h"
#include "core/app/AppDelegate.h"
#include "core/app/DevelopmentServer.h"
#include "core/web/PageBridge.h"
#include "platform/Fonts.h"
#include "platform/Window.h"

#include <QApplication>

int main(int argc, char **argv) {
    FirstFrameMarks marks;
    PageBridge::registerSchemes();
    QApplication app(argc, argv);
    // Qt derives per-application folders from these names, so they are set before the steps below.
    QApplication::setApplicationName(QStringLiteral("Orbelune"));
    QApplication::setOrganizationName(QStringLiteral("Orbelune"));
    Fonts::install();
    DevelopmentServer developmentServer(DevelopmentServer::besideProgram(), DevelopmentServer::userWorldFolder());
    developmentServer.start();
    registerAppScreens();
    AppDelegate delegate;
    delegate.didFinishLaunchingWithOptions({});
    // The delegate is asked for its window after it has launched. Server and delegate are locals
    // of main, so they live through exec(); on return the delegate is destroyed before the server,
    // and both before app.
    marks.watch(delegate.window());
    return app.exec();
}
