#pragma once

#include "core/widgets/BaseFooterView.h"
#include "platform/TableViewCell.h"

class BlackLabel;
class Button;
class GrayLabel;
class ImageView;
class RedLabel;

// The chooser's header: its title and the close button.
class PaySelectHeader : public BaseFooterView {
    Q_OBJECT
public:
    explicit PaySelectHeader(QWidget *parent = nullptr);
    Button *closeButton() const { return m_closeButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Button *m_closeButton;
};

// The cash-account row: the balance, and a hint when it does not cover the amount.
class PaySelectTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    explicit PaySelectTableViewCell(QWidget *parent = nullptr);
    GrayLabel *hintLB() const { return m_hintLB; }
    RedLabel *blanceLB() const { return m_blanceLB; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    BlackLabel *m_nameLB;
    GrayLabel *m_hintLB;
    RedLabel *m_blanceLB;
};

// The bank-card row: the bank's logo, name and the card's last digits.
class PaySelectTableViewCell1_x : public TableViewCell {
    Q_OBJECT
public:
    explicit PaySelectTableViewCell1_x(QWidget *parent = nullptr);
    ImageView *bankLogo() const { return m_bankLogo; }
    BlackLabel *backNameLB() const { return m_backNameLB; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ImageView *m_bankLogo;
    BlackLabel *m_backNameLB;
};

// The row of a trade screen that shows the current pay source or the bound card.
class ChargeBankCell : public TableViewCell {
    Q_OBJECT
public:
    explicit ChargeBankCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);
    ImageView *bankIcon() const { return m_bankIcon; }
    BlackLabel *bankNameAndTrailNumLB() const { return m_bankNameAndTrailNumLB; }
    GrayLabel *trailNumLB() const { return m_trailNumLB; }
    void setDisclosureIndicator(bool shown);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    ImageView *m_bankIcon;
    BlackLabel *m_bankNameAndTrailNumLB;
    GrayLabel *m_trailNumLB;
    bool m_disclosure = false;
};
