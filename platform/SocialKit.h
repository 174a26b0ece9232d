#pragma once

#include <QImage>
#include <QObject>
#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

// Sharing to WeChat, QQ and Weibo, and WeChat sign-in. No client app exists on this machine, so every share and
// sign-in reports that no client is installed unless a test hands the kit a WeChat credential.
class SocialKit : public QObject {
    Q_OBJECT
public:
    enum class Platform { WeChat, WeChatMoments, QQ, SinaWeibo };
    Q_ENUM(Platform)

    struct Share {
        QString text;
        QImage image;
        QUrl url;
        QString title;
    };
    struct WeChatCredential {
        QString token;
        QString openid;
    };
    enum class ShareResult { Success, Failure, Cancelled };

    static SocialKit *shared();

    void registerApp(const QString &appKey, const QList<Platform> &platforms);
    void configure(Platform platform, const QString &appId, const QString &secret, const QString &redirect = {});
    QString appKey() const { return m_appKey; }
    QList<Platform> activePlatforms() const { return m_platforms; }

    void presentShare(const Share &share, std::function<void(ShareResult, const QString &error)> done);
    void fetchWeChatCredential(std::function<void(std::optional<WeChatCredential>, const QString &error)> done);
    void cancelWeChatAuthorization();

    // Test seam: the credential the next WeChat sign-in receives.
    void setWeChatCredential(std::optional<WeChatCredential> credential) { m_credential = std::move(credential); }
    const Share &lastShare() const { return m_lastShare; }
    // Test seam: how the next share ends, in place of "no client installed".
    void setNextShareResult(ShareResult result, const QString &error = {}) { m_nextResult = {result, error}; }

Q_SIGNALS:
    void shareRequested();

private:
    QString m_appKey;
    QList<Platform> m_platforms;
    std::optional<WeChatCredential> m_credential;
    Share m_lastShare;
    std::optional<std::pair<ShareResult, QString>> m_nextResult;
};
