#pragma once

#include "platform/TableViewCell.h"

class ImageView;
class QLabel;
struct IndexArticleInfo;

// A news row: the picture on the left, the headline, the category as an orange tag and the time.
class IndexFundTableViewCell2_x : public TableViewCell {
    Q_OBJECT
public:
    static const QString Identifier;
    // The tag is exactly 10 points wider than its text.
    static qreal tagWidth(const QString &category);

    explicit IndexFundTableViewCell2_x(QWidget *parent = nullptr);

    QLabel *titleLB() const { return m_titleLB; }
    QLabel *subTitleLB() const { return m_subTitleLB; }
    QLabel *timeLB() const { return m_timeLB; }
    ImageView *leftImageView() const { return m_leftImageView; }

    void setArticle(const IndexArticleInfo &article);

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_titleLB;
    QLabel *m_subTitleLB;
    QLabel *m_timeLB;
    ImageView *m_leftImageView;
    int m_subTitleWidthConstraint = 0;
};
