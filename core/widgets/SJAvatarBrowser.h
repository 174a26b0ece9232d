#pragma once

#include "core/widgets/PhotoView.h"
#include "core/widgets/PhotoViewDelegate.h"
#include "platform/ActionSheet.h"

#include <QImage>
#include <QObject>
#include <QPointer>

// The one photo viewer: shows a picture by address full screen over the window, fades it in and out, and
// offers to save it to the user's pictures folder on a long press.
class SJAvatarBrowser : public QObject, public PhotoViewDelegate, public ActionSheetDelegate {
    Q_OBJECT
public:
    static constexpr int FadeDuration = 300;
    static constexpr int ReportDelay = 500;

    static SJAvatarBrowser *instance();

    // The full-size picture of a thumbnail: "_min" at the end of the file name, before its extension, goes.
    static QString fullSizeAddress(const QString &address);

    void showWebImage(const QString &address);
    PhotoView *photoView() const { return m_photoView; }

    void TapHiddenPhotoView() override;
    void saveImage(ImageView *imageView) override;
    void showActionSheet();
    void clickedButtonAtIndex(ActionSheet *actionSheet, int buttonIndex) override;
    // Writes the picture to the pictures folder; the result is reported half a second later.
    void saveImageToPhotos(const QImage &image);
    QString lastSavedPath() const { return m_lastSavedPath; }

private:
    SJAvatarBrowser() = default;
    void didFinishSaving(bool failed);

    QPointer<PhotoView> m_photoView;
    QPointer<ImageView> m_imageView;
    QString m_lastSavedPath;
};
