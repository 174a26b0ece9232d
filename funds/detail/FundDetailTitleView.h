#pragma once

#include <QWidget>

class NavigationController;
class QLabel;

// The two-line title the fund screens put into the navigation bar: the fund's name above, its code or its
// trading state below.
class FundDetailTitleView : public QWidget {
    Q_OBJECT
public:
    explicit FundDetailTitleView(QWidget *parent = nullptr);

    QLabel *titleLB() const { return m_titleLB; }
    QLabel *subTtitleLB() const { return m_subTtitleLB; }

    // Lays the view over the title of the stack's bar, clear of its buttons, while its screen is on top.
    void showInBar(NavigationController *navigationController);
    void removeFromBar();

private:
    QLabel *m_titleLB;
    QLabel *m_subTtitleLB;
};
