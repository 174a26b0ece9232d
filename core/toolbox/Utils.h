#pragma once

#include "core/toolbox/AttributedString.h"
#include "core/toolbox/ModelClass.h"

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QHash>
#include <QImage>
#include <QImageIOHandler>
#include <QJsonObject>
#include <QJsonValue>
#include <QRect>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QVariant>
#include <QVariantMap>

class QLabel;

// The app's toolbox: class methods every subsystem calls. The implementation is split by job into the
// Utils*.cpp files beside this header.
class Utils {
public:
    Utils() = delete;

    // Stored settings (UtilsSettings.cpp)
    static void setString(const QString &value, const QString &key);
    static QString getStringForKey(const QString &key);
    static void setBool(bool value, const QString &key);
    static bool getBoolForKey(const QString &key);
    static void setNSData(const QByteArray &data, const QString &key);
    static QByteArray getNSDataForKey(const QString &key);

    // Values kept in memory for the run of the app (UtilsSettings.cpp)
    static void saveFeedContent(const QString &text);
    static QString dynamicFeedContent();
    static void saveTitle(const QString &title);
    static QString dynamicTitle();
    static void saveContent(const QString &content);
    static QString dynamicContent();
    static void setSoftVersion(const QString &version);
    static QString softVersion();
    static void setComeLogin(const QString &marker);
    static QString getComeLogin();
    // The mobile site's address, kept here by Config so the toolbox resolves links without the network layer.
    static void setWebBasePath(const QString &path);
    static QString webBasePath();
    // The names of every value kept for the run, the server clock's among them (StoreKeys says whose each is), a
    // value by its name (invalid before its first set), and forgetting one: its getter answers as before its first set.
    static QStringList keptValueNames();
    static QVariant keptValue(const QString &name);
    static void forgetKeptValue(const QString &name);

    // Identifiers and the server clock (UtilsSettings.cpp)
    static QString getUUID();
    static void setSystime(const QVariant &systime);
    // The last stored "systime" as the server sent it; null before the first reply that had one.
    static QVariant systemtimeInt();

    // Model mapping (UtilsMapping.cpp). A model is a Q_GADGET whose fields are text; a nested model sits in a
    // QVariant field and an array of models in a QVariantList field. Declare and register one in its header:
    //     struct FundModel {
    //         Q_GADGET
    //         Q_PROPERTY(QString fund_code MEMBER fund_code)
    //         Q_PROPERTY(QVariant manager MEMBER manager)
    //     public:
    //         QString fund_code;
    //         QVariant manager; // a model of the class named "manager", or null
    //     };
    //     ORBELUNE_MODEL(FundModel);
    // then map a reply with Utils::objectWithDictionary<FundModel>(result), or by name with
    // Utils::objectWithDictionary(result, "FundModel"), which holds a FundModel or is null for an unknown name.
    // Only the properties a class itself declares are mapped. A text field left unset reads as the empty text.
    // The reply is parsed JSON (a QJsonValue or QJsonObject, also inside a QVariant) or a QVariantMap.
    static QVariant objectWithDictionary(const QVariant &reply, const QString &className);
    template <class T> static T objectWithDictionary(const QVariant &reply) {
        T model;
        fillObjectWithDictionary(reply, modelClass<T>(), &model);
        return model;
    }
    template <class T> static T objectWithDictionary(const QJsonValue &reply) {
        T model;
        fillObjectWithDictionary(reply, modelClass<T>(), &model);
        return model;
    }
    template <class T> static T objectWithDictionary(const QJsonObject &reply) {
        return objectWithDictionary<T>(QJsonValue(reply));
    }
    // Nested dictionaries and arrays of dictionaries become models of the class `kinds` names for the property.
    static QVariant objectWithDictionaryKind(const QVariant &reply, const QString &className,
                                             const QHash<QString, QString> &kinds);
    template <class T> static T objectWithDictionaryKind(const QVariant &reply, const QHash<QString, QString> &kinds) {
        T model;
        fillObjectWithDictionaryKind(reply, modelClass<T>(), kinds, &model);
        return model;
    }
    // Nested dictionaries and arrays become models of the class named like the property, first letter upper-cased.
    static QVariant objectInRecursionWithDictionary(const QVariant &reply, const QString &className);
    // A reply value as display text: missing, null and empty give `replacement`, numbers their decimal text.
    static QString getNotNilString(const QVariant &value, const QString &replacement = QString());
    // Property name to text for every declared property; fields that hold no text give the empty text.
    static QVariantMap obtainKVDictionaryWithObject(const QVariant &model);

    // Key-value text (UtilsKeyValueText.cpp)
    // JSON text of a model; objectType 1 writes it as "className":{…} for nesting in another model's text.
    static QString toJsonStringWihType(const QVariant &model, int objectType);
    // name=value pairs of the model's text fields joined by "&", values percent-encoded.
    static QString toLinkPapamStringWihType(const QVariant &model);
    // The pairs of a link query, split at "&" and ";" and percent-decoded as UTF-8; undecodable pairs are skipped.
    static QVariantMap dictionaryFromQuery(const QString &query);
    // Percent-encodes all but letters, digits and "-._~".
    static QString URLEncodedString(const QString &text);
    // Decodes percent escapes as UTF-8 and leaves "+" alone; a null string when an escape is malformed.
    static QString URLDecodedString(const QString &text);

    // Validation and masking (UtilsValidation.cpp); each validator tests the whole text.
    static bool isMobileNumber(const QString &text);
    static bool checkPassword(const QString &text);
    static bool checkDealPassword(const QString &text);
    static bool checkUserIdCard(const QString &text);
    // A mobile number with its middle five digits shown as "****"; "号码不正确" for anything else.
    static QString getMaskPhoneNo(const QString &text);
    // A card number of 15 or more characters as its first ten, eleven stars and its last five; shorter texts as
    // they are.
    static QString getMaskUMNo(const QString &text);
    // The same with seven stars, for identity-card numbers.
    static QString getMaskIDCardNo(const QString &text);
    // A bank card's number as banks print it, "**** **** **** " and its last four digits, whether `text` is the whole
    // number or already printed so: the app never needs the whole number once it has sent it. Empty stays empty.
    static QString printedCardNo(const QString &text);

    // Numbers and dates (UtilsFormats.cpp). Times are seconds since 1970 shown in China's time (MarketTime).
    // Money: two decimals, thousands commas, "-" for negatives; text that is no number gives "0.00".
    static QString toFormatPriceString(const QString &text);
    static QString toFormatPrice4String(const QString &text);
    // A "," between every group of three digits of the integer part.
    static QString toFormatNumberString(const QString &text);
    // With zeroIsNow, the time 0 reads "至今".
    static QString formatTimeInterval(double time, const QString &pattern, bool zeroIsNow = false);
    // "MM-dd HH:mm" for a time of this year by the app's clock, "yyyy-MM-dd HH:mm" for one of another: a time shown
    // without its year reads as this year's.
    static QString formatTimeOfYear(double time);
    // "周日" to "周六".
    static QString formatTimeWeek(double time);
    static QString currentTime();
    static QString afterHowYear(int years);
    // The server clock's date as "yyyyMMdd"; today's date by the app's clock before any usable one arrived.
    static QString systedate();

    // Local store (UtilsStore.cpp): "mySqliteDB.sqlite" in the app's data folder, one table of TEXT columns per
    // model class named class + "_tb", a column per declared property (added when the class gains one). Values
    // are always bound: a condition is SQL written in the code with a "?" for each value, as in
    //     Utils::deleteObjectsWithType("SearchHistInfo", "histText = ?", {text});
    // and text from outside never becomes part of it. Each call opens and closes the database.
    // Writes the models, all of class `className`, in one transaction (INSERT OR REPLACE); false when nothing was
    // written. Primary keys are used when the first one names a property.
    static bool addObjects(const QVariantList &models, const QString &className, const QStringList &primaryKeys);
    // The stored models of the class; empty when there are none or the read failed.
    static QVariantList objectsInSqliteDBWihtType(const QString &className, const QString &condition = QString(),
                                                  const QStringList &values = {});
    // Deletes the matching rows (all without a condition); true when done or when nothing of the class is stored.
    static bool deleteObjectsWithType(const QString &className, const QString &condition = QString(),
                                      const QStringList &values = {});

    // Colours (UtilsText.cpp): six hexadecimal digits, red, green, blue, without "#". Reading a channel stops at
    // a digit that is missing or not hexadecimal, so malformed text still gives a defined colour.
    static QColor getHexColor(const QString &hex, qreal alpha = 1);

    // Text measuring (UtilsText.cpp); the default font is the system font of 13 px and the default width 300.
    // Empty text measures zero.
    static QSizeF sizeOfText(const QString &text, qreal width, const QFont &font);
    static QSizeF sizeOfText(const QString &text, qreal width);
    static QSizeF sizeOfText(const QString &text);
    static qreal heightForText(const QString &text, qreal width, const QFont &font);
    // One line's width within the height.
    static qreal widthForText(const QString &text, qreal height, const QFont &font);
    static qreal heightForLabel(const QLabel *label);
    // Wrapped at the row width in the system font of that size.
    static qreal calulateWidthForString(const QString &text, int fontSize, qreal rowWidth);
    // Lines clipped at the row width, not wrapped: only line ends in the text add lines.
    static qreal calulateHeightForString(const QString &text, int fontSize, qreal rowWidth);
    static QSizeF getStringWidth(const QString &text, const QFont &font);
    // The first size when it is taller, else the second.
    static QSizeF maxRectWithRect1(const QSizeF &first, const QSizeF &second);

    // Labels and rich text (UtilsRichText.cpp); each label function replaces the label's text and returns it.
    static QLabel *getWrapLabelWithFrame(const QRect &frame);
    static QLabel *getMulitColorLabel(const QString &text, QLabel *label, const QColor &color, TextRange range);
    static QLabel *getMulitFontLabel(const QString &text, QLabel *label, int fontSize, TextRange range);
    // The colour on the range and, when strikeLength is at least 1, a line through that many characters.
    static QLabel *getMulitColorWithStyleLabel(const QString &text, QLabel *label, const QColor &color, TextRange range,
                                               const ParagraphStyle &style, qsizetype strikeLocation,
                                               qsizetype strikeLength);
    // The whole text in the colour and font, justified.
    static AttributedString attributedString(const QString &text, const QColor &color, const QFont &font);
    // A feed's text: HTML with links (text containing "href") becomes its plain text, the links' addresses and
    // their ranges in it, the links coloured "4a91d3"; other text is taken as it is and gives no links.
    static AttributedString attributedString(QStringList *links, QList<TextRange> *ranges, const QString &html,
                                             const QColor &color, const QFont &font, qreal lineSpace);
    // The size the rich text takes laid out within the width.
    static QSizeF caleTextSize(const AttributedString &text, qreal width);

    // Text cleaning (UtilsText.cpp)
    // Every "\n\n" and "\r\n" becomes one "\n", until none is left.
    static QString removeReturnChar(const QString &text);
    // Without the markers "<image0>", "<image1>"... the post editor writes where its pictures stand: a row shows a
    // post's picture as a picture, never its marker as text.
    static QString removePictureMarkers(const QString &text);
    // Without leading and trailing white space and line ends.
    static QString stringTriming(const QString &text);
    // Without leading and trailing blanks and tabs; line ends stay.
    static QString trimwhiteSpaceString(const QString &text);
    // The date of a date-and-time text: its first 10 characters.
    static QString trimDateString(const QString &text);
    // Without the characters outside the Basic Multilingual Plane, such as emoji.
    static QString removeNonBmpUnicode(const QString &text);

    // Images and sharing (UtilsImages.cpp)
    // An image of that size wholly filled with the colour.
    static QImage imageWithColor(const QColor &color, const QSizeF &size);
    // JPEG data of the image at `quality`, from 0 to 100.
    static QByteArray jpegData(const QImage &image, int quality);
    // JPEG data at the highest quality from 0.9 down to 0.1 that fits the size; when none does, the photo is
    // decoded and tried again, up to 30 times, and the last data is answered even when it is still too large.
    static QByteArray compressImage(const QImage &image, qsizetype maxFileSize);
    // The photo turned upright by the orientation it was taken in (QImageReader::transformation()).
    static QImage fixOrientation(const QImage &image, QImageIOHandler::Transformations orientation);
    // Opens the share sheet for the link with the app's share picture; the outcome shows in an alert.
    static void sharePlatform(const QString &title, const QString &text, const QString &url);

private:
    template <class T> static const ModelClass &modelClass() {
        static const ModelClass modelClass(QMetaType::fromType<T>());
        return modelClass;
    }
    static void fillObjectWithDictionary(const QVariant &reply, const ModelClass &modelClass, void *model);
    static void fillObjectWithDictionary(const QJsonValue &reply, const ModelClass &modelClass, void *model);
    static void fillObjectWithDictionaryKind(const QVariant &reply, const ModelClass &modelClass,
                                             const QHash<QString, QString> &kinds, void *model);
};
