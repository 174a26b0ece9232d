/*
 * Creates, empties, saves and restores the shared profile. encode() and decode() loop over the
 * same stored properties, so neither has to name a field and the two stay in step. The gesture
 * password reminder goes to the local store instead of the profile.
 */
#include "core/session/User.h"

#include "core/session/IsMindedModel.h"
#include "core/toolbox/Utils.h"

#include <QMetaProperty>

User *User::shareInstance() {
    static User user;
    return &user;
}

User::User() {
    score = QStringLiteral("0");
}

void User::clear() {
    // Copied out first, because assigning a fresh User overwrites every field, the password
    // included.
    const QString keptPhone = phone;
    const QString keptFirst = is_first;
    *this = User();
    // The constructor presets only score, so this "0" has to be set here.
    haveBuy = QStringLiteral("0");
    phone = keptPhone;
    is_first = keptFirst;
}

QVariantMap User::encode() const {
    QVariantMap values;
    const QMetaObject &meta = staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (property.isStored())
            values.insert(QString::fromLatin1(property.name()), property.readOnGadget(this));
    }
    return values;
}

void User::decode(const QVariantMap &values) {
    const QMetaObject &meta = staticMetaObject;
    for (int i = meta.propertyOffset(); i < meta.propertyCount(); ++i) {
        const QMetaProperty property = meta.property(i);
        if (property.isStored())
            property.writeOnGadget(this, values.value(QString::fromLatin1(property.name())).toString());
    }
}

bool User::setIstMindedSettingGesturePassword(bool minded) const {
    IsMindedModel model;
    // The row is written for the current userId, so call this before clear() empties it.
    model.userID = userId;
    model.isMinded = minded ? QStringLiteral("minded") : QStringLiteral("notMindedYet");
    return Utils::addObjects({QVariant::fromValue(model)}, QStringLiteral("IsMindedModel"), {QStringLiteral("userID")});
}
