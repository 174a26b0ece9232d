#pragma once

#include <QWidget>

#include <functional>

class ScrollView;

// The pull-down header that refreshes a list and the pull-up footer that loads more. Pulled past its height and
// let go, it keeps itself in view, shows that it is working and calls its action until endRefreshing().
class RefreshControl : public QWidget {
    Q_OBJECT
public:
    enum class Kind { Header, Footer };
    static constexpr int Height = 54;

    RefreshControl(ScrollView *scrollView, Kind kind, std::function<void()> action);

    Kind kind() const { return m_kind; }
    bool isRefreshing() const { return m_refreshing; }
    void beginRefreshing();
    void endRefreshing();
    QString text() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void reposition();
    void releaseCheck();
    bool pulledFarEnough() const;

    ScrollView *m_scroll;
    Kind m_kind;
    std::function<void()> m_action;
    bool m_refreshing = false;
    // The scroller's own inset on this control's edge, while the control adds its height to it.
    qreal m_restInset = 0;
};
