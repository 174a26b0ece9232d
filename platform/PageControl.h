#pragma once

#include "platform/DrawnItems.h"

#include <QColor>
#include <QPixmap>
#include <QWidget>

// A row of page dots, centred in the view: one per page, the current one drawn apart, by colour or by image. A
// screen reader reads each dot as its page, the current one selected.
class PageControl : public QWidget, public DrawnItems {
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

    int drawnItemCount() const override { return m_numberOfPages; }
    QString drawnItemText(int index) const override;
    QRect drawnItemRect(int index) const override { return dotRect(index).toAlignedRect(); }
    bool isDrawnItemSelected(int index) const override { return index == m_currentPage; }
    void activateDrawnItem(int index) override { Q_EMIT pageChosen(index); }

Q_SIGNALS:
    // A screen reader chose the page's dot.
    void pageChosen(int page);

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
