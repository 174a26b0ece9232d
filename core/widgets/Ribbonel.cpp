/*
 * A strip of segments drawn from titles, images or both, with a marker on the selected one.
 * updateSegmentsRects measures the segments and must run after their content or the size changes;
 * setNeedsDisplay then makes the next paintEvent rebuild the layer list in drawRect, and
 * paintLayers puts that list on a painter. Taps and arrow keys meet in tapSegment, which checks
 * them and calls setSelectedSegmentIndex; that scrolls, moves the marker and tells listeners.
 * Layers and marker frames are in content coordinates, so the scroll offset is added or taken away
 * where view coordinates come in.
 */
#include "core/widgets/Ribbonel.h"

#include "core/toolbox/Utils.h"
#include "core/widgets/RibbonelScrollView.h"
#include "platform/Accessibility.h"
#include "platform/AccessibleItems.h"
#include "platform/Animation.h"
#include "platform/Fonts.h"
#include "platform/Window.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

#include <cmath>

namespace {

constexpr qreal ImageTitleGap = 7;
constexpr qreal BadgeHeight = 15;
constexpr int IndicatorDuration = 150;

// Halves away from zero, like the platform's round().
qreal roundPoint(qreal value) {
    return std::round(value);
}

QRectF lerp(const QRectF &from, const QRectF &to, qreal t) {
    // Gives `from` at t = 0 and `to` at t = 1, moving place and size together.
    return QRectF(from.x() + (to.x() - from.x()) * t, from.y() + (to.y() - from.y()) * t,
                  from.width() + (to.width() - from.width()) * t, from.height() + (to.height() - from.height()) * t);
}

} // namespace

Ribbonel::Ribbonel(QWidget *parent)
    : QWidget(parent) {
    commonInit();
}

Ribbonel::Ribbonel(const QStringList &sectionTitles, QWidget *parent)
    : Ribbonel(parent) {
    m_titles = sectionTitles;
    m_type = TypeText;
}

Ribbonel::Ribbonel(const QList<QPixmap> &sectionImages, const QList<QPixmap> &sectionSelectedImages, QWidget *parent)
    : Ribbonel(parent) {
    m_images = sectionImages;
    m_selectedImages = sectionSelectedImages;
    m_type = TypeImages;
}

Ribbonel::Ribbonel(const QList<QPixmap> &sectionImages, const QList<QPixmap> &sectionSelectedImages,
                   const QStringList &sectionTitles, QWidget *parent)
    : Ribbonel(parent) {
    // Images and titles are read by the same index, so both are cut to the shorter list: five
    // images with three titles leave three segments.
    const qsizetype count = qMin(sectionImages.size(), sectionTitles.size());
    if (sectionImages.size() != sectionTitles.size())
        qWarning("Ribbonel: %lld images for %lld titles", qlonglong(sectionImages.size()),
                 qlonglong(sectionTitles.size()));
    m_images = sectionImages.first(count);
    // Not cut to match: the drawing code checks its length and falls back to the plain image.
    m_selectedImages = sectionSelectedImages;
    m_titles = sectionTitles.first(count);
    m_type = TypeTextImages;
}

Ribbonel::Ribbonel(const QStringList &sectionBadges, const QStringList &sectionTitles, QWidget *parent)
    : Ribbonel(parent) {
    if (sectionBadges.size() != sectionTitles.size())
        qWarning("Ribbonel: %lld badges for %lld titles", qlonglong(sectionBadges.size()),
                 qlonglong(sectionTitles.size()));
    // Brought to exactly one badge per title: extra ones are dropped and missing ones become empty
    // strings, which drawBadge skips. Two badges for four titles leave the last two without.
    m_badges = sectionBadges.first(qMin(sectionBadges.size(), sectionTitles.size()));
    while (m_badges.size() < sectionTitles.size())
        m_badges.append(QString());
    m_titles = sectionTitles;
    m_type = TypeTextBadges;
}

void Ribbonel::commonInit() {
    m_scrollView = new RibbonelScrollView(this);
    m_font = Fonts::system(16);
    m_textColor = Qt::black;
    m_selectedTextColor = Qt::black;
    m_selectionIndicatorColor = Utils::getHexColor(QStringLiteral("53a3ed"));
    m_verticalDividerColor = Qt::transparent;
    m_segmentEdgeInset = QMarginsF(5, 0, 5, 0);
    setAutoFillBackground(false);
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    // Focus comes by the Tab key and not by a click; the arrow keys then move the selection.
    setFocusPolicy(Qt::TabFocus);
    Accessibility::addDrawnItems(&staticMetaObject);
}

void Ribbonel::setSectionTitles(const QStringList &titles) {
    m_titles = titles;
    // Measure before asking for a redraw, because the layers are placed by these widths.
    updateSegmentsRects();
    setNeedsDisplay();
}

void Ribbonel::setSectionImages(const QList<QPixmap> &images) {
    m_images = images;
    updateSegmentsRects();
    setNeedsDisplay();
}

void Ribbonel::setSelectionIndicatorLocation(int location) {
    m_selectionIndicatorLocation = location;
    // With no height the marker takes no room and titles centre in the full strip. Choosing
    // another location later does not bring the height back.
    if (location == LocationNone)
        m_selectionIndicatorHeight = 0;
}

int Ribbonel::sectionCount() const {
    // The type, not the content of the lists, decides which one counts; a strip with images and
    // titles counts its images.
    switch (m_type) {
    case TypeText:
    case TypeTextBadges:
        return int(m_titles.size());
    case TypeImages:
    case TypeTextImages:
        return int(m_images.size());
    default:
        return 0;
    }
}

QSizeF Ribbonel::measureTitle(int index) const {
    // Callers may pass -1 or an index past the end; Qt's default size, which they get then, is
    // invalid and measures -1 each way.
    if (index < 0 || index >= m_titles.size())
        return {};
    return QFontMetricsF(m_font).size(Qt::TextSingleLine, m_titles.at(index));
}

// The left edge of a segment when widths differ: with 60, 80 and 70, index 2 starts at 140. An
// index past the end gives the sum of the whole list.
qreal Ribbonel::widthsBefore(int index) const {
    qreal sum = 0;
    for (int i = 0; i < index && i < m_segmentWidths.size(); ++i)
        sum += m_segmentWidths.at(i);
    return sum;
}

// Sets the common width m_segmentWidth, the list m_segmentWidths, or both, as type and width style
// require. Drawing, hit testing and scrolling read these results without measuring again, so they
// are stale until this has run.
void Ribbonel::updateSegmentsRects() {
    const qreal left = m_segmentEdgeInset.left();
    const qreal right = m_segmentEdgeInset.right();
    m_scrollView->setGeometry(0, 0, width(), height());
    const int n = sectionCount();
    // The screen's width is divided, not the strip's.
    if (n > 0)
        m_segmentWidth = qreal(Window::Width) / n;
    const bool textTypes = m_type == TypeText || m_type == TypeTextBadges;
    if (textTypes && m_segmentWidthStyle == WidthStyleFixed) {
        // The widest title sets the width for the whole strip: with a share of 80 and insets of 5
        // and 5, a title 90 wide makes each segment 100.
        for (int i = 0; i < m_titles.size(); ++i)
            m_segmentWidth = qMax(m_segmentWidth, measureTitle(i).width() + left + right);
    } else if (textTypes && m_segmentWidthStyle == WidthStyleDynamic) {
        // The list is filled by appending, so the old widths must go first.
        m_segmentWidths.clear();
        for (int i = 0; i < m_titles.size(); ++i)
            m_segmentWidths.append(measureTitle(i).width() + left + right);
    } else if (m_type == TypeImages) {
        for (const QPixmap &image : std::as_const(m_images))
            m_segmentWidth = qMax(m_segmentWidth, image.deviceIndependentSize().width() + left + right);
    } else if (m_type == TypeTextImages) {
        m_segmentWidths.clear();
        for (int i = 0; i < m_titles.size(); ++i) {
            const qreal imageWidth = m_images.value(i).deviceIndependentSize().width();
            // Title 40, image 20, insets 5 and 5 and the gap of 7 make 77. drawTextImageSegment
            // takes the same parts off again to find the title's width, so change both together.
            m_segmentWidths.append(measureTitle(i).width() + right + imageWidth + left + ImageTitleGap);
        }
    }
    m_scrollView->setScrollEnabled(m_userDraggable);
    // Last, because the total is worked out from the widths just set.
    m_scrollView->setContentWidth(totalSegmentedControlWidth());
}

qreal Ribbonel::totalSegmentedControlWidth() const {
    if ((m_type == TypeText || m_type == TypeTextBadges) && m_segmentWidthStyle == WidthStyleFixed)
        return m_titles.size() * m_segmentWidth;
    if (m_segmentWidthStyle == WidthStyleDynamic)
        return widthsBefore(int(m_segmentWidths.size()));
    return m_images.size() * m_segmentWidth;
}

// Centres the title in the height the marker leaves free. In a strip 44 high with a marker of 5
// and a title of 20, y is 39 / 2 - 10 = 9.5; a marker at the top pushes it down to 14.5.
qreal Ribbonel::titleY(int index) const {
    const qreal h = m_selectionIndicatorHeight;
    const qreal titleHeight = roundPoint(measureTitle(index).height());
    const qreal y = roundPoint(height() - h) / 2 - titleHeight / 2;
    return m_selectionIndicatorLocation == LocationUp ? y + h : y;
}

// update() alone repaints the old layers; the flag is what has them rebuilt. The scroll view is a
// widget of its own and needs its own update.
void Ribbonel::setNeedsDisplay() {
    m_needsDisplay = true;
    update();
    m_scrollView->update();
}

void Ribbonel::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    // The flag is cleared as it is read, so one request gives one rebuild, and a repaint for
    // another reason keeps the layers as they are.
    if (std::exchange(m_needsDisplay, false))
        drawRect();
}

void Ribbonel::drawRect() {
    // The list is rebuilt from nothing; the order of appending is the order of painting.
    m_layers.clear();
    m_stripAttached = m_boxAttached = m_arrowAttached = false;
    for (int i = 0; i < sectionCount(); ++i) {
        switch (m_type) {
        case TypeText:
        case TypeTextBadges:
            drawTextSegment(i);
            break;
        case TypeImages:
            drawImageSegment(i);
            break;
        case TypeTextImages:
            drawTextImageSegment(i);
            break;
        }
    }
    // -1 means no selection, and the marker then stays detached. An arrow stands alone, while a
    // box comes together with the strip.
    if (m_selectedSegmentIndex != -1) {
        if (m_selectionStyle == Arrow) {
            setArrowFrame();
            m_arrowAttached = true;
        } else {
            m_stripFrame = frameForSelectionIndicator();
            m_stripAttached = true;
            if (m_selectionStyle == Box) {
                m_boxFrame = frameForFillerSelectionIndicator();
                m_boxAttached = true;
            }
        }
    }
    m_scrollView->update();
}

// Equal segments centre the title: segment 2 of width 80 with a text 60 wide starts at 160 + 10 =
// 170. With differing widths the frame is the whole segment, and paintLayers centres the text
// inside it.
qreal Ribbonel::textSegmentX(int index, qreal textWidth) const {
    if (m_segmentWidthStyle == WidthStyleDynamic)
        return widthsBefore(index);
    return m_segmentWidth * index + (m_segmentWidth - textWidth) / 2;
}

void Ribbonel::drawTextSegment(int index) {
    const qreal h = m_selectionIndicatorHeight;
    const QSizeF title = measureTitle(index);
    const bool dynamic = m_segmentWidthStyle == WidthStyleDynamic;
    // The extra 20 gives the text slack on both sides, so that rounding its width does not get it
    // shortened with dots.
    const qreal textWidth = dynamic ? m_segmentWidths.value(index) : roundPoint(title.width()) + 20;
    const qreal x = textSegmentX(index, textWidth);
    // Half a point to the left, so that the line, 1 wide, sits across the border between two
    // segments.
    const qreal dividerX = dynamic ? x - 0.5 : m_segmentWidth * index - 0.5;

    RibbonelLayer text;
    text.kind = RibbonelLayer::Text;
    text.frame = QRectF(x, titleY(index), textWidth, roundPoint(title.height()));
    text.text = m_titles.value(index);
    text.font = m_font;
    text.foreground = index == m_selectedSegmentIndex ? m_selectedTextColor : m_textColor;
    m_layers.append(text);

    // No divider stands before the first segment.
    if (m_showVerticalDivider && index > 0) {
        RibbonelLayer divider;
        divider.kind = RibbonelLayer::Divider;
        divider.frame = QRectF(dividerX, 2 * h, 1, height() - 6 * h);
        // Only an invalid colour falls back to the text colour. The transparent one from
        // commonInit is valid, so dividers stay unseen until a colour is set.
        divider.background = m_verticalDividerColor.isValid() ? m_verticalDividerColor : m_textColor;
        m_layers.append(divider);
    }
    // Added after the title, so that the badge lies over it.
    if (m_type == TypeTextBadges)
        drawBadge(index, text.frame);
}

void Ribbonel::drawBadge(int index, const QRectF &titleFrame) {
    const QString badge = m_badges.value(index);
    // A count of zero is treated like no badge.
    if (badge.isEmpty() || badge == QLatin1String("0"))
        return;
    const QFont font = Fonts::system(10);
    // Never narrower than it is high: a digit 4 wide would give 14, is raised to 15 and so sits in
    // a full circle.
    const qreal width = qMax<qreal>(roundPoint(QFontMetricsF(font).size(Qt::TextSingleLine, badge).width()) + 10, 15);
    RibbonelLayer background;
    background.kind = RibbonelLayer::BadgeBackground;
    // Shifted left and up by half its height, which puts the title frame's top right corner at the
    // centre of the badge's rounded left end.
    background.frame =
        QRectF(titleFrame.right() - BadgeHeight / 2, titleFrame.top() - BadgeHeight / 2, width, BadgeHeight);
    background.background = Qt::red;
    background.cornerRadius = BadgeHeight / 2;
    m_layers.append(background);

    RibbonelLayer text;
    text.kind = RibbonelLayer::BadgeText;
    // paintLayers sets text at the top of its frame, so the frame is moved down by 2 to bring the
    // digits towards the middle.
    text.frame = background.frame.translated(0, 2);
    text.text = badge;
    text.font = font;
    text.foreground = Qt::white;
    m_layers.append(text);
}

void Ribbonel::drawImageSegment(int index) {
    const qreal h = m_selectionIndicatorHeight;
    const QPixmap &plain = m_images.at(index);
    const QSizeF size = plain.deviceIndependentSize();
    // The list of selected images may be shorter than the plain one; a segment without its own
    // keeps the plain image when selected.
    const bool selected = index == m_selectedSegmentIndex && index < m_selectedImages.size();
    RibbonelLayer image;
    image.kind = RibbonelLayer::Image;
    // The same centring as titleY, with the image's height in place of the title's.
    qreal y = roundPoint(height() - h) / 2 - size.height() / 2;
    if (m_selectionIndicatorLocation == LocationUp)
        y += h;
    image.frame = QRectF(m_segmentWidth * index + (m_segmentWidth - size.width()) / 2, y, size.width(), size.height());
    image.image = selected ? m_selectedImages.at(index) : plain;
    m_layers.append(image);

    if (m_showVerticalDivider && index > 0) {
        RibbonelLayer divider;
        divider.kind = RibbonelLayer::Divider;
        // With a marker of 5 in a strip 44 high, the divider runs from 10 to 34, leaving equal
        // margins.
        divider.frame = QRectF(m_segmentWidth * index - 0.5, 2 * h, 1, height() - 4 * h);
        divider.background = m_verticalDividerColor.isValid() ? m_verticalDividerColor : m_textColor;
        m_layers.append(divider);
    }
}

void Ribbonel::drawTextImageSegment(int index) {
    const QPixmap &plain = m_images.at(index);
    const QSizeF imageSize = plain.deviceIndependentSize();
    const qreal y = titleY(index);
    // Equal segments put the image at their left edge; differing ones move it in by the left
    // inset, which their widths include.
    const qreal imageX = m_segmentWidthStyle == WidthStyleFixed ? m_segmentWidth * index
                                                                : m_segmentEdgeInset.left() + widthsBefore(index);
    const bool selected = index == m_selectedSegmentIndex;
    RibbonelLayer image;
    image.kind = RibbonelLayer::Image;
    image.frame = QRectF(imageX, y, imageSize.width(), imageSize.height());
    image.image = selected && index < m_selectedImages.size() ? m_selectedImages.at(index) : plain;
    m_layers.append(image);

    RibbonelLayer text;
    text.kind = RibbonelLayer::Text;
    // Undoes the sum made in updateSegmentsRects: 77 - 20 - 7 - 5 - 5 gives back the title's 40.
    const qreal textWidth = m_segmentWidths.value(index) - imageSize.width() - ImageTitleGap -
                            m_segmentEdgeInset.left() - m_segmentEdgeInset.right();
    text.frame =
        QRectF(imageX + imageSize.width() + ImageTitleGap, y, textWidth, roundPoint(measureTitle(index).height()));
    text.text = m_titles.value(index);
    text.font = m_font;
    text.foreground = selected ? m_selectedTextColor : m_textColor;
    m_layers.append(text);
}

// Works out where the strip or arrow belongs for the current selection, without storing anything.
// setSelectedSegmentIndex relies on this: it sets the index first and then asks for the target
// while the old frame is still at hand.
QRectF Ribbonel::frameForSelectionIndicator() const {
    const int i = m_selectedSegmentIndex;
    const qreal h = m_selectionIndicatorHeight;
    const qreal y = m_selectionIndicatorLocation == LocationDown ? height() - h : 0;
    const bool dynamic = m_segmentWidthStyle == WidthStyleDynamic;
    if (m_selectionStyle == Arrow)
        return QRectF(m_segmentWidth * i + m_segmentWidth / 2 - h / 2, y, h, h);

    qreal sectionWidth = 0;
    if (m_type == TypeText || m_type == TypeTextBadges) {
        // For text this is the segment's share of the screen, not the measured title: four titles
        // on a screen 320 wide give 80.
        sectionWidth = m_titles.isEmpty() ? 0 : qreal(Window::Width) / m_titles.size();
    } else if (m_type == TypeImages) {
        sectionWidth = m_images.value(i).deviceIndependentSize().width();
    } else if (m_type == TypeTextImages) {
        const qreal titleWidth = measureTitle(i).width();
        const qreal imageWidth = m_images.value(i).deviceIndependentSize().width();
        sectionWidth = dynamic ? titleWidth + imageWidth + ImageTitleGap : qMax(titleWidth, imageWidth);
    }
    if (m_selectionStyle == TextWidthStripe && !dynamic && sectionWidth <= m_segmentWidth)
        return QRectF(m_segmentWidth * i + m_segmentWidth / 2 - sectionWidth / 2, y, sectionWidth, h);
    if (dynamic)
        return QRectF(widthsBefore(i), y, m_segmentWidths.value(i), h);
    const qreal titleWidth = measureTitle(i).width();
    // The remaining styles with equal segments get a bar as wide as the title, always 3 high and 2
    // below the marker's top. For a marker of 5 at the bottom of a strip 44 high that is 41 to 44,
    // flush with the edge.
    return QRectF(m_segmentWidth * i + (m_segmentWidth - titleWidth) / 2, y + 2, titleWidth, 3);
}

QRectF Ribbonel::frameForFillerSelectionIndicator() const {
    const int i = m_selectedSegmentIndex;
    if (m_segmentWidthStyle == WidthStyleDynamic)
        return QRectF(widthsBefore(i), 0, m_segmentWidths.value(i), height());
    // The box covers the segment over the full height, marker included.
    return QRectF(m_segmentWidth * i, 0, m_segmentWidth, height());
}

// The triangle's points count from the frame's own corner, and paintLayers adds the frame's
// position. Sliding the arrow therefore needs only a new frame.
void Ribbonel::setArrowFrame() {
    m_arrowFrame = frameForSelectionIndicator();
    const qreal w = m_arrowFrame.width();
    const qreal t = m_arrowFrame.height();
    if (m_selectionIndicatorLocation == LocationDown)
        m_arrowTriangle = QPolygonF({QPointF(w / 2, 0), QPointF(0, t), QPointF(w, t)});
    else if (m_selectionIndicatorLocation == LocationUp)
        m_arrowTriangle = QPolygonF({QPointF(w / 2, t), QPointF(w, 0), QPointF(0, 0)});
    else
        m_arrowTriangle = QPolygonF({QPointF(), QPointF(), QPointF()});
}

void Ribbonel::touchesEnded(const QPointF &location) {
    if (!rect().contains(location.toPoint()))
        return;
    // From view to content coordinates: a tap at 30 in a strip scrolled by 60 means 90.
    const qreal position = location.x() + m_scrollView->contentOffsetX();
    int segment = 0;
    if (m_segmentWidthStyle == WidthStyleFixed) {
        // The fraction is cut off: 90 in segments 80 wide gives 1.125, hence segment 1.
        segment = m_segmentWidth > 0 ? int(position / m_segmentWidth) : 0;
    } else {
        qreal rest = position;
        // Takes widths off until nothing is left: with 60 and 80, position 90 leaves 30, then -50,
        // so segment 1. A tap beyond the last segment ends with the count itself, which tapSegment
        // turns down.
        for (qreal width : std::as_const(m_segmentWidths)) {
            rest -= width;
            if (rest <= 0)
                break;
            ++segment;
        }
    }
    tapSegment(segment);
}

void Ribbonel::tapSegment(int segment) {
    int count = 0;
    if (m_type == TypeImages)
        count = int(m_images.size());
    else if (m_type == TypeText || m_type == TypeTextImages || m_type == TypeTextBadges)
        count = int(m_titles.size());
    // Choosing the selected segment again does nothing, so listeners hear of changes only. The
    // range check also stops the arrow keys at both ends.
    if (segment != m_selectedSegmentIndex && segment >= 0 && segment < count && m_touchEnabled) {
        setSelectedSegmentIndex(segment, m_shouldAnimateUserSelection, true);
        AccessibleItems::focusMoved(this, segment);
    }
}

// In content coordinates, before scrolling; drawnItemRect takes the scroll offset off for places
// on the view.
QRectF Ribbonel::segmentFrame(int index) const {
    return m_segmentWidthStyle == WidthStyleFixed
               ? QRectF(m_segmentWidth * index, 0, m_segmentWidth, height())
               : QRectF(widthsBefore(index), 0, m_segmentWidths.value(index), height());
}

QRect Ribbonel::drawnItemRect(int index) const {
    return segmentFrame(index).translated(-m_scrollView->contentOffsetX(), 0).toRect();
}

void Ribbonel::keyPressEvent(QKeyEvent *event) {
    // With nothing selected (-1), Right asks for segment 0 and Left for -2, which is refused.
    if (event->key() == Qt::Key_Left || event->key() == Qt::Key_Right)
        tapSegment(m_selectedSegmentIndex + (event->key() == Qt::Key_Right ? 1 : -1));
    else
        QWidget::keyPressEvent(event);
}

void Ribbonel::focusInEvent(QFocusEvent *event) {
    QWidget::focusInEvent(event);
    AccessibleItems::focusEntered(this, m_selectedSegmentIndex);
}

void Ribbonel::scrollToSelectedSegmentIndex() {
    const QRectF segment = segmentFrame(m_selectedSegmentIndex);
    // Widens the segment to the width of the view, so that making it visible centres it. A segment
    // from 400 to 480 in a view 320 wide gets 120 on each side and becomes 280 to 600.
    const qreal offset = width() / 2.0 - segment.width() / 2;
    m_scrollView->scrollRectToVisible(segment.adjusted(-offset, 0, offset, 0), true);
}

void Ribbonel::moveIndicators() {
    // All three frames are kept current, shown or not, because a later slide starts from them.
    setArrowFrame();
    m_stripFrame = frameForSelectionIndicator();
    m_boxFrame = frameForFillerSelectionIndicator();
    m_scrollView->update();
}

// The index is not checked here; pass -1 for no selection or a valid segment, as tapSegment does.
void Ribbonel::setSelectedSegmentIndex(int index, bool animated, bool notify) {
    // Set before anything else, since the frames, the scrolling and the text colours are worked
    // out from it.
    m_selectedSegmentIndex = index;
    setNeedsDisplay();
    // Clearing the selection neither scrolls nor tells listeners.
    if (index == -1) {
        m_stripAttached = m_boxAttached = m_arrowAttached = false;
        return;
    }
    scrollToSelectedSegmentIndex();
    if (!animated) {
        // The marker is in place before listeners are told, so they find the strip in its final
        // state.
        moveIndicators();
        if (notify)
            notifyForSegmentChangeToIndex(index);
        return;
    }
    const bool arrow = m_selectionStyle == Arrow;
    // A marker not yet on the strip has no place to slide from, so it is attached and put straight
    // at its target.
    if ((arrow && !m_arrowAttached) || (!arrow && (!m_stripAttached || (m_selectionStyle == Box && !m_boxAttached)))) {
        if (arrow)
            m_arrowAttached = true;
        else
            m_stripAttached = true;
        if (m_selectionStyle == Box)
            m_boxAttached = true;
        setSelectedSegmentIndex(index, false, true);
        return;
    }
    // Told as the slide begins, not when it ends; the selected index is already the new one.
    if (notify)
        notifyForSegmentChangeToIndex(index);
    // Copied, because each step overwrites the members it would otherwise start from.
    const QRectF stripFrom = m_stripFrame;
    const QRectF boxFrom = m_boxFrame;
    const QRectF arrowFrom = m_arrowFrame;
    Animation::run(this, IndicatorDuration, [this, stripFrom, boxFrom, arrowFrom](qreal progress) {
        // This writes the target into m_arrowFrame, which is read and then replaced by the point
        // on the way. Targets are worked out anew at each step, so a change of size during the
        // slide is followed.
        setArrowFrame();
        const QRectF arrowTo = m_arrowFrame;
        m_arrowFrame = lerp(arrowFrom, arrowTo, progress);
        m_stripFrame = lerp(stripFrom, frameForSelectionIndicator(), progress);
        m_boxFrame = lerp(boxFrom, frameForFillerSelectionIndicator(), progress);
        m_scrollView->update();
    });
}

void Ribbonel::notifyForSegmentChangeToIndex(int index) {
    // The signal needs a parent widget; the block below is called with or without one.
    if (parentWidget())
        Q_EMIT valueChanged(index);
    if (m_indexChangeBlock)
        m_indexChangeBlock(index);
}

void Ribbonel::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    updateSegmentsRects();
    setNeedsDisplay();
}

bool Ribbonel::event(QEvent *event) {
    // Measures again on moving to another parent, but only once there is content.
    if (event->type() == QEvent::ParentChange && parentWidget() && (!m_titles.isEmpty() || !m_images.isEmpty()))
        updateSegmentsRects();
    return QWidget::event(event);
}

// Paints from the back forwards: the box under the titles, then the layers in their order, then
// the strip or arrow on top. It changes no state, so it can run for each step of a slide.
void Ribbonel::paintLayers(QPainter &painter) const {
    if (m_boxAttached) {
        // The opacity covers both the fill and the border, and must go back to 1 or the titles
        // would come out as faint as the box.
        painter.setOpacity(0.2);
        painter.fillRect(m_boxFrame, m_selectionIndicatorColor);
        painter.setPen(QPen(m_selectionIndicatorColor, 1));
        // Moved in by half the pen's width, so that the border stays inside the box.
        painter.drawRect(m_boxFrame.adjusted(0.5, 0.5, -0.5, -0.5));
        painter.setOpacity(1);
    }
    for (const RibbonelLayer &layer : m_layers) {
        switch (layer.kind) {
        case RibbonelLayer::Text:
        case RibbonelLayer::BadgeText: {
            painter.setFont(layer.font);
            painter.setPen(layer.foreground);
            // A title too long for its frame ends in dots and does not run into the next segment.
            const QString text = QFontMetricsF(layer.font).elidedText(layer.text, Qt::ElideRight, layer.frame.width());
            painter.drawText(layer.frame, Qt::AlignHCenter | Qt::AlignTop, text);
            break;
        }
        case RibbonelLayer::Image:
            // The source is given in the image's own pixels and the frame in points, so a picture
            // of double density fills a frame half its pixel size.
            painter.drawPixmap(layer.frame, layer.image, QRectF(layer.image.rect()));
            break;
        case RibbonelLayer::Divider:
            painter.fillRect(layer.frame, layer.background);
            break;
        case RibbonelLayer::BadgeBackground: {
            QPainterPath path;
            path.addRoundedRect(layer.frame, layer.cornerRadius, layer.cornerRadius);
            painter.fillPath(path, layer.background);
            break;
        }
        }
    }
    if (m_stripAttached)
        painter.fillRect(m_stripFrame, m_selectionIndicatorColor);
    if (m_arrowAttached) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(m_selectionIndicatorColor);
        // The points are relative, so the frame's corner is added here.
        painter.drawPolygon(m_arrowTriangle.translated(m_arrowFrame.topLeft()));
    }
}
