/*
 * Reads the type and content of a notification as text, and builds the feed address from the
 * content.
 */
#include "core/app/PushPayload.h"

#include "core/toolbox/Utils.h"
#include "core/web/WebAddress.h"

PushPayload PushPayload::fromPayload(const QVariantMap &payload) {
    PushPayload push;
    // Text that is not a whole number becomes 0, a type that opens nothing.
    push.relateType = Utils::getNotNilString(payload.value(QStringLiteral("relate_type"))).toInt();
    push.content = Utils::getNotNilString(payload.value(QStringLiteral("relate_content")));
    return push;
}

QString PushPayload::feedAddress() const {
    return WebAddress::feedPage(content);
}
