#pragma once

#include <QColor>
#include <QPixmap>
#include <QWidget>

// A row of page dots, centred in the view: one per page, the current one drawn apart, by colour or by image.
class PageControl : public QWidget {
    Q_OBJECT
public:
    static constexpr int DotSize = 7;
    static constexpr int DotSpacing = 9;

    explicit PageControl(QWidget *parent = nullptr);

    int numberOfPages() const { return m_numberOfPages; }
    void setNumberOfPages(int pages);
    int currentPage() const { return m_currentPage; }
    void setCurrentPage(int page);

    void setPageIndicatorTintColor(const QColor &color);
    void setCurrentPageIndicatorTintColor(const QColor &color);
    // Images, when set, are drawn in place of the coloured dots.
    void setPageIndicatorImage(const QPixmap &image);
    void setCurrentPageIndicatorImage(const QPixmap &image);

    // The rectangle of a page's dot, in the view's coordinates.
    QRectF dotRect(int page) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    int m_numberOfPages = 0;
    int m_currentPage = 0;
    QColor m_dotColor = QColor(255, 255, 255, 77);
    QColor m_currentDotColor = Qt::white;
    QPixmap m_dotImage;
    QPixmap m_currentDotImage;
};
