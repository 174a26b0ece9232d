#pragma once

#include <QWidget>

class QLabel;

// The two-line title the fund screens put into the navigation bar as their title view: the fund's name above,
// its code or its trading state below. Either line is cut short with "…" when it is wider than the space the
// bar's buttons leave.
class FundDetailTitleView : public QWidget {
    Q_OBJECT
public:
    explicit FundDetailTitleView(QWidget *parent = nullptr);

    QLabel *titleLB() const { return m_titleLB; }
    QLabel *subTtitleLB() const { return m_subTtitleLB; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLB;
    QLabel *m_subTtitleLB;
};
