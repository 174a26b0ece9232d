#pragma once

#include <QLineEdit>
#include <QPixmap>

class NavigationController;

// The search field the search and picker screens put in the navigation bar's middle.
class SearchBar : public QLineEdit {
    Q_OBJECT
public:
    explicit SearchBar(const QString &placeholder, int cornerRadius, QWidget *parent = nullptr);

    // Lays the bar into the stack's navigation bar at x with the given width, and takes it out again.
    void showInBar(NavigationController *navigationController, int x, int width);
    void removeFromBar();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_cornerRadius;
    QPixmap m_glass;
};
