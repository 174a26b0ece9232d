#pragma once

#include <QString>
#include <QVariantMap>

class NavigationController;
class QRandomGenerator;
class QWidget;
class ViewController;
class Window;

// A random user: taps, drags and swipes, typed and pasted text of every kind, back, tab switches, screens opened
// by name with plausible hand-overs, signing in and out. Each step is one event, drawn from the seeded generator.
class SoakMonkey {
public:
    SoakMonkey(Window *window, QRandomGenerator &random, const QVariantMap &account);

    // Records one event in the log, then performs it.
    void step();
    // Screens stacked in front: every pushed screen of the front stacks and every presentation.
    int stackDepth() const;

private:
    ViewController *front() const;
    NavigationController *frontNavigation() const;
    void tap();
    void drag();
    void type();
    void back();
    void switchTab();
    void open();
    void signInOrOut();
    QString randomText();
    QWidget *surface() const;
    static QString nameOf(const QWidget *widget);

    Window *m_window;
    QRandomGenerator &m_random;
    QVariantMap m_account;
};
