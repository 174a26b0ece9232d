#pragma once

#include <QWidget>

class QLabel;

// The order's name and serial over its total profit.
class SingleDetailHeadView : public QWidget {
    Q_OBJECT
public:
    explicit SingleDetailHeadView(QWidget *parent = nullptr);

    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *countProfitLabel() const { return m_countProfitLabel; }

private:
    QLabel *m_nameLabel;
    QLabel *m_countProfitLabel;
};
