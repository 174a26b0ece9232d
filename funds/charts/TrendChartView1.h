#pragma once

#include "funds/charts/ChartScene.h"
#include "funds/models/Funt_profitInfo.h"
#include "funds/models/MoneyFundInfo.h"

#include <QPixmap>
#include <QWidget>

#include <optional>

// The fund page's trend chart of one period: up to three percentage lines (this fund, the HS300 index, the
// same-type average) under a legend, or a money fund's seven-day yield under a grey legend.
class TrendChartView1 : public QWidget {
    Q_OBJECT
public:
    // What one drawing pass reads.
    struct Content {
        int numOfLine = 3;
        bool isMoneyType = false;
        QString title1, title2, title3;
        QString ljProfit, hsProfit, pgProfit;
        QList<float> array1, array2, array3;
        QString time1, time3;
    };

    // The origin stands 45 points above the bottom of the frame given here.
    explicit TrendChartView1(const QRect &frame, QWidget *parent = nullptr);

    int numOfLine() const { return m_content.numOfLine; }
    void setNumOfLine(int count);
    bool isMoneyType() const { return m_content.isMoneyType; }
    void setIsMoneyType(bool money);
    void setTitle1(const QString &title);
    void setTitle2(const QString &title);
    void setTitle3(const QString &title);
    void setLjProfit(const QString &value);
    void setHsProfit(const QString &value);
    void setPgProfit(const QString &value);

    // Points of an ordinary fund (two or three lines); replaces the series drawn before.
    void setDataArray(const QList<Funt_profitInfo> &items);
    // Points of a money fund's yield (one line); replaces the series drawn before.
    void setDataArray(const QList<MoneyFundInfo> &items);

    const Content &content() const { return m_content; }

    static ChartScene scene(const Content &content, qreal originY, qreal screenWidth);
    // The lines in words, as a screen reader hears them.
    static QString summary(const Content &content);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void changed();
    void setText(QString &field, const QString &value);

    Content m_content;
    qreal m_originY;
    // What the chart draws, worked out once per change of what it shows: a paint only puts it on the screen.
    std::optional<ChartScene> m_scene;
    // The scene's frame drawn at the chart's size and the device's pixel ratio.
    QPixmap m_frame;
};
