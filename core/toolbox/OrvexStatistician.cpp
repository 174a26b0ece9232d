/*
 * Forwards each call to the shared analytics kit and keeps no state of its own.
 */
#include "core/toolbox/OrvexStatistician.h"

#include "platform/AnalyticsKit.h"

// Version and encryption are set before the start call, so both are in place when the kit begins;
// keep that order.
void OrvexStatistician::luanch(const QString &appVersion, const QString &appKey) {
    AnalyticsKit *kit = AnalyticsKit::shared();
    kit->setAppVersion(appVersion);
    kit->setEncryptEnabled(true);
    kit->start(appKey, 1, QString());
}

// Callers that name no provider all sign in under the one fixed here.
void OrvexStatistician::profileSignInWithPUID(const QString &puid) {
    profileSignInWithPUID(puid, QStringLiteral("Quibra"));
}

void OrvexStatistician::profileSignInWithPUID(const QString &puid, const QString &provider) {
    AnalyticsKit::shared()->profileSignIn(puid, provider);
}

void OrvexStatistician::profileSignOff() {
    AnalyticsKit::shared()->profileSignOff();
}

void OrvexStatistician::beginLogPageView(const QString &page) {
    AnalyticsKit::shared()->beginLogPageView(page);
}

void OrvexStatistician::endLogPageView(const QString &page) {
    AnalyticsKit::shared()->endLogPageView(page);
}

void OrvexStatistician::event(const QString &eventId) {
    AnalyticsKit::shared()->event(eventId);
}

void OrvexStatistician::event(const QString &eventId, const QVariantMap &attributes) {
    AnalyticsKit::shared()->event(eventId, attributes);
}
