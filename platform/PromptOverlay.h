#pragma once

#include <QWidget>

// The dimmed layer under an alert or action sheet, holding its card centred or along the bottom edge.
class PromptOverlay : public QWidget {
public:
    enum class Placement { Center, Bottom };

    PromptOverlay(QWidget *card, Placement placement);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *m_card;
    Placement m_placement;
};
