#pragma once

#include "core/widgets/BaseCell.h"

class Button;
class ImageView;
class QLabel;
class RedLabel;

// A recommended fund: name, code, fee discount and change, the reason and who recommends it, and the button to
// its critiques.
class Index3TableViewCell1_xs : public BaseCell {
    Q_OBJECT
public:
    static constexpr int ReasonTop = 66;
    static constexpr int DefaultReasonHeight = 18;

    explicit Index3TableViewCell1_xs(QWidget *parent = nullptr);

    QLabel *fundNameLB = nullptr;
    QLabel *hintLB = nullptr;
    RedLabel *rangeLB = nullptr;
    QLabel *fundCodeLB = nullptr;
    QLabel *feeRateLB = nullptr;
    QLabel *recommendLB = nullptr;
    ImageView *potraitImageView = nullptr;
    QLabel *recommUserLB = nullptr;
    Button *critiqueBtn = nullptr;

    // The height constraint of the reason label.
    int recommHeight() const { return m_recommHeight; }
    void setRecommHeight(int height);
    // The reason's height at the label's width.
    static int reasonHeight(const QString &reason);
    static int heightForReasonHeight(int reasonHeight);

private:
    int m_recommHeight = DefaultReasonHeight;
};
