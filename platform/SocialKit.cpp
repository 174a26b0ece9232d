/*
 * Answers shares and sign-ins from stored outcomes, through a zero timer, so a callback runs after
 * the call that asked has returned. A share's preset result serves once; the credential stays
 * until it is replaced or cancelled.
 */
#include "platform/SocialKit.h"

#include <QTimer>

namespace {
const QString NoClient = QStringLiteral("未安装客户端");
}

SocialKit *SocialKit::shared() {
    static SocialKit kit;
    return &kit;
}

void SocialKit::registerApp(const QString &appKey, const QList<Platform> &platforms) {
    m_appKey = appKey;
    m_platforms = platforms;
}

void SocialKit::configure(Platform, const QString &, const QString &, const QString &) {
    // Platform identifiers only matter to the real clients, none of which exists here.
}

void SocialKit::presentShare(const Share &share, std::function<void(ShareResult, const QString &)> done) {
    m_lastShare = share;
    Q_EMIT shareRequested();
    // Read after shareRequested(), so a slot can still set the outcome of this very share.
    const std::pair<ShareResult, QString> outcome = m_nextResult.value_or(std::pair{ShareResult::Failure, NoClient});
    m_nextResult.reset();
    QTimer::singleShot(0, this, [done, outcome] { done(outcome.first, outcome.second); });
}

void SocialKit::fetchWeChatCredential(std::function<void(std::optional<WeChatCredential>, const QString &)> done) {
    // Copied now: a cancel before the timer fires does not change this answer.
    const auto credential = m_credential;
    QTimer::singleShot(0, this, [done, credential] { done(credential, credential ? QString() : NoClient); });
}

void SocialKit::cancelWeChatAuthorization() {
    m_credential.reset();
}
