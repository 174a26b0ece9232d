#pragma once

#include <QString>

// The identifiers and secrets of the sharing, sign-in and analytics kits. Each is a setting under its key in the
// user defaults; the defaults below apply when none is stored.
class KitSettings {
public:
    enum Key {
        SocialAppKey,
        WeChatAppId,
        WeChatAppSecret,
        QQAppId,
        QQAppKey,
        WeiboAppKey,
        WeiboAppSecret,
        WeiboRedirectUri,
        AnalyticsAppKey,
    };

    static QString settingName(Key key);
    static QString defaultValue(Key key);
    static QString value(Key key);
};
