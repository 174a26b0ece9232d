#pragma once

#include "platform/TableViewCell.h"

class GrayLabel;
class QPlainTextEdit;

// A text box with the count of characters left under it.
class FeedBackTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    explicit FeedBackTableViewCell(const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    QPlainTextEdit *textView() const { return m_textView; }
    GrayLabel *limitNum() const { return m_limitNum; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPlainTextEdit *m_textView;
    GrayLabel *m_limitNum;
};
