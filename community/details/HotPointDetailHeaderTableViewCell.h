#pragma once

#include <QWidget>

class ImageView;
class QLabel;

// The bar above the comments: the post's comment and praise counts over a line.
class HotPointDetailHeaderTableViewCell : public QWidget {
    Q_OBJECT
public:
    explicit HotPointDetailHeaderTableViewCell(QWidget *parent = nullptr);

    void setCounts(const QString &comments, const QString &praises);

    QLabel *criticalNumLB() const { return m_criticalNumLB; }
    QLabel *praiseNumLB() const { return m_praiseNumLB; }
    ImageView *lineImageView() const { return m_lineImageView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_criticalCaption;
    QLabel *m_criticalNumLB;
    QLabel *m_praiseCaption;
    QLabel *m_praiseNumLB;
    ImageView *m_lineImageView;
};
