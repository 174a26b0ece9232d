#pragma once

#include <QWidget>

class BlackLabel;
class GrayLabel;

// The head of the wizard's steps: a progress bar along the top, the step's title and its description. The
// bar ends `trailConstraint` points before the right edge.
class AddGroupHeader : public QWidget {
    Q_OBJECT
public:
    static constexpr int Height = 150;

    explicit AddGroupHeader(QWidget *parent = nullptr);

    QWidget *processView = nullptr;
    BlackLabel *stempLB = nullptr;
    GrayLabel *descLB = nullptr;

    qreal trailConstraint() const { return m_trailConstraint; }
    void setTrailConstraint(qreal constant);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutBar();

    QWidget *m_track = nullptr;
    qreal m_trailConstraint = 0;
};
