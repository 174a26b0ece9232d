#pragma once

#include <QStringList>
#include <QWidget>

// The column titles over the all-funds table: the frozen column's ("基金名称") or the figures' eight, between
// lines at the top and at y 34.5.
class AllFundTitleView : public QWidget {
    Q_OBJECT
public:
    static AllFundTitleView *left(QWidget *parent = nullptr);
    static AllFundTitleView *right(QWidget *parent = nullptr);

    QStringList titles() const { return m_titles; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    AllFundTitleView(const QStringList &titles, Qt::Alignment alignment, QWidget *parent);

    QStringList m_titles;
    Qt::Alignment m_alignment;
};
