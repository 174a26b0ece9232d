/*
 * Finds kit settings by enum key: one table holds each key's setting name and default, and value()
 * prefers what the user defaults hold.
 */
#include "core/app/KitSettings.h"

#include "platform/UserDefaults.h"

#include <iterator>

namespace {

struct Entry {
    const char *name;
    const char *fallback;
};

// Indexed by KitSettings::Key.
constexpr Entry Entries[] = {
    {"kits/socialAppKey", "5f3a9c1e7b2d"},
    {"kits/weChatAppId", "wx7c4e91a2b3d5f608"},
    {"kits/weChatAppSecret", "3e596f7dd54acb7b15c6018ab05117dc"},
    {"kits/qqAppId", "1104857362"},
    {"kits/qqAppKey", "Kq8CtP2eNa5IhL5u"},
    {"kits/weiboAppKey", "386425917"},
    {"kits/weiboAppSecret", "9b69ad24cc15c52aa30979f3bcf1a2f6"},
    {"kits/weiboRedirectUri", "http://share.orbelune.cn/weibo/callback"},
    {"kits/analyticsAppKey", "64ab89fb8e29848fb1f161b1"},
};
// AnalyticsAppKey is 8, so nine rows are required. It must stay the last key, and since only the
// count is checked, the rows must be kept in enum order by hand.
static_assert(std::size(Entries) == KitSettings::AnalyticsAppKey + 1);

} // namespace

QString KitSettings::settingName(Key key) {
    return QString::fromLatin1(Entries[key].name);
}

QString KitSettings::defaultValue(Key key) {
    return QString::fromLatin1(Entries[key].fallback);
}

QString KitSettings::value(Key key) {
    const QVariant stored = UserDefaults::standardUserDefaults()->value(settingName(key));
    // A stored empty string is valid and wins over the default.
    return stored.isValid() ? stored.toString() : defaultValue(key);
}
