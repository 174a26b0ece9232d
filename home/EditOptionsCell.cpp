/*
 * Lays out one editor row and reports what is done to it: button taps go through btnAction(), a
 * handle drag through reorderDragged(). Deleting takes two taps, since the circle only toggles the
 * delete button, and setDeleteShown() hides the other controls at the right meanwhile. Rows are
 * reused, so setItem() refills and lays out the row again and prepareForReuse() closes an open
 * delete button.
 */
#include "home/EditOptionsCell.h"

#include "home/models/OptionFundModel.h"
#include "platform/Button.h"
#include "platform/DragArbiter.h"
#include "platform/Fonts.h"
#include "platform/Image.h"
#include "platform/Label.h"

#include <QMouseEvent>
#include <QPainter>

const QString EditOptionsCell::Identifier = QStringLiteral("EditOptionsCell");

namespace {

// Three grey bars: where a row is picked up to be moved.
class ReorderHandle : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter painter(this);
        const qreal left = (width() - 18) / 2.0;
        const qreal top = height() / 2.0 - 5;
        for (int i = 0; i < 3; ++i)
            painter.fillRect(QRectF(left, top + i * 5, 18, 1.5), QColor(0xc7c7cc));
    }
};

QPixmap deleteCircle() {
    const qreal density = Image::density();
    // The pixmap is sized in device pixels, 44 by 44 at density 2. Setting the ratio before the
    // painter starts lets the drawing below use 22-point coordinates.
    QPixmap pixmap((QSizeF(22, 22) * density).toSize());
    pixmap.setDevicePixelRatio(density);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(0xef443b));
    painter.setPen(Qt::NoPen);
    painter.drawEllipse(QRectF(1, 1, 20, 20));
    // The bar is centred on (11, 11), the middle of the circle.
    painter.fillRect(QRectF(6, 10, 10, 2), Qt::white);
    return pixmap;
}

} // namespace

EditOptionsCell::EditOptionsCell(QWidget *parent)
    : BaseCell(Identifier, parent)
    , m_numberLabel(new Label(this))
    , m_nameLabel(new Label(this))
    , m_onTopButton(new Button(this))
    , m_deleteControl(new Button(this))
    , m_deleteButton(new Button(QStringLiteral("删除"), this))
    , m_reorderHandle(new ReorderHandle(this)) {
    m_nameLabel->setFont(Fonts::system(15));
    m_nameLabel->setStyleSheet(QStringLiteral("color: #333333;"));
    m_numberLabel->setFont(Fonts::system(12));
    m_numberLabel->setStyleSheet(QStringLiteral("color: #999999;"));
    m_onTopButton->setTag(OnTopTag);
    m_onTopButton->setImage(Image::named(QStringLiteral("编辑-置顶"), QSize(20, 20)));
    m_onTopButton->setAccessibleName(QStringLiteral("置顶"));
    m_deleteControl->setImage(deleteCircle());
    m_deleteControl->setAccessibleName(QStringLiteral("显示删除按钮"));
    m_deleteButton->setTag(DeleteTag);
    m_deleteButton->setBackgroundColor(QColor(0xef443b));
    m_deleteButton->setTitleColor(Qt::white);
    m_deleteButton->setFont(Fonts::system(15));
    m_deleteButton->hide();
    connect(m_onTopButton, &Button::clicked, this, [this] { btnAction(m_onTopButton); });
    connect(m_deleteButton, &Button::clicked, this, [this] { btnAction(m_deleteButton); });
    // isHidden() tells whether the button itself was hidden, even while the row is not on screen,
    // so the toggle does not depend on the row's visibility.
    connect(m_deleteControl, &Button::clicked, this, [this] { setDeleteShown(m_deleteButton->isHidden()); });
    m_reorderHandle->installEventFilter(this);
    DragArbiter::setKeepsOwnDrag(m_reorderHandle);
}

void EditOptionsCell::setItem(const OptionFundModel &item, bool programme) {
    m_programme = programme;
    m_numberLabel->setVisible(!programme);
    m_numberLabel->setText(item.code);
    m_nameLabel->setText(item.name);
    // Switching between one and two text lines changes no size, so the layout is run by hand. The
    // handler ignores its argument, which makes the null event acceptable.
    resizeEvent(nullptr);
}

void EditOptionsCell::prepareForReuse() {
    // Without this, a row reused for another item would come up with its delete button still open.
    setDeleteShown(false);
}

void EditOptionsCell::setDeleteShown(bool shown) {
    // The delete button takes the place of the row's own controls while it shows.
    m_deleteButton->setVisible(shown);
    m_deleteButton->raise();
    m_onTopButton->setVisible(!shown);
    m_reorderHandle->setVisible(!shown);
}

void EditOptionsCell::resizeEvent(QResizeEvent *) {
    const int textLeft = 52;
    // The 100 points kept free at the right hold the top button, which starts 96 points from the
    // edge, and the handle. A row 375 wide leaves 223 for text; a very narrow one gets 0 instead
    // of a negative width.
    const int textWidth = qMax(0, width() - textLeft - 100);
    m_deleteControl->setGeometry(15, (height() - 22) / 2, 22, 22);
    if (m_programme) {
        m_nameLabel->setGeometry(textLeft, 0, textWidth, height());
    } else {
        m_nameLabel->setGeometry(textLeft, 10, textWidth, 22);
        m_numberLabel->setGeometry(textLeft, 33, textWidth, 16);
    }
    m_onTopButton->setGeometry(width() - 96, (height() - 40) / 2, 40, 40);
    m_reorderHandle->setGeometry(width() - 50, 0, 50, height());
    m_deleteButton->setGeometry(width() - 70, 0, 70, height());
}

bool EditOptionsCell::eventFilter(QObject *watched, QEvent *event) {
    if (watched != m_reorderHandle)
        return BaseCell::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        // Global coordinates keep the distance right even if the row shifts between press and
        // release. Returning true ends the event at the handle.
        m_dragStart = static_cast<QMouseEvent *>(event)->globalPosition().y();
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        // A press at y 300 released at y 430 reports 130. The row stays put during the drag;
        // turning points into rows is left to the receiver.
        const qreal distance = static_cast<QMouseEvent *>(event)->globalPosition().y() - m_dragStart;
        Q_EMIT reorderDragged(indexPath(), distance);
        return true;
    }
    return BaseCell::eventFilter(watched, event);
}
