#pragma once

#include "platform/WebEngine.h"

#include <QObject>

class QWebEngineProfile;

// The engine plugin: registers the app schemes with Qt WebEngine and makes pages on the default profile.
class WebEnginePlugin : public QObject, public WebEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WebEngine_iid)
    Q_INTERFACES(WebEngine)
public:
    void registerAppSchemes(const QStringList &schemes) override;
    Page *createPage(QWidget *parent, Client *client) override;
    void clearStorage() override;

private:
    QWebEngineProfile *profile();

    QStringList m_appSchemes;
    QWebEngineProfile *m_profile = nullptr;
};
