#include "platform/ImagePicker.h"

#include <QFileDialog>
#include <QImageReader>
#include <QPointer>
#include <QStandardPaths>
#include <QTimer>

#include <optional>

namespace {
std::optional<QString> nextFile;

QImage readImage(const QString &path) {
    if (path.isEmpty())
        return {};
    QImageReader reader(path);
    reader.setAutoTransform(true);
    return reader.read();
}
} // namespace

bool ImagePicker::isSourceTypeAvailable(SourceType type) {
    return type != SourceType::Camera;
}

void ImagePicker::setNextFile(const QString &path) {
    nextFile = path;
}

void ImagePicker::present(QWidget *parent, SourceType, std::function<void(const QImage &)> done) {
    if (nextFile) {
        const QString path = *std::exchange(nextFile, std::nullopt);
        QPointer<QWidget> guard(parent);
        QTimer::singleShot(0, parent, [guard, path, done] {
            if (guard)
                done(readImage(path));
        });
        return;
    }
    auto *dialog =
        new QFileDialog(parent, QString(), QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                        QStringLiteral("Images (*.png *.jpg *.jpeg)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog,
                     [done](const QString &path) { done(readImage(path)); });
    QObject::connect(dialog, &QFileDialog::rejected, dialog, [done] { done(QImage()); });
    dialog->open();
}
