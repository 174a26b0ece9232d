/*
 * Shows a drop-down menu with an arrow, its titles listed in a TableView that the menu serves as
 * data source and delegate. The constructor sets the frame from the titles and the arrow point
 * before it makes the table, whose size is taken from that frame. show() lays a button over the
 * window to catch taps outside and makes the menu its child; dismiss() deletes that button and the
 * menu with it. While an animation runs, a ScaledSnapshot is drawn and the real menu stays hidden.
 */
#include "core/widgets/Drapemenu.h"

#include "core/toolbox/Utils.h"
#include "platform/Animation.h"
#include "platform/Button.h"
#include "platform/DesktopKeys.h"
#include "platform/FocusLanding.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/TableViewCell.h"
#include "platform/Window.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

namespace {

const QColor PanelColor(245, 245, 245);
constexpr qreal ArrowHeight = 10;
constexpr qreal MaxTextWidth = 300;
constexpr qreal MaxTextHeight = 100;

// Paints the icon and title itself from its three fields. Cells are reused, so cellForRow() has to
// set all of them each time.
class MenuCell : public TableViewCell {
public:
    MenuCell()
        : TableViewCell(QStringLiteral("cell")) {
        setSeparatorVisible(false);
    }

    QString title;
    QPixmap icon;
    QColor color = Qt::black;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.fillRect(rect(), PanelColor);
        qreal x = 15;
        if (!icon.isNull()) {
            // Measured in points rather than pixels: an icon of 40 pixels at ratio 2 takes 20
            // points, and the title then starts at 15 + 20 + 15 = 50.
            const QSizeF size = icon.deviceIndependentSize();
            painter.drawPixmap(QRectF(QPointF(x, (height() - size.height()) / 2), size), icon, QRectF(icon.rect()));
            x += size.width() + 15;
        }
        painter.setFont(Fonts::system(16));
        painter.setPen(color);
        painter.drawText(QRectF(x, 0, width() - x, height()), Qt::AlignLeft | Qt::AlignVCenter, title);
    }
};

// Stands in for the menu while it grows from or shrinks into its arrow.
class ScaledSnapshot : public QWidget {
public:
    ScaledSnapshot(const QPixmap &pixmap, const QRectF &frame, const QPointF &anchor, QWidget *parent)
        : QWidget(parent)
        , m_pixmap(pixmap)
        , m_frame(frame)
        , m_anchor(anchor) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Covers the whole parent rather than the menu's frame, so the image is not cut off when
        // the scale goes above 1.
        setGeometry(parent->rect());
    }

    void set(qreal scale, qreal alpha) {
        m_scale = scale;
        m_alpha = alpha;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.setOpacity(m_alpha);
        // Moving to the pivot, scaling and moving back keeps the arrow's tip in place. With the
        // pivot at x 300 and scale 0.1, a point at x 200 lands on 290.
        const QPointF pivot = m_frame.topLeft() + m_anchor;
        painter.translate(pivot);
        painter.scale(m_scale, m_scale);
        painter.translate(-pivot);
        painter.drawPixmap(m_frame, m_pixmap, QRectF(m_pixmap.rect()));
    }

private:
    QPixmap m_pixmap;
    QRectF m_frame;
    QPointF m_anchor;
    qreal m_scale = 1;
    qreal m_alpha = 1;
};

} // namespace

Drapemenu::Drapemenu(QWidget *parent)
    : QWidget(parent)
    , m_borderColor(200, 199, 204) {
    setAttribute(Qt::WA_TranslucentBackground);
}

Drapemenu::Drapemenu(const QPointF &point, const QStringList &titles, const QStringList &images)
    : Drapemenu(nullptr) {
    m_showPoint = point;
    m_titleArray = titles;
    m_imageArray = images;
    setGeometry(getViewFrame().toRect());
    tableView();
}

TableView *Drapemenu::tableView() {
    // The table is made on the first call, and later calls return the same one.
    if (!m_tableView) {
        m_tableView = new TableView(this);
        m_tableView->setGeometry(QRectF(2, 12, width() - 4, height() + 8).toRect());
        m_tableView->setSeparatorsVisible(false);
        m_tableView->setRowHeight(RowHeight);
        m_tableView->setAutoFillBackground(false);
        m_tableView->setDataSource(this);
        m_tableView->setDelegate(this);
        m_tableView->reloadData();
    }
    return m_tableView;
}

// Fits the widest title, capped at 300, and sits 2 points from the window's right edge; only the
// top comes from m_showPoint. With icons, an 80-point title and a 375-point window, the width is
// 80 + 45 + 40 = 165 and x is 208.
QRectF Drapemenu::getViewFrame() const {
    const QFontMetricsF metrics(Fonts::system(16));
    qreal textWidth = 0;
    for (const QString &title : m_titleArray) {
        const QRectF bounds =
            metrics.boundingRect(QRectF(0, 0, MaxTextWidth, MaxTextHeight), Qt::TextWrapAnywhere, title);
        textWidth = qMax(textWidth, qMin(bounds.width(), MaxTextWidth));
    }
    const qreal width = textWidth + (hasIcons() ? 45 : 10) + 40;
    const qreal height = m_titleArray.size() * RowHeight + 12;
    return QRectF(Window::Width - width - 2, m_showPoint.y(), width, height);
}

QPointF Drapemenu::arrowPoint() const {
    // Turns the point into the menu's own coordinates. The frame's top is the point's y, so the
    // result's y is 0 and the tip touches the upper edge.
    return m_showPoint - getViewFrame().topLeft();
}

int Drapemenu::numberOfRowsInSection(TableView *, int) {
    return int(m_titleArray.size());
}

qreal Drapemenu::heightForRow(TableView *, const IndexPath &) {
    return RowHeight;
}

TableViewCell *Drapemenu::cellForRow(TableView *tableView, const IndexPath &indexPath) {
    // The cast holds because this method gives the table no other kind of cell than MenuCell.
    auto *cell = static_cast<MenuCell *>(tableView->dequeueReusableCell(QStringLiteral("cell")));
    if (!cell)
        cell = new MenuCell;
    cell->title = m_titleArray.value(indexPath.row);
    // The title is drawn; a screen reader and the keyboard know the item by it.
    cell->setAccessibleName(cell->title);
    cell->icon = hasIcons() ? Image::named(m_imageArray.at(indexPath.row)) : QPixmap();
    // The second row is red. Black is set explicitly for the others, as a reused cell may still
    // carry the red.
    cell->color = indexPath.row == 1 ? Utils::getHexColor(QStringLiteral("ef443d")) : QColor(Qt::black);
    cell->update();
    return cell;
}

void Drapemenu::didSelectRow(TableView *, const IndexPath &) {
    if (m_selectRowAtIndex)
        m_selectRowAtIndex(m_builder == QLatin1String("report") ? 0 : 1);
    dismiss(true);
}

void Drapemenu::paintEvent(QPaintEvent *) {
    const QPointF arrow = arrowPoint();
    const qreal w = width();
    const qreal h = height();
    QPainterPath path(QPointF(0, ArrowHeight));
    path.lineTo(arrow.x() - 10, ArrowHeight);
    // The two curves rise from the panel's edge to the tip and back. With the tip at x 150 the
    // arrow spans 140 to 160 and stands 10 points high.
    path.cubicTo(QPointF(arrow.x() - 4, ArrowHeight), arrow, arrow);
    path.cubicTo(arrow, QPointF(arrow.x() + 4, ArrowHeight), QPointF(arrow.x() + 10, ArrowHeight));
    path.lineTo(w, ArrowHeight);
    path.lineTo(w, h);
    path.lineTo(0, h);
    path.closeSubpath();
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.fillPath(path, PanelColor);
}

void Drapemenu::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Also runs when animateScale() makes the menu visible again. Focus is moved only if the
    // catching button holds it, so an item that already has focus keeps it.
    auto *host = qobject_cast<Window *>(window());
    if (host && m_handerView && m_handerView->hasFocus())
        FocusLanding::moveToTop(host);
}

void Drapemenu::show() {
    Window *window = Window::keyWindow();
    // A non-null m_handerView marks the menu as open, so a second show() changes nothing.
    if (!window || m_handerView)
        return;
    m_handerView = new Button;
    connect(m_handerView, &Button::clicked, this, [this] { dismiss(); });
    // The tap outside is Esc to the keyboard, which goes to the items.
    m_handerView->setAccessibleName(QStringLiteral("关闭"));
    m_handerView->setFocusPolicy(Qt::NoFocus);
    DesktopKeys::setBackHandler(m_handerView, [this] { dismiss(); });
    window->addOverlay(m_handerView);
    setParent(m_handerView);
    // setParent() moves the menu to the new parent's origin and leaves it hidden, so both frame
    // and visibility have to be set again.
    setGeometry(getViewFrame().toRect());
    QWidget::show();
    // Grows from a tenth of its size to slightly above full size in 200 ms, then settles back to 1
    // in another 80.
    animateScale(0.1, 0, 1.05, 1, 200, [this] { animateScale(1.05, 1, 1, 1, 80, {}); });
}

void Drapemenu::dismiss(bool animated) {
    if (!m_handerView)
        return;
    // The callback holds a guarded pointer, because the button may be gone by the time the 300 ms
    // animation ends.
    QPointer<Button> catcher = m_handerView;
    const auto remove = [catcher] {
        if (catcher) {
            catcher->hide();
            // Deletion is deferred because dismiss() can be running inside this button's own
            // clicked signal, and deleting the sender there would pull it from under the call.
            catcher->deleteLater();
        }
    };
    if (animated)
        animateScale(1, 1, 0.1, 0, 300, remove);
    else
        remove();
}

void Drapemenu::animateScale(qreal fromScale, qreal fromAlpha, qreal toScale, qreal toAlpha, int msec,
                             std::function<void()> done) {
    // Without animation no snapshot is made and `done` runs before this method returns; the menu's
    // visibility is left as it is.
    if (Animation::isInstant()) {
        if (done)
            done();
        return;
    }
    // Takes the menu's picture before the menu is hidden, with the arrow's tip as the fixed point
    // of the scaling.
    auto *snapshot = new ScaledSnapshot(grab(), QRectF(geometry()), arrowPoint(), m_handerView);
    snapshot->set(fromScale, fromAlpha);
    snapshot->show();
    setVisible(false);
    QPointer<Drapemenu> self(this);
    // Scale and opacity are both interpolated linearly in t: from 0.1 to 1.05, t = 0.5 gives
    // 0.575.
    Animation::run(
        snapshot, msec,
        [=](qreal t) { snapshot->set(fromScale + (toScale - fromScale) * t, fromAlpha + (toAlpha - fromAlpha) * t); },
        [=] {
            snapshot->deleteLater();
            // A fade to 0 leaves the menu hidden, so it does not flash up at full size before
            // `done` removes it. The guard covers a menu destroyed while the animation ran.
            if (self)
                self->setVisible(toAlpha > 0);
            if (done)
                done();
        });
}
