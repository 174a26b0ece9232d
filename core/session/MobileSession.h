#pragma once

#include <QByteArray>
#include <QJsonValue>
#include <QString>

class User;

// Whether a user is signed in, and the one signed-in User. Both survive restarts as the archive stored under
// "mobileSessionData".
class MobileSession {
public:
    static const QString ArchiveKey;

    static MobileSession *shareInstance();

    bool isLogin() const { return m_isLogin; }
    void setIsLogin(bool isLogin) { m_isLogin = isLogin; }
    User *user() const { return m_user; }
    double authTime() const { return m_authTime; }
    void setAuthTime(double authTime) { m_authTime = authTime; }
    bool shouldRemember() const { return m_shouldRemember; }
    void setShouldRemember(bool remember) { m_shouldRemember = remember; }
    bool isResignFromHomeBtn() const { return m_isResignFromHomeBtn; }
    void setIsResignFromHomeBtn(bool resign) { m_isResignFromHomeBtn = resign; }
    QString score() const { return m_score; }
    void setScore(const QString &score) { m_score = score; }

    QByteArray archive() const;
    // Restores "isLogin" and the user from an archive; false (and the session unchanged) when it is unreadable.
    bool unarchive(const QByteArray &data);
    // Writes the archive to the user defaults, as every screen that changes the session does.
    void save() const;
    // A new password, phone or card retires the credential the user's requests carried: the change's `result` hands
    // over the one they go on with, which the session keeps and stores. A result without one changes nothing.
    void renewCredential(const QJsonValue &result);

private:
    MobileSession();

    bool m_isLogin = false;
    User *m_user;
    double m_authTime = 0;
    bool m_shouldRemember = false;
    bool m_isResignFromHomeBtn = false;
    QString m_score;
};
