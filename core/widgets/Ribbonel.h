#pragma once

#include "platform/DrawnItems.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMarginsF>
#include <QPixmap>
#include <QPolygonF>
#include <QStringList>
#include <QWidget>

#include <functional>

class RibbonelScrollView;

// One drawn element of the strip, in content coordinates.
struct RibbonelLayer {
    enum Kind { Text, Image, Divider, BadgeBackground, BadgeText };
    Kind kind = Text;
    QRectF frame;
    QString text;
    QFont font;
    QColor foreground;
    QColor background;
    QPixmap image;
    qreal cornerRadius = 0;
};

// The app's segmented tab strip: text, image, image-and-text or text-with-badge segments with an indicator
// (stripe, box or arrow) at the selected one, scrolled so the selection is centred. Each redraw rebuilds the
// segment layers from the arrays; the owner hears of a user's change through valueChanged() or the block. Left and
// Right select the segment beside as a tap does, and a screen reader reads the segments as tabs.
class Ribbonel : public QWidget, public DrawnItems {
    Q_OBJECT
public:
    enum Type { TypeText = 0, TypeImages = 1, TypeTextImages = 2, TypeTextBadges = 3 };
    enum SelectionStyle { TextWidthStripe = 0, FullWidthStripe = 1, Box = 2, Arrow = 3 };
    enum SelectionIndicatorLocation { LocationUp = 0, LocationDown = 1, LocationNone = 2 };
    enum SegmentWidthStyle { WidthStyleFixed = 0, WidthStyleDynamic = 1 };

    explicit Ribbonel(QWidget *parent = nullptr);
    explicit Ribbonel(const QStringList &sectionTitles, QWidget *parent = nullptr);
    Ribbonel(const QList<QPixmap> &sectionImages, const QList<QPixmap> &sectionSelectedImages,
             QWidget *parent = nullptr);
    // Images and titles pair up; when their numbers differ only the pairs that exist are used.
    Ribbonel(const QList<QPixmap> &sectionImages, const QList<QPixmap> &sectionSelectedImages,
             const QStringList &sectionTitles, QWidget *parent = nullptr);
    // One badge per title; missing badges are empty and extra ones are dropped.
    Ribbonel(const QStringList &sectionBadges, const QStringList &sectionTitles, QWidget *parent = nullptr);

    QStringList sectionTitles() const { return m_titles; }
    void setSectionTitles(const QStringList &titles);
    QList<QPixmap> sectionImages() const { return m_images; }
    void setSectionImages(const QList<QPixmap> &images);
    QList<QPixmap> sectionSelectedImages() const { return m_selectedImages; }
    void setSectionSelectedImages(const QList<QPixmap> &images) { m_selectedImages = images; }
    QStringList sectionBadges() const { return m_badges; }
    // Shows at the next redraw only: call setNeedsDisplay() on a strip already shown.
    void setSectionBadges(const QStringList &badges) { m_badges = badges; }
    void setIndexChangeBlock(std::function<void(int index)> block) { m_indexChangeBlock = std::move(block); }

    QFont font() const { return m_font; }
    void setFont(const QFont &font) { m_font = font; }
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor &color) { m_textColor = color; }
    QColor selectedTextColor() const { return m_selectedTextColor; }
    void setSelectedTextColor(const QColor &color) { m_selectedTextColor = color; }
    QColor selectionIndicatorColor() const { return m_selectionIndicatorColor; }
    void setSelectionIndicatorColor(const QColor &color) { m_selectionIndicatorColor = color; }
    // An invalid colour draws the dividers in the text colour.
    QColor verticalDividerColor() const { return m_verticalDividerColor; }
    void setVerticalDividerColor(const QColor &color) { m_verticalDividerColor = color; }

    int type() const { return m_type; }
    void setType(int type) { m_type = type; }
    int selectionStyle() const { return m_selectionStyle; }
    void setSelectionStyle(int style) { m_selectionStyle = style; }
    int segmentWidthStyle() const { return m_segmentWidthStyle; }
    void setSegmentWidthStyle(int style) { m_segmentWidthStyle = style; }
    int selectionIndicatorLocation() const { return m_selectionIndicatorLocation; }
    void setSelectionIndicatorLocation(int location);
    bool isUserDraggable() const { return m_userDraggable; }
    void setUserDraggable(bool draggable) { m_userDraggable = draggable; }
    bool isTouchEnabled() const { return m_touchEnabled; }
    void setTouchEnabled(bool enabled) { m_touchEnabled = enabled; }
    bool isShowVerticalDivider() const { return m_showVerticalDivider; }
    void setShowVerticalDivider(bool show) { m_showVerticalDivider = show; }
    qreal selectionIndicatorHeight() const { return m_selectionIndicatorHeight; }
    void setSelectionIndicatorHeight(qreal height) { m_selectionIndicatorHeight = height; }
    // Top, left, bottom and right as QMarginsF's left, top, right, bottom.
    QMarginsF segmentEdgeInset() const { return m_segmentEdgeInset; }
    void setSegmentEdgeInset(const QMarginsF &inset) { m_segmentEdgeInset = inset; }
    bool shouldAnimateUserSelection() const { return m_shouldAnimateUserSelection; }
    void setShouldAnimateUserSelection(bool animate) { m_shouldAnimateUserSelection = animate; }

    // Kept for the owner; the strip itself does not read them.
    bool scrollEnabled() const { return m_scrollEnabled; }
    void setScrollEnabled(bool enabled) { m_scrollEnabled = enabled; }
    int lastSelectedSegmentIndex() const { return m_lastSelectedSegmentIndex; }
    void setLastSelectedSegmentIndex(int index) { m_lastSelectedSegmentIndex = index; }
    qreal srcWidth() const { return m_srcWidth; }
    void setSrcWidth(qreal width) { m_srcWidth = width; }

    int selectedSegmentIndex() const { return m_selectedSegmentIndex; }
    void setSelectedSegmentIndex(int index) { setSelectedSegmentIndex(index, false, false); }
    void setSelectedSegmentIndex(int index, bool animated) { setSelectedSegmentIndex(index, animated, false); }
    void setSelectedSegmentIndex(int index, bool animated, bool notify);

    int sectionCount() const;
    qreal totalSegmentedControlWidth() const;
    qreal segmentWidth() const { return m_segmentWidth; }
    QList<qreal> segmentWidthsArray() const { return m_segmentWidths; }
    QRectF frameForSelectionIndicator() const;
    QRectF frameForFillerSelectionIndicator() const;

    // Asks for the segment layers to be built again at the next paint.
    void setNeedsDisplay();
    // The segment layers of the last redraw, in drawing order.
    QList<RibbonelLayer> layers() const { return m_layers; }
    // The indicator layers as they stand; a layer not attached to the strip is not drawn.
    QRectF stripFrame() const { return m_stripFrame; }
    bool isStripAttached() const { return m_stripAttached; }
    QRectF boxFrame() const { return m_boxFrame; }
    bool isBoxAttached() const { return m_boxAttached; }
    QRectF arrowFrame() const { return m_arrowFrame; }
    QPolygonF arrowTriangle() const { return m_arrowTriangle; }
    bool isArrowAttached() const { return m_arrowAttached; }
    RibbonelScrollView *scrollView() const { return m_scrollView; }

    // A tap that ended at `location` (strip coordinates).
    void touchesEnded(const QPointF &location);

    int drawnItemCount() const override { return sectionCount(); }
    QString drawnItemText(int index) const override { return m_titles.value(index); }
    QRect drawnItemRect(int index) const override;
    bool isDrawnItemSelected(int index) const override { return index == m_selectedSegmentIndex; }
    void activateDrawnItem(int index) override { tapSegment(index); }
    void paintLayers(QPainter &painter) const;

Q_SIGNALS:
    void valueChanged(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    // Selects `segment` as a tap on it does.
    void tapSegment(int segment);
    // Where `index` lies in the content.
    QRectF segmentFrame(int index) const;
    void commonInit();
    void updateSegmentsRects();
    void drawRect();
    void drawTextSegment(int index);
    void drawBadge(int index, const QRectF &titleFrame);
    void drawImageSegment(int index);
    void drawTextImageSegment(int index);
    void setArrowFrame();
    void moveIndicators();
    void scrollToSelectedSegmentIndex();
    void notifyForSegmentChangeToIndex(int index);
    QSizeF measureTitle(int index) const;
    qreal titleY(int index) const;
    qreal widthsBefore(int index) const;
    qreal textSegmentX(int index, qreal textWidth) const;

    QStringList m_titles;
    QList<QPixmap> m_images;
    QList<QPixmap> m_selectedImages;
    QStringList m_badges;
    std::function<void(int)> m_indexChangeBlock;
    QFont m_font;
    QColor m_textColor;
    QColor m_selectedTextColor;
    QColor m_selectionIndicatorColor;
    QColor m_verticalDividerColor;
    int m_type = TypeText;
    int m_selectionStyle = TextWidthStripe;
    int m_segmentWidthStyle = WidthStyleFixed;
    int m_selectionIndicatorLocation = LocationUp;
    bool m_userDraggable = true;
    bool m_touchEnabled = true;
    bool m_showVerticalDivider = false;
    int m_selectedSegmentIndex = 0;
    qreal m_selectionIndicatorHeight = 3.0;
    QMarginsF m_segmentEdgeInset;
    bool m_shouldAnimateUserSelection = true;
    bool m_scrollEnabled = false;
    int m_lastSelectedSegmentIndex = 0;
    qreal m_srcWidth = 0;

    qreal m_segmentWidth = 0;
    QList<qreal> m_segmentWidths;
    RibbonelScrollView *m_scrollView = nullptr;
    QList<RibbonelLayer> m_layers;
    bool m_needsDisplay = true;
    QRectF m_stripFrame;
    QRectF m_boxFrame;
    QRectF m_arrowFrame;
    QPolygonF m_arrowTriangle;
    bool m_stripAttached = false;
    bool m_boxAttached = false;
    bool m_arrowAttached = false;
};
