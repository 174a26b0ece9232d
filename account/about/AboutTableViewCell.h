#pragma once

#include "platform/TableViewCell.h"

class ImageView;
class QLabel;

// A row of the About page: an icon, a title and an optional disclosure mark. Made as the official-account row;
// the page retitles the rows it uses otherwise.
class AboutTableViewCell : public TableViewCell {
    Q_OBJECT
public:
    explicit AboutTableViewCell(QWidget *parent = nullptr);

    QLabel *titleLB() const { return m_titleLB; }
    ImageView *leftImageView() const { return m_leftImageView; }
    void setDisclosure(bool shown);

private:
    QLabel *m_titleLB;
    ImageView *m_leftImageView;
    QLabel *m_chevron;
};
