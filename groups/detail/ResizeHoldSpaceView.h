#pragma once

#include <QWidget>

class BlackLabel;
class Button;
class CostomSlider;
class OrangeLabel;
class QLineEdit;

// The rebalance sheet: a backdrop over the whole screen and, sliding up from below, a panel in which a slider
// and a field hold a holding's new ratio in step. Touches on the backdrop end there.
class ResizeHoldSpaceView : public QWidget {
    Q_OBJECT
public:
    static constexpr int PanelHeight = 296;
    static constexpr int SlideMs = 1000;
    // The slider counts tenths of a percent, so it can sit half a percent below the field's whole number.
    static constexpr int SliderScale = 10;

    explicit ResizeHoldSpaceView(QWidget *parent = nullptr);

    QWidget *resizeSpaceView = nullptr;
    BlackLabel *fundNameLabel = nullptr;
    OrangeLabel *holdRatioLabel = nullptr;
    QLineEdit *resizeRatioTF = nullptr;
    CostomSlider *resizeSlider = nullptr;
    Button *confirmButton = nullptr;

    // Covers the parent, darkens it and slides the panel up onto its bottom edge.
    void showAnimationView();
    bool isShown() const { return m_shown; }
    // The ratio the slider stands at, in percent.
    double sliderRatio() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void textChanged(const QString &text);
    void sliderChangeValue(int value);

    bool m_shown = false;
};
