/*
 * Takes a bridge address apart into scheme, host, JSON fragment and action. fromUrl() fills the
 * fields in order, because the action is read through param(), which needs the parameters set
 * first.
 */
#include "core/web/BridgeRequest.h"

#include "core/toolbox/Utils.h"

#include <QJsonArray>
#include <QJsonDocument>

QStringList BridgeRequest::schemes() {
    return {ThirdPartCallBack, HybridInteraction, OrvexStatistic};
}

namespace {

// JSON with fragments allowed: a bare string or number parses as well as an object.
QVariant parseJson(const QString &text) {
    QJsonParseError error;
    // The brackets make any single value a valid document. The size check then refuses an empty
    // fragment and one like "1,2", which would parse as two elements.
    const QJsonDocument document = QJsonDocument::fromJson('[' + text.toUtf8() + ']', &error);
    if (error.error != QJsonParseError::NoError || document.array().size() != 1)
        return {};
    return document.array().first().toVariant();
}

} // namespace

bool BridgeRequest::isBridgeAddress(const QUrl &url) {
    return schemes().contains(url.scheme().toLower());
}

BridgeRequest BridgeRequest::fromUrl(const QUrl &url) {
    BridgeRequest request;
    request.address = url.toString(QUrl::FullyEncoded);
    request.scheme = url.scheme().toLower();
    request.host = url.host().toLower();
    if (url.hasFragment())
        request.fragment = parseJson(Utils::URLDecodedString(url.fragment(QUrl::FullyEncoded)));
    // A bare string, number or array stays in the fragment only, leaving the parameters and the
    // action empty.
    if (request.fragment.typeId() == QMetaType::QVariantMap) {
        request.params = request.fragment.toMap();
        request.action = request.param(QStringLiteral("action"));
    }
    return request;
}

QString BridgeRequest::param(const QString &key) const {
    return Utils::getNotNilString(params.value(key));
}
