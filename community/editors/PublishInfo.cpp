/*
 * Walks a rich text document block by block and turns it into plain text in which pictures are
 * first placeholder characters and then numbered markers.
 */
#include "community/editors/PublishInfo.h"

#include "community/editors/ImageAttachment.h"

#include <QTextBlock>
#include <QTextDocument>

QString PublishInfo::pictureText(const QTextDocument &document, QStringList *paths) {
    QString text;
    // Blocks are joined by a newline, with none before the first or after the last.
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        if (block != document.begin())
            text += u'\n';
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            ImageAttachment attachment;
            const bool picture = ImageAttachment::read(fragment.charFormat(), &attachment);
            // Neighbouring pictures with equal formats can share one fragment, so the path is
            // added per placeholder character and not per fragment.
            for (const QChar c : fragment.text()) {
                if (c != QChar::ObjectReplacementCharacter) {
                    text += c;
                } else if (picture) {
                    text += c;
                    if (paths)
                        paths->append(attachment.imagePath);
                }
            }
        }
    }
    return text;
}

// Numbers by position: a text of "A", a picture, "B" and another picture becomes
// "A<image0>B<image1>".
QString PublishInfo::withMarkers(const QString &text) {
    QString marked;
    int counter = 0;
    for (const QChar c : text) {
        if (c == QChar::ObjectReplacementCharacter)
            marked += QStringLiteral("<image%1>").arg(counter++);
        else
            marked += c;
    }
    return marked;
}

PublishInfo PublishInfo::publishInfo(const QTextDocument &document) {
    PublishInfo info;
    info.plainString = withMarkers(pictureText(document, &info.imagePathArray));
    return info;
}
