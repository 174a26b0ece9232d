#pragma once

#include <QObject>
#include <QPointer>

class FullScreenViewController;
class ProgressHUD;

// The progress HUD a web screen shows while a page call or a load is under way. It goes when the call turns out
// to do nothing, when the page finishes, reports or fails, and at the latest after the web view's load time-out,
// so no spinner is left over a page that is done.
class PageCallSpinner : public QObject {
    Q_OBJECT
public:
    explicit PageCallSpinner(FullScreenViewController *screen);

    void begin();
    void end();

private:
    FullScreenViewController *m_screen;
    QPointer<ProgressHUD> m_watched;
    // Each begin and end counts, so the time-out of an earlier call never hides a spinner shown since.
    quint64 m_generation = 0;
};
