/*
 * Prints the refusal on the error output first, then blocks in a message box if the platform has a
 * screen. Both texts use the copy of the setting that withoutSecrets returns, and both ways out
 * give the same exit status. A QApplication must already exist, because the platform name and the
 * box depend on it.
 */
#include "app/ServerRefusal.h"

#include "core/net/ServerChoice.h"

#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>

#include <cstdio>

namespace {

// A window shows where the platform has a screen: the offscreen and minimal ones have none.
bool hasDisplay() {
    const QString platform = QGuiApplication::platformName();
    return platform != QLatin1String("offscreen") && platform != QLatin1String("minimal");
}

} // namespace

int ServerRefusal::refuse(const QString &setting, bool fromCommandLine, const QString &settingsFile) {
    const QString shown = ServerChoice::withoutSecrets(setting);
    std::fprintf(stderr, "orbelune: no server is named \"%s\" (see --help)\n", qPrintable(shown));
    if (!hasDisplay())
        return ExitStatus;
    const QString where = fromCommandLine ? QStringLiteral("命令行的 --server")
                                          : QStringLiteral("设置文件 %1 中的 server").arg(settingsFile);
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Orbelune"), QStringLiteral("无法使用所设置的服务器"),
                    QMessageBox::Ok);
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.setTextFormat(Qt::PlainText);
    // The two-argument arg() fills both places in one pass, so a "%1" or "%2" inside the setting
    // itself stays as typed.
    box.setInformativeText(
        QStringLiteral("%1 是“%2”，它不是 development、production 或 pre-release，也不是以空格分开的 API 地址和网页地址"
                       "（http 或 https 的地址，不含用户名和密码）。请改正后再打开 Orbelune。")
            .arg(where, shown));
    box.exec();
    return ExitStatus;
}
