/*
 * Turns a version reply into at most one update alert. The reply first ends the check for the run
 * and its version is stored; then UpdateCheck decides whether an alert is due. The user's answer
 * arrives later in a callback, which either tries the reply's address or runs `declined`.
 */
#include "core/screens/VersionAlert.h"

#include "core/net/ReplyCodes.h"
#include "core/net/ReplyModels.h"
#include "core/screens/UpdateCheck.h"
#include "core/toolbox/Utils.h"
#include "platform/AlertView.h"

#include <QDesktopServices>
#include <QPointer>

namespace {
constexpr int UpdateOptionalTag = 101;
constexpr int UpdateRequiredTag = 102;
} // namespace

void VersionAlert::answerReply(const QJsonObject &reply, QObject *context, std::function<void()> declined) {
    UpdateCheck::setDone();
    const QJsonObject result = ReplyModels::result(reply).toObject();
    const QString address = result.value(QLatin1StringView("IOSUrl")).toString();
    // A reply without "isUpdate" counts as "0", while one that has it goes through
    // getNotNilString() first.
    const QString isUpdate = result.contains(QLatin1StringView("isUpdate"))
                                 ? Utils::getNotNilString(result.value(QLatin1StringView("isUpdate")).toVariant())
                                 : QStringLiteral("0");
    const QString version = Utils::getNotNilString(result.value(QLatin1StringView("version")).toVariant());
    // Stored before the test below, so the server's version is kept even when it calls for no
    // alert.
    Utils::setSoftVersion(version);
    if (!UpdateCheck::isNewer(version) || !UpdateCheck::mayShowAlert())
        return;
    // Noted before the alert appears, so a second reply handled while it is still open adds no
    // other.
    UpdateCheck::noteAlertShown();
    const bool required = ReplyCodes::isSet(isUpdate);
    const QString title = QStringLiteral("发现新版本v%1").arg(version);
    auto *alert = required ? new AlertView(title, QStringLiteral("您的Orbelune版本过旧,请更新最新版本"), nullptr,
                                           QString(), {QStringLiteral("更新")})
                           : new AlertView(title, QStringLiteral("快来体验Orbelune最新版本吧!"), nullptr,
                                           QStringLiteral("暂不"), {QStringLiteral("更新")});
    alert->setTag(required ? UpdateRequiredTag : UpdateOptionalTag);
    // "更新" is the only button of a required update and the second of an optional one.
    const int updateButton = required ? 0 : 1;
    alert->setCallback(
        [guard = QPointer<QObject>(context), declined = std::move(declined), address, updateButton](int index) {
            // The answer comes after this function has returned, and the context may be gone by
            // then; QPointer turns null when its object is destroyed, and nothing is run for it.
            if (!guard)
                return;
            UpdateCheck::setDone();
            // With an empty address even "更新" falls through to `declined`, so the user is not left
            // without a next step.
            if (index == updateButton && !address.isEmpty()) {
                const QUrl url(address);
                if (UpdateCheck::mayOpen(url))
                    QDesktopServices::openUrl(url);
                return;
            }
            declined();
        });
    alert->show();
}
