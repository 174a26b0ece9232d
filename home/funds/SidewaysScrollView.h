#pragma once

#include "platform/PagingScrollView.h"

// A freely scrolling sideways view over content that also scrolls up and down (a table): a drag that starts
// more sideways than upright moves this view and never reaches the content; any other drag is the content's.
class SidewaysScrollView : public PagingScrollView {
    Q_OBJECT
public:
    explicit SidewaysScrollView(QWidget *parent = nullptr);

    // Takes the sideways drags that start on `content`, a descendant of contentView().
    void watch(QWidget *content);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class Drag { None, Pending, Sideways, Upright };
    Drag m_drag = Drag::None;
    QPointF m_pressPosition;
    qreal m_pressOffset = 0;
};
