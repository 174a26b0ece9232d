#pragma once

#include <QString>

// Which server the app talks to. The work mode chosen at launch picks the API host and the web site;
// changing workModel afterwards only stores the number.
class Config {
public:
    enum WorkModel { Development = 0, Production = 1, PreRelease = 2 };

    static Config *shareInstance();
    // The mode the instance is created with; the app launches in production unless told otherwise.
    static void setLaunchWorkModel(int workModel);

    int workModel() const { return m_workModel; }
    void setWorkModel(int workModel) { m_workModel = workModel; }
    QString hostName() const { return m_hostName; }
    void setHostName(const QString &hostName) { m_hostName = hostName; }
    QString webBasePath() const { return m_webBasePath; }
    void setWebBasePath(const QString &webBasePath);
    bool isSSL() const { return m_isSSL; }
    void setIsSSL(bool isSSL) { m_isSSL = isSSL; }

private:
    explicit Config(int workModel);

    int m_workModel;
    QString m_hostName;
    QString m_webBasePath;
    bool m_isSSL = true;
};
