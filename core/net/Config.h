#pragma once

#include <QString>

struct ServerChoice;

// Which server the app talks to. The server chosen at launch picks the API host and the web site; changing
// workModel afterwards only stores the number.
class Config {
public:
    enum WorkModel { Development = 0, Production = 1, PreRelease = 2 };

    static Config *shareInstance();
    // The server the instance is created with; production unless told otherwise.
    static void setLaunchWorkModel(int workModel);
    static void setLaunchServer(const ServerChoice &server);

    int workModel() const { return m_workModel; }
    void setWorkModel(int workModel) { m_workModel = workModel; }
    QString hostName() const { return m_hostName; }
    void setHostName(const QString &hostName) { m_hostName = hostName; }
    QString webBasePath() const { return m_webBasePath; }
    void setWebBasePath(const QString &webBasePath);
    bool isSSL() const { return m_isSSL; }
    void setIsSSL(bool isSSL) { m_isSSL = isSSL; }
    // The API's scheme, host and port, as a failure names the server that did not answer.
    QString apiAddress() const;

private:
    Config();

    int m_workModel;
    QString m_hostName;
    QString m_webBasePath;
    bool m_isSSL = true;
};
