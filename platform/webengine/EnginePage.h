#pragma once

#include "platform/WebEngine.h"

#include <QPointer>

class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

// A page on Qt WebEngine that asks its client about every navigation and never loads an app scheme.
class EnginePage : public WebEngine::Page {
public:
    EnginePage(QWebEngineProfile *profile, const QStringList &appSchemes, QWidget *parent, WebEngine::Client *client);
    ~EnginePage() override;

    QWidget *widget() const override;
    void load(const QUrl &url) override;
    void reload() override;
    void stop() override;
    QUrl url() const override;
    qreal scrollY() const override;
    void runJavaScript(const QString &script, std::function<void(const QVariant &)> done) override;

    QWebEnginePage *webPage() const;

private:
    QPointer<QWebEngineView> m_view;
};
