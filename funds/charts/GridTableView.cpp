/*
 * Draws a two-column table of holdings, names on the left and their share on the right, under a
 * header row. The rows set by setArray() feed both the painted scene and the spoken description,
 * and both write shares through the same helper, so they agree. The scene is computed from plain
 * arguments, and paintEvent() passes it the stored title and rows.
 */
#include "funds/charts/GridTableView.h"

#include "core/toolbox/Utils.h"
#include "funds/charts/ChartPainter.h"
#include "funds/charts/ChartStyle.h"
#include "funds/charts/ChartSummary.h"
#include "platform/Accessibility.h"
#include "platform/Window.h"

#include <QPainter>

namespace {
const QString ShareCaption = QStringLiteral("占净值");

// "8.5" becomes "8.50%", and a text that starts with no number becomes "0.00%".
QString shareText(const TenStockInfo &row) {
    return QString::asprintf("%0.2f%%", double(ChartStyle::floatValue(row.pctnv)));
}
} // namespace

GridTableView::GridTableView(QWidget *parent)
    : QWidget(parent) {
    // Registered once for the class. The callback builds the description from the grid's current
    // rows, so no text has to be stored when they change.
    static const bool known =
        (Accessibility::addPicture(&staticMetaObject, QAccessible::Chart,
                                   [](QWidget *grid) { return summary(static_cast<GridTableView *>(grid)->array()); }),
         true);
    Q_UNUSED(known)
    setAccessibleName(ShareCaption);
}

// Named as its header reads.
void GridTableView::setTitle(const QString &title) {
    m_title = title;
    // Trimming drops the space that an empty title would leave in front.
    setAccessibleName(QStringList{title, ShareCaption}.join(u' ').trimmed());
    update();
}

void GridTableView::setArray(const QList<TenStockInfo> &rows) {
    m_array = rows;
    Accessibility::descriptionChanged(this);
    update();
}

QString GridTableView::summary(const QList<TenStockInfo> &rows) {
    QList<std::pair<QString, QString>> holdings;
    for (const TenStockInfo &row : rows)
        holdings.append({row.stockName, shareText(row)});
    return ChartSummary::entries(holdings);
}

ChartScene GridTableView::scene(const QString &title, const QList<TenStockInfo> &rows, qreal screenWidth) {
    const qreal width = screenWidth - 30;
    // The columns split the width 60 to 40: on a 375 point screen they are 207 and 138 wide, and
    // the second starts at 222.
    const qreal nameWidth = width * 0.6;
    const qreal shareX = nameWidth + 15;
    const qreal shareWidth = width * 0.4;
    const qreal right = screenWidth - 15;
    const QColor text = Utils::getHexColor(QStringLiteral("333333"));
    const QColor grey = QColor::fromRgbF(0.8, 0.8, 0.8);

    ChartScene scene;
    scene.add(ChartRect{QRectF(15, 0, width, RowHeight), Utils::getHexColor(QStringLiteral("eeeeee"))});
    scene.add(ChartText{QRectF(15, 10, nameWidth, 15), title, text, 15, Qt::AlignHCenter});
    scene.add(ChartText{QRectF(shareX, 10, shareWidth, 15), ShareCaption, text, 15, Qt::AlignHCenter});

    qreal y = RowHeight;
    for (const TenStockInfo &row : rows) {
        // Each row draws the rule above it; the one below the last row comes from the outer frame.
        scene.add(ChartLine{QPolygonF{QPointF(15, y), QPointF(right, y)}, grey, 1});
        scene.add(ChartText{QRectF(15, y + 10, nameWidth, 15), row.stockName, text, 15, Qt::AlignHCenter});
        scene.add(ChartText{QRectF(shareX, y + 10, shareWidth, 15), shareText(row), text, 15, Qt::AlignHCenter});
        y += RowHeight;
    }
    // Drawn after the loop because only then is `y` the table's lower edge. With no rows that is
    // the bottom of the header.
    scene.add(ChartLine{QPolygonF{QPointF(shareX, 0), QPointF(shareX, y)}, grey, 1});

    const QColor black(Qt::black);
    // The black frame comes last to cover the ends of the grey rules.
    scene.add(ChartLine{QPolygonF{QPointF(15, 0), QPointF(right, 0)}, black, 1});
    scene.add(ChartLine{QPolygonF{QPointF(15, 0), QPointF(15, y), QPointF(right, y), QPointF(right, 0)}, black, 1});
    return scene;
}

void GridTableView::paintEvent(QPaintEvent *) {
    QPainter painter(this);
    ChartPainter::paint(painter, scene(m_title, m_array, Window::Width));
}
