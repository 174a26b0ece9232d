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
    // Owned by the window, not the screen: the dialog can run a nested event loop (a warning about a typed name)
    // in which the screen may go, and it must not be deleted from under itself.
    auto *dialog = new QFileDialog(parent ? parent->window() : nullptr, QString(),
                                   QStandardPaths::writableLocation(QStandardPaths::PicturesLocation),
                                   QStringLiteral("Images (*.png *.jpg *.jpeg)"));
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setFileMode(QFileDialog::ExistingFile);
    QPointer<QWidget> guard(parent);
    QObject::connect(dialog, &QFileDialog::fileSelected, dialog, [guard, done](const QString &path) {
        if (guard)
            done(readImage(path));
    });
    QObject::connect(dialog, &QFileDialog::rejected, dialog, [guard, done] {
        if (guard)
            done(QImage());
    });
    dialog->open();
}
