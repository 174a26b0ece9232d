/*
 * Recognises uploaded pictures by their bytes, names them and files them. check() comes before
 * store(), which looks at the kind again to choose the ending but does not measure the size.
 * store() hands back the name it made, and remove() and file() turn such a name into a path only
 * through pathOf().
 */
#include "devserver/world/DevPictures.h"

#include <QDir>
#include <QFile>
#include <QMimeDatabase>
#include <QRegularExpression>
#include <QUuid>

namespace {

// The kinds of picture kept, by the media type their bytes show, and the ending their files get.
const QList<std::pair<QString, QString>> Kinds{{QStringLiteral("image/jpeg"), QStringLiteral("jpg")},
                                               {QStringLiteral("image/png"), QStringLiteral("png")},
                                               {QStringLiteral("image/gif"), QStringLiteral("gif")}};

QString endingOf(const QByteArray &bytes) {
    const QString type = QMimeDatabase().mimeTypeForData(bytes).name();
    for (const auto &[kind, ending] : Kinds) {
        if (kind == type)
            return ending;
    }
    return {};
}

constexpr QFile::Permissions OwnerOnly = QFile::ReadOwner | QFile::WriteOwner;

} // namespace

DevPictures::Check DevPictures::check(const QByteArray &bytes) {
    // The kind is judged first, so an oversized file of another kind is NotAPicture. A picture of
    // exactly 2097152 bytes is still Fine.
    if (endingOf(bytes).isEmpty())
        return Check::NotAPicture;
    return bytes.size() > MaxBytes ? Check::TooLarge : Check::Fine;
}

DevPictures::DevPictures(const QString &dataDir) {
    if (dataDir.isEmpty()) {
        // Made for the owner alone.
        m_temporary = std::make_unique<QTemporaryDir>();
        m_folder = m_temporary->path();
        return;
    }
    m_folder = QDir(dataDir).filePath(QStringLiteral("pictures"));
    // mkdir() makes one level only, so `dataDir` must exist already. The owner's execute bit is
    // what lets the server reach files inside the folder.
    if (!QDir().exists(m_folder))
        QDir().mkdir(m_folder, OwnerOnly | QFile::ExeOwner);
}

QString DevPictures::store(const QByteArray &bytes) {
    const QString ending = endingOf(bytes);
    if (ending.isEmpty())
        return {};
    // Id128 writes 32 hexadecimal digits without braces or dashes, the form pathOf() accepts; the
    // two must change together.
    const QString name = QUuid::createUuid().toString(QUuid::Id128) + u'.' + ending;
    QFile file(pathOf(name));
    if (!file.open(QIODevice::WriteOnly | QIODevice::NewOnly, OwnerOnly))
        return {};
    // QFile buffers what is written, so a full disk may show only at flush(). The partial file is
    // then removed.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.remove();
        return {};
    }
    return name;
}

void DevPictures::remove(const QString &name) {
    const QString path = pathOf(name);
    if (!path.isEmpty())
        QFile::remove(path);
}

// `type` must not be null, and is set only when the file opens.
QString DevPictures::file(const QString &name, QByteArray *type) const {
    const QString path = pathOf(name);
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    *type = QMimeDatabase().mimeTypeForData(&file).name().toUtf8();
    return path;
}

// Only a name this class could have made: anything else, a path above all, names no picture.
QString DevPictures::pathOf(const QString &name) const {
    static const QRegularExpression made(QRegularExpression::anchoredPattern(u"[0-9a-f]{32}\\.(jpg|png|gif)"));
    return made.match(name).hasMatch() ? QDir(m_folder).filePath(name) : QString();
}
