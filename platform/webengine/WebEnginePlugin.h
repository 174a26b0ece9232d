#pragma once

#include "platform/WebEngine.h"

#include <QList>
#include <QObject>
#include <QPointer>

class QWebEnginePage;
class QWebEngineProfile;

// The engine plugin: registers the app schemes with Qt WebEngine and makes pages on a profile kept in memory only.
// Clearing the storage starts a fresh profile for the pages made from then on. Pages tell a screen reader what they
// show.
class WebEnginePlugin : public QObject, public WebEngine {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID WebEngine_iid)
    Q_INTERFACES(WebEngine)
public:
    WebEnginePlugin();

    void registerAppSchemes(const QStringList &schemes) override;
    Page *createPage(QWidget *parent, Client *client) override;
    void clearStorage() override;

private:
    QWebEngineProfile *profile();
    // Empties what the pages still open stored and lets the profile go with the last of them.
    void retire(QWebEngineProfile *old);

    QStringList m_appSchemes;
    QWebEngineProfile *m_profile = nullptr;
    QList<QPointer<QWebEnginePage>> m_pages;
};
