#pragma once

#include <QPixmap>
#include <QString>
#include <QWidget>

// One page of the first-run guide. Its picture is drawn the first time the page is on show, at the size and pixel
// density it is shown with, so pages never swiped to cost neither time nor memory at start-up.
class GuidePage : public QWidget {
    Q_OBJECT
public:
    GuidePage(const QString &pictureName, QWidget *parent);

    QString pictureName() const { return m_pictureName; }
    bool isDrawn() const { return !m_picture.isNull(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_pictureName;
    QPixmap m_picture;
};
