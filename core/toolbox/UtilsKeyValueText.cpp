/*
 * Writes models as JSON text or as link parameters, and reads link queries back into maps. Both
 * writers walk the properties ModelClass lists and choose by the type each value holds: text,
 * array or nested model, with anything else left out. They recurse into nested models, and the
 * link writer embeds a directly nested one as JSON. Reading goes through percentDecoded, which
 * refuses a malformed text as a whole.
 */
#include "core/toolbox/Utils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QStringDecoder>
#include <QUrl>

#include <optional>

namespace {

QString lowerFirst(const QString &name) {
    return name.isEmpty() ? name : name.at(0).toLower() + name.mid(1);
}

// The text as a JSON string literal, quotes and control characters escaped.
QString quoted(const QString &text) {
    // QJsonDocument holds an array or an object at its top, so the text travels as a one-element
    // array whose two brackets are then cut off.
    const QByteArray array = QJsonDocument(QJsonArray{text}).toJson(QJsonDocument::Compact);
    return QString::fromUtf8(array.mid(1, array.size() - 2));
}

bool isModel(const QVariant &value) {
    return ModelClass::of(value).isValid();
}

int hexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

std::optional<QString> percentDecoded(const QString &text) {
    const QByteArray encoded = text.toUtf8();
    QByteArray bytes;
    bytes.reserve(encoded.size());
    for (qsizetype i = 0; i < encoded.size(); ++i) {
        if (encoded.at(i) != '%') {
            bytes.append(encoded.at(i));
            continue;
        }
        // Both digits must lie inside the text, so a trailing "%4" is malformed; "%E5" gives 14 *
        // 16 + 5 = 229.
        const int high = i + 2 < encoded.size() ? hexDigit(encoded.at(i + 1)) : -1;
        const int low = i + 2 < encoded.size() ? hexDigit(encoded.at(i + 2)) : -1;
        if (high < 0 || low < 0)
            return std::nullopt;
        bytes.append(char(high * 16 + low));
        i += 2;
    }
    // Decoding waits until all bytes are collected, because one character may span several
    // escapes, as "%C3%A9" does.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString decoded = decoder.decode(bytes);
    if (decoder.hasError())
        return std::nullopt;
    // Empty input gives an empty but non-null string, so that null from URLDecodedString means
    // only a malformed text.
    return decoded.isNull() ? QString(QLatin1String("")) : decoded;
}

} // namespace

QString Utils::toJsonStringWihType(const QVariant &model, int objectType) {
    const ModelClass modelClass = ModelClass::of(model);
    if (!modelClass.isValid())
        return {};
    QString json =
        objectType == 1 ? quoted(lowerFirst(modelClass.className())) + QStringLiteral(":{") : QStringLiteral("{");
    for (const ModelClass::Property &property : modelClass.properties()) {
        const QVariant value = property.meta.readOnGadget(model.constData());
        if (value.typeId() == QMetaType::QString) {
            json += quoted(property.name) + u':' + quoted(value.toString()) + u',';
        } else if (value.typeId() == QMetaType::QVariantList) {
            // An array of models is keyed by the class of its first element, any other array, an
            // empty one included, by the property's name. Elements that are neither models nor
            // text are dropped.
            const QVariantList elements = value.toList();
            const QString key = !elements.isEmpty() && isModel(elements.first())
                                    ? lowerFirst(ModelClass::of(elements.first()).className())
                                    : property.name;
            QStringList items;
            for (const QVariant &element : elements) {
                if (isModel(element))
                    items << toJsonStringWihType(element, 2);
                else if (element.typeId() == QMetaType::QString)
                    items << quoted(element.toString());
            }
            json += quoted(key) + QStringLiteral(":[") + items.join(u',') + QStringLiteral("],");
        } else if (isModel(value)) {
            // Type 1 brings its own key, the class name with a small first letter, so the
            // property's name is not written.
            json += toJsonStringWihType(value, 1) + u',';
        }
    }
    // Each member adds its own trailing comma; a model that wrote none still ends in "{" and loses
    // nothing.
    if (json.endsWith(u','))
        json.chop(1);
    return json + u'}';
}

QString Utils::toLinkPapamStringWihType(const QVariant &model) {
    const ModelClass modelClass = ModelClass::of(model);
    QStringList pieces;
    for (const ModelClass::Property &property : modelClass.properties()) {
        const QVariant value = property.meta.readOnGadget(model.constData());
        if (value.typeId() == QMetaType::QString) {
            pieces << property.name + u'=' + URLEncodedString(value.toString());
        } else if (value.typeId() == QMetaType::QVariantList) {
            for (const QVariant &element : value.toList()) {
                // The elements' pairs join the outer ones directly, without the array's name.
                if (isModel(element))
                    pieces << toLinkPapamStringWihType(element);
            }
        } else if (isModel(value)) {
            pieces << URLEncodedString(toJsonStringWihType(value, 1));
        }
    }
    // An element without usable fields gives an empty piece, which would otherwise leave a doubled
    // "&".
    pieces.removeAll(QString());
    return pieces.join(u'&');
}

QVariantMap Utils::dictionaryFromQuery(const QString &query) {
    static const QRegularExpression separators(QStringLiteral("[&;]+"));
    QVariantMap pairs;
    for (const QString &piece : query.split(separators, Qt::SkipEmptyParts)) {
        const QStringList parts = piece.split(u'=');
        // Exactly one "=" is required: "a=" gives an empty value, while "a" and "a=1=2" are
        // skipped. Splitting before decoding keeps an escaped "&" or "=" inside its value.
        if (parts.size() != 2)
            continue;
        const std::optional<QString> key = percentDecoded(parts.at(0));
        const std::optional<QString> value = percentDecoded(parts.at(1));
        // A repeated key keeps its last value: "a=1&a=2" gives 2.
        if (key && value)
            pairs.insert(*key, *value);
    }
    return pairs;
}

QString Utils::URLEncodedString(const QString &text) {
    return QString::fromLatin1(QUrl::toPercentEncoding(text));
}

QString Utils::URLDecodedString(const QString &text) {
    return percentDecoded(text).value_or(QString());
}
