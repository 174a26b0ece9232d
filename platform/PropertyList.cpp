/*
 * Parses by recursion: readValue() picks a reader by element name, and the array and dictionary
 * readers call it for their contents. A successful reader stops at its element's end tag, which
 * lets readNextStartElement() step on to the next sibling. Errors are raised on the stream itself,
 * which ends the loops, and read() checks for them once, discarding a partial result.
 */
#include "platform/PropertyList.h"

#include <QFile>
#include <QXmlStreamReader>

namespace PropertyList {

namespace {

QVariant readValue(QXmlStreamReader &xml);

QVariant readArray(QXmlStreamReader &xml) {
    QVariantList list;
    while (xml.readNextStartElement())
        list.append(readValue(xml));
    return list;
}

QVariant readDict(QXmlStreamReader &xml) {
    QVariantMap map;
    while (xml.readNextStartElement()) {
        if (xml.name() != QLatin1String("key")) {
            xml.raiseError(QStringLiteral("a dictionary entry without a key"));
            return {};
        }
        const QString key = xml.readElementText();
        if (!xml.readNextStartElement()) {
            xml.raiseError(QStringLiteral("a key without a value"));
            return {};
        }
        // A repeated key replaces the earlier value.
        map.insert(key, readValue(xml));
    }
    return map;
}

QVariant readValue(QXmlStreamReader &xml) {
    const auto name = xml.name();
    if (name == QLatin1String("array"))
        return readArray(xml);
    if (name == QLatin1String("dict"))
        return readDict(xml);
    if (name == QLatin1String("string"))
        return xml.readElementText();
    // Text that does not parse as a number becomes 0 without raising an error; the same holds for
    // reals.
    if (name == QLatin1String("integer"))
        return xml.readElementText().toLongLong();
    if (name == QLatin1String("real"))
        return xml.readElementText().toDouble();
    if (name == QLatin1String("true") || name == QLatin1String("false")) {
        const bool value = name == QLatin1String("true");
        // The value is in the element's name, but the stream must still move to its end tag.
        xml.skipCurrentElement();
        return value;
    }
    xml.raiseError(QStringLiteral("unknown element"));
    return {};
}

} // namespace

QVariant read(const QString &path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    if (!xml.readNextStartElement() || xml.name() != QLatin1String("plist") || !xml.readNextStartElement())
        return {};
    QVariant value = readValue(xml);
    return xml.hasError() ? QVariant() : value;
}

} // namespace PropertyList
