/*
 * Declares a row that holds widgets but no account state: it does not know which account it shows.
 * Whoever fills it must set each text that differs between the two accounts.
 */
#pragma once

#include "platform/TableViewCell.h"

class BlackLabel;
class GrayLabel;
class ImageView;
class RedLabel;

// An account summary row (real or simulated): picture, title, two figures and their captions.
class PersonalInfoCenterTableViewCell1_x : public TableViewCell {
    Q_OBJECT
public:
    explicit PersonalInfoCenterTableViewCell1_x(QWidget *parent = nullptr);

    ImageView *hintImageView() const { return m_hintImageView; }
    BlackLabel *titleLB() const { return m_titleLB; }
    RedLabel *totalStateLB() const { return m_totalStateLB; }
    RedLabel *lastProfitLB() const { return m_lastProfitLB; }
    // The caption under totalStateLB(); when the account has no data it carries the server's
    // message instead.
    GrayLabel *totalLabel() const { return m_totalLabel; }
    GrayLabel *lastLabel() const { return m_lastLabel; }

private:
    ImageView *m_hintImageView;
    BlackLabel *m_titleLB;
    RedLabel *m_totalStateLB;
    RedLabel *m_lastProfitLB;
    GrayLabel *m_totalLabel;
    GrayLabel *m_lastLabel;
};
