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
    void fade(qreal offset);

private:
    QWidget *m_backdrop;
    QLabel *m_titleLB;
    Button *m_backButton;
    Button *m_followButton;
    qreal m_fadeTarget = 0;
};
