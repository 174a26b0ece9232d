#pragma once

#include <QString>
#include <QStringList>

class QTextDocument;

// The plain form of a post's rich text: each picture written as the marker "<imageN>", numbered from 0 in text
// order, with the pictures' files in the same order.
struct PublishInfo {
    QString plainString;
    QStringList imagePathArray;

    static PublishInfo publishInfo(const QTextDocument &document);
    // The text with each picture still one U+FFFC and any other U+FFFC dropped, so only pictures take markers.
    static QString pictureText(const QTextDocument &document, QStringList *paths);
    // Replaces the U+FFFC of `text`, in order, by the markers.
    static QString withMarkers(const QString &text);
};
