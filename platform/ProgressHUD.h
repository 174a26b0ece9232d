#pragma once

#include <QPointer>
#include <QWidget>

class QVariantAnimation;

// The spinner a screen shows while it waits for the server. It covers its host view and, while showing, stays
// above everything else the host holds (a screen pushed or raised after it was shown included); with user
// interaction off, touches pass through it.
class ProgressHUD : public QWidget {
    Q_OBJECT
public:
    explicit ProgressHUD(QWidget *host);

    void show(bool animated);
    void hide(bool animated);
    bool isShowing() const { return m_showing; }
    // The box drawn in the middle, in the host's coordinates.
    QRect boxGeometry() const;

    void setOpacity(qreal opacity);
    qreal opacity() const { return m_opacity; }
    void setUserInteractionEnabled(bool enabled);
    void setLabelText(const QString &text);

Q_SIGNALS:
    void hidden();

protected:
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void watchSibling(QObject *sibling);

    bool m_showing = false;
    qreal m_opacity = 0.8;
    qreal m_angle = 0;
    QString m_label;
    QPointer<QVariantAnimation> m_spin;
};
