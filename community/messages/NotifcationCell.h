#pragma once

#include "platform/TableViewCell.h"

class FeedTextLabel;
class QLabel;
struct MessageModel;

// One message: its text, its kind and its time. Read-only.
class NotifcationCell : public TableViewCell {
    Q_OBJECT
public:
    explicit NotifcationCell(QWidget *parent = nullptr);

    void fill(const MessageModel &message);
    // The name of a message type code; empty for an unknown one.
    static QString typeName(const QString &type);
    // The row height of a text: 82 for up to 30 points of text, else the text's height and 61.
    static float cellHeight(const QString &content, qreal screenWidth);

    FeedTextLabel *MessageLabel() const { return m_MessageLabel; }
    QLabel *TimeLable() const { return m_TimeLable; }
    QLabel *TypeLabel() const { return m_TypeLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    FeedTextLabel *m_MessageLabel;
    QLabel *m_TimeLable;
    QLabel *m_TypeLabel;
};
