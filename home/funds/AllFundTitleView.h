#pragma once

#include <QStringList>
#include <QWidget>

// Column titles over an all-funds table, between lines at the top and at y 34.5.
class AllFundTitleView : public QWidget {
    Q_OBJECT
public:
    QStringList titles() const { return m_titles; }

protected:
    AllFundTitleView(const QStringList &titles, Qt::Alignment alignment, QWidget *parent);
    void paintEvent(QPaintEvent *event) override;

private:
    QStringList m_titles;
    Qt::Alignment m_alignment;
};
