#pragma once

#include <QLineEdit>

class NavigationController;

// The search field the home, search and picker screens put in the navigation bar's middle. A bar that does not
// begin editing reports the touch instead (the home tab opens the search screen with it), and so do Return and
// Space on it.
class SearchBar : public QLineEdit {
    Q_OBJECT
public:
    explicit SearchBar(const QString &placeholder, int cornerRadius, QWidget *parent = nullptr);

    void setBeginsEditing(bool begins);

    // Lays the bar into the stack's navigation bar at x with the given width, and takes it out again.
    void showInBar(NavigationController *navigationController, int x, int width);
    void removeFromBar();

Q_SIGNALS:
    void touched();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    int m_cornerRadius;
    bool m_beginsEditing = true;
};
