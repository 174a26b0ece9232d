#pragma once

#include <QImage>
#include <QString>

#include <functional>

class QWidget;

// Lets the user pick a picture: a file dialog stands for the camera and the photo library. A test sets the next
// file in place of the dialog.
class ImagePicker {
public:
    enum class SourceType { Camera, PhotoLibrary, SavedPhotosAlbum };

    static bool isSourceTypeAvailable(SourceType type);
    // `done` gets the picked picture, or a null image when the user cancelled.
    static void present(QWidget *parent, SourceType type, std::function<void(const QImage &image)> done);

    // Test seam: the next presentation picks this file at once (an empty path cancels).
    static void setNextFile(const QString &path);
};
