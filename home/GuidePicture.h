#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// A picture of the first-run guide: a page, or the enter button's title. It is drawn the first time it is on show,
// at the size and pixel density it is shown with, so pages never swiped to cost neither time nor memory at start-up.
class GuidePicture : public QWidget {
    Q_OBJECT
public:
    GuidePicture(const QString &pictureName, QWidget *parent);

    QString pictureName() const { return m_pictureName; }
    bool isDrawn() const { return !m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_pictureName;
    QPixmap m_picture;
};
