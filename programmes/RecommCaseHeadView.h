#pragma once

#include <QWidget>

class OrangeLabel;

// The head of the recommended programmes: why they are offered, and the risk level they suit in `nameLabel`.
class RecommCaseHeadView : public QWidget {
    Q_OBJECT
public:
    explicit RecommCaseHeadView(QWidget *parent = nullptr);

    OrangeLabel *nameLabel() const { return m_nameLabel; }

private:
    OrangeLabel *m_nameLabel;
};
