#pragma once

#include <QWidget>

class ImageView;

// The QR code of the official account with its caption.
class AboutFooterView : public QWidget {
    Q_OBJECT
public:
    explicit AboutFooterView(QWidget *parent = nullptr);

    ImageView *qrcode() const { return m_qrcode; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ImageView *m_qrcode;
    QWidget *m_caption;
};
