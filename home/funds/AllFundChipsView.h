#pragma once

#include <QList>
#include <QRectF>
#include <QStringList>
#include <QWidget>

class Button;
class GrayLabel;

// The filter result's header: "你选择了" and the chosen tags as orange chips, wrapped onto rows 25 points apart.
class AllFundChipsView : public QWidget {
    Q_OBJECT
public:
    struct Layout {
        QList<QRectF> frames; // one per chip placed
        int height = 32;
    };
    // Chips start 10 points after the label at y 10, 15 apart; one that would pass the right margin starts a new
    // row at x 15; placing stops after the first chip placed below y 173. The height is the last row's y plus 22.
    static Layout layout(const QStringList &names, qreal labelRight, qreal screenWidth);

    AllFundChipsView(const QStringList &names, int screenWidth, QWidget *parent = nullptr);

    GrayLabel *titleLabel() const { return m_titleLabel; }
    QList<Button *> chips() const { return m_chips; }

private:
    GrayLabel *m_titleLabel;
    QList<Button *> m_chips;
};
