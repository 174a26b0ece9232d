#include "core/toolbox/StoreKeys.h"

#include "core/toolbox/Utils.h"
#include "platform/HttpClient.h"
#include "platform/ImageLoader.h"
#include "platform/UserDefaults.h"
#include "platform/WebView.h"

namespace StoreKeys {

namespace {

void forgetHttpCache() {
    HttpClient::shared()->clearCache();
}

void forgetPictures() {
    ImageLoader::shared()->clearCache();
}

} // namespace

const QList<Key> &all() {
    using enum Owner;
    using enum Place;
    static const QList<Key> keys = {
        // The session: signed out, it keeps only the number last signed in with, for the sign-in form.
        {Setting, QStringLiteral("mobileSessionData"), Device},
        // The first-run guide was shown.
        {Setting, QStringLiteral("everShow"), Device},
        // The kits' keys, which an installation may set.
        {Setting, QStringLiteral("kits/"), Device},
        // The server the program talks to.
        {Setting, QStringLiteral("server"), Device},

        // The feedback, post and critique drafts.
        {Value, QStringLiteral("feedContent"), User},
        {Value, QStringLiteral("title"), User},
        {Value, QStringLiteral("content"), User},
        {Value, QStringLiteral("softVersion"), Device},
        // Set only while the sign-in screen shows.
        {Value, QStringLiteral("comeLogin"), Device},
        {Value, QStringLiteral("webBasePath"), Device},
        {Value, QStringLiteral("systime"), Device},

        {Table, QStringLiteral("SearchHistInfo"), User},
        // Which users were reminded of the gesture lock.
        {Table, QStringLiteral("IsMindedModel"), User},

        {DataFolder, QStringLiteral("UserDefaults.ini"), Device},
        {DataFolder, QStringLiteral("mySqliteDB.sqlite"), Device},
        // What the analytics kit reported, sign-outs included.
        {DataFolder, QStringLiteral("analytics.jsonl"), Device},
        // The development world of the server the program starts: the server's, as a remote server's data is.
        {DataFolder, QStringLiteral("world"), Device},
        {DataFolder, QStringLiteral("QtWebEngine"), User, &WebView::clearStorage},
        {CacheFolder, QStringLiteral("http"), User, &forgetHttpCache},
        {CacheFolder, QStringLiteral("images"), User, &forgetPictures},
        {CacheFolder, QStringLiteral("QtWebEngine"), User, &WebView::clearStorage},
    };
    return keys;
}

std::optional<Owner> ownerOf(Place place, const QString &name) {
    for (const Key &key : all()) {
        const bool group = place == Place::Setting && key.name.endsWith(u'/');
        if (key.place == place && (key.name == name || (group && name.startsWith(key.name))))
            return key.owner;
    }
    return std::nullopt;
}

void forgetUser() {
    for (const Key &key : all()) {
        if (key.owner != Owner::User)
            continue;
        switch (key.place) {
        case Place::Setting:
            UserDefaults::standardUserDefaults()->remove(key.name);
            break;
        case Place::Value:
            Utils::forgetKeptValue(key.name);
            break;
        case Place::Table:
            Utils::deleteObjectsWithType(key.name);
            break;
        case Place::DataFolder:
        case Place::CacheFolder:
            key.forget();
            break;
        }
    }
}

} // namespace StoreKeys
