#pragma once

#include <QObject>

class Button;
class QLabel;
class QWidget;
struct OtherAccount;

// The user page's own navigation bar over its profile: back, the follow button on another's page, and a backdrop
// with the user's name that fades in once the profile has scrolled away.
class UserPageBar : public QObject {
    Q_OBJECT
public:
    static constexpr int Height = 64;

    explicit UserPageBar(QWidget *screen);

    QWidget *backdrop() const { return m_backdrop; }
    Button *backButton() const { return m_backButton; }
    Button *followButton() const { return m_followButton; }

    void layout(int width);
    // The user's name and the follow button's look for the viewer's relation.
    void show(const OtherAccount &account);
    void setTitle(const QString &title);
    void fade(qreal offset);
    // Over the error view of a page whose profile failed the bar is opaque, so its title and back button show on
    // the view's grey; the follow button, which needs the profile, stays under the view.
    void setOpaque(bool opaque);

private:
    QWidget *m_backdrop;
    QLabel *m_titleLB;
    Button *m_backButton;
    Button *m_followButton;
    qreal m_fadeTarget = 0;
    bool m_opaque = false;
};
