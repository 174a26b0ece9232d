#pragma once

class ImageView;

// What the photo view asks of its owner.
class PhotoViewDelegate {
public:
    virtual ~PhotoViewDelegate() = default;
    // The user tapped the picture once.
    virtual void TapHiddenPhotoView() = 0;
    // The user pressed and held the picture.
    virtual void saveImage(ImageView *imageView) = 0;
};
