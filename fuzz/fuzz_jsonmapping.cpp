// Reply text from the server, parsed and mapped into models by all three mappers, from QVariantMaps and from
// the parsed document, then written back as JSON text and link queries.
#include "core/toolbox/Utils.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <cstdlib>

struct FuzzItem {
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QString name MEMBER name)
public:
    QString code;
    QString name;
};
ORBELUNE_MODEL(FuzzItem);

// Nests itself through "old", holds one item and a list of items; "item" also names a class for the plain mapper.
struct FuzzFeed {
    Q_GADGET
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString code MEMBER code)
    Q_PROPERTY(QVariant old MEMBER old)
    Q_PROPERTY(QVariant item MEMBER item)
    Q_PROPERTY(QVariant fuzzItem MEMBER fuzzItem)
    Q_PROPERTY(QVariantList list MEMBER list)
public:
    QString content;
    QString code;
    QVariant old;
    QVariant item;
    QVariant fuzzItem;
    QVariantList list;
};
ORBELUNE_MODEL(FuzzFeed);

struct item {
    Q_GADGET
    Q_PROPERTY(QString code MEMBER code)
public:
    QString code;
};
ORBELUNE_MODEL(item);

namespace {

const QHash<QString, QString> kinds = {{"old", "FuzzFeed"}, {"item", "FuzzItem"}, {"list", "FuzzItem"}};

void writeBack(const QVariant &model) {
    const QString json = Utils::toJsonStringWihType(model, 0);
    QJsonParseError error;
    QJsonDocument::fromJson(json.toUtf8(), &error);
    // Whatever the reply held, the writer's text must stay JSON.
    if (error.error != QJsonParseError::NoError)
        std::abort();
    Utils::toLinkPapamStringWihType(model);
    Utils::obtainKVDictionaryWithObject(model);
}

void mapAll(const QVariant &reply) {
    writeBack(Utils::objectWithDictionary(reply, "FuzzFeed"));
    writeBack(Utils::objectWithDictionaryKind(reply, "FuzzFeed", kinds));
    writeBack(Utils::objectInRecursionWithDictionary(reply, "FuzzFeed"));
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    const QJsonDocument document =
        QJsonDocument::fromJson(QByteArray::fromRawData(reinterpret_cast<const char *>(data), qsizetype(size)));
    const QVariant tree = document.isArray() ? QVariant(document.array()) : QVariant(document.object());
    mapAll(tree);
    mapAll(document.toVariant());
    return 0;
}

#include "fuzz_jsonmapping.moc"
