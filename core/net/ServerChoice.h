#pragma once

#include <QString>

#include <optional>

// A server the app can talk to, as the launch setting names it: a work mode by name ("development", "production",
// "pre-release") or number, or a development world's API and web addresses with a space between
// ("http://127.0.0.1:8094 http://127.0.0.1:8081").
struct ServerChoice {
    // What the program talks to unless its settings file or command line says otherwise: the development world.
    static const QString DefaultSetting;

    int workModel = 0;
    bool isSSL = false;
    // The API's host and port.
    QString hostName;
    // The site's address, without a trailing "/".
    QString webBasePath;

    // The work mode's servers; `workModel` is one of Config's.
    static ServerChoice ofWorkModel(int workModel);
    // Nothing for a value that names no server.
    static std::optional<ServerChoice> named(const QString &setting);
    // `setting` as it may be shown or written anywhere: without the user name and password an address in it carries.
    static QString withoutSecrets(const QString &setting);
};
