/*
 * Turns feed replies into items in two stages. read() maps the JSON, marks its nulls and removes
 * picture markers, going down through every quoted item; clean() then tidies line breaks for
 * display. A quoted item lives in a QVariant and comes out as a copy, so each step that changes
 * one has to store it back. readList() runs both stages on the objects of an array.
 */
#include "community/models/FeedItemReader.h"

#include "core/toolbox/Utils.h"

#include <QJsonArray>
#include <QJsonObject>

namespace {

// Tells the mapper which model to build for a nested object under each key. Without the "old"
// entry hasOld() would not recognise the quote, and the later steps would skip it.
const QHash<QString, QString> Kinds{{QStringLiteral("old"), QStringLiteral("DynameicModel")},
                                    {QStringLiteral("order_info"), QStringLiteral("DynameicOrder")}};

bool isLineBreak(QChar c) {
    return c == u'\n' || c == u'\r' || c == QChar(0x2028) || c == QChar(0x2029) || c == QChar(0x85) ||
           c == QChar(0x0b) || c == QChar(0x0c);
}

// The mapper leaves JSON nulls null like missing keys; an item tells them apart: null reads as "".
void markNulls(DynameicModel &model, const QJsonObject &reply) {
    // Maps reply keys to the text fields they fill. A text field added to DynameicModel needs an
    // entry here too, or its JSON null stays indistinguishable from a missing key.
    static const QHash<QString, QString DynameicModel::*> texts{
        {QStringLiteral("fid"), &DynameicModel::fid},
        {QStringLiteral("relay_cnt"), &DynameicModel::relay_cnt},
        {QStringLiteral("content"), &DynameicModel::content},
        {QStringLiteral("title"), &DynameicModel::title},
        {QStringLiteral("user_id"), &DynameicModel::user_id},
        {QStringLiteral("create_time"), &DynameicModel::create_time},
        {QStringLiteral("praise_cnt"), &DynameicModel::praise_cnt},
        {QStringLiteral("is_praise"), &DynameicModel::is_praise},
        {QStringLiteral("comment_cnt"), &DynameicModel::comment_cnt},
        {QStringLiteral("nickname"), &DynameicModel::nickname},
        {QStringLiteral("headimgurl"), &DynameicModel::headimgurl},
        {QStringLiteral("level"), &DynameicModel::level},
        {QStringLiteral("loginLevel"), &DynameicModel::loginLevel},
        {QStringLiteral("notice"), &DynameicModel::notice},
        {QStringLiteral("index_img_min"), &DynameicModel::index_img_min},
        {QStringLiteral("vorder_id"), &DynameicModel::vorder_id},
        {QStringLiteral("relay_feed_id"), &DynameicModel::relay_feed_id},
        {QStringLiteral("type"), &DynameicModel::type},
        {QStringLiteral("pid"), &DynameicModel::pid},
        {QStringLiteral("index_img_big"), &DynameicModel::index_img_big}};
    for (auto it = reply.begin(); it != reply.end(); ++it) {
        // The size-and-character constructor gives an empty text that is not null, unlike
        // QString(). So {"title": null} ends with title.isNull() false, while a reply without
        // "title" leaves it true.
        if (it.value().isNull() && texts.contains(it.key()))
            model.*texts.value(it.key()) = QString(0, QChar());
    }
    // Both sides are needed: a quote that was read as an item, and the JSON object whose nulls are
    // to be marked.
    if (model.hasOld() && reply.value(QStringLiteral("old")).isObject()) {
        DynameicModel old = model.quoted();
        markNulls(old, reply.value(QStringLiteral("old")).toObject());
        model.old = QVariant::fromValue(old);
    }
}

// A post's pictures show in its picture; the markers of their places in the text are no text of their own.
void removePictureMarkers(DynameicModel &model) {
    // A missing content has to stay null, so it is not passed through the text helper.
    if (!model.content.isNull())
        model.content = Utils::removePictureMarkers(model.content);
    if (model.hasOld()) {
        DynameicModel old = model.quoted();
        removePictureMarkers(old);
        model.old = QVariant::fromValue(old);
    }
}

} // namespace

DynameicModel FeedItemReader::read(const QJsonValue &item) {
    DynameicModel model = Utils::objectWithDictionaryKind<DynameicModel>(item, Kinds);
    // A value that is not an object becomes an empty one here, so no field is marked.
    markNulls(model, item.toObject());
    removePictureMarkers(model);
    return model;
}

QString FeedItemReader::cleanContent(const QString &content) {
    QString text = content;
    if (text.contains(QLatin1String("\n\n")) || text.contains(QLatin1String("\r\n")))
        text = Utils::removeReturnChar(text);
    // This comes before the trimming so that a line break behind a leading U+FFFC is trimmed as
    // well: U+FFFC, "\nHello\n" becomes "\nHello\n" and then "Hello".
    text.remove(QChar(0xfffc));
    qsizetype start = 0;
    qsizetype end = text.size();
    while (start < end && isLineBreak(text.at(start)))
        ++start;
    // Stopping at start keeps the range from turning negative: a text of line breaks alone ends as
    // empty. Spaces are not trimmed.
    while (end > start && isLineBreak(text.at(end - 1)))
        --end;
    return text.mid(start, end - start);
}

void FeedItemReader::clean(DynameicModel &item) {
    if (!item.content.isNull())
        item.content = cleanContent(item.content);
    if (item.hasOld()) {
        DynameicModel old = item.old.value<DynameicModel>();
        if (!old.content.isNull())
            old.content = cleanContent(old.content);
        item.old = QVariant::fromValue(old);
    }
}

DynameicModel FeedItemReader::readCleaned(const QJsonValue &item) {
    DynameicModel model = read(item);
    clean(model);
    return model;
}

QVariantList FeedItemReader::readList(const QJsonValue &list) {
    QVariantList items;
    // A value that is not an array gives an empty list; elements that are not objects are dropped
    // and the rest keep their order.
    for (const QJsonValue &value : list.toArray()) {
        if (value.isObject())
            items.append(QVariant::fromValue(readCleaned(value)));
    }
    return items;
}
