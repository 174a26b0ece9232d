#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "platform/ViewController.h"

// The app's one phone-sized window: the root screen, screens presented over it, and overlays (toasts, alerts,
// the progress HUD, panels) above everything.
class Window : public QWidget {
    Q_OBJECT
public:
    static constexpr int Width = 375;
    static constexpr int Height = 667;

    explicit Window(QWidget *parent = nullptr);
    ~Window() override;

    // The window made key last, else the first window that exists.
    static Window *keyWindow();
    void makeKeyAndVisible();

    ViewController *rootViewController() const { return m_root; }
    void setRootViewController(ViewController *controller);

    // Lays `overlay` over everything; it fills the window unless `fill` is false.
    void addOverlay(QWidget *overlay, bool fill = true);
    void raiseOverlays();
    QList<QWidget *> overlays() const;

protected:
    void resizeEvent(QResizeEvent *event) override;
    // Tab walks the controls on top in reading order, never those of a covered screen.
    bool focusNextPrevChild(bool next) override;

private:
    QPointer<ViewController> m_root;
    QList<QPointer<QWidget>> m_overlays;
};
