/*
 * Declares a table row that wraps a single input field and exposes it, so the owner can connect to
 * its signals.
 */
#pragma once

#include "platform/TableViewCell.h"

class AccountField;

// The contact number row.
class FeedBack1TableViewCell : public TableViewCell {
    Q_OBJECT
public:
    explicit FeedBack1TableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    AccountField *textField() const { return m_textField; }

private:
    AccountField *m_textField;
};
