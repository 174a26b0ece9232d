/*
 * Checks a segmented strip by the geometry it draws and by how selection changes. Most tests build
 * a strip, host it in a parent and grab it, which makes it lay out and paint, then read the
 * recorded layers, the indicator frames or the scroll offset. Expected sizes are computed from
 * font metrics, so they follow the fonts of the machine. Selection is driven by code, taps, keys
 * and accessibility actions, with a signal spy showing which of these notify. Animations are made
 * instant at the start, so frames can be compared without waiting.
 */
#include "core/widgets/Ribbonel.h"
#include "core/widgets/RibbonelScrollView.h"
#include "platform/Accessibility.h"
#include "platform/Animation.h"
#include "platform/Fonts.h"
#include "platform/PagingScrollView.h"
#include "platform/Window.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/TestSetup.h"

#include <QAccessible>
#include <QFontMetricsF>
#include <QSignalSpy>
#include <QVBoxLayout>

using Layers = QList<RibbonelLayer>;

// The segmented strip: layout of its segments, badges, the indicator, taps and scrolling.
class tst_Ribbonel : public QObject {
    Q_OBJECT

    static Layers ofKind(const Ribbonel &strip, RibbonelLayer::Kind kind) {
        // The layers come from the strip's last drawing, so a strip must have been grabbed before
        // this is useful. The order is kept, so for titles the position in the result is the
        // segment's index.
        Layers found;
        for (const RibbonelLayer &layer : strip.layers()) {
            if (layer.kind == kind)
                found << layer;
        }
        return found;
    }

    // Measures as the strip does: size 16 for titles and size 10 for badges.
    static qreal titleWidth(const QString &title, int size = 16) {
        return QFontMetricsF(Fonts::system(size)).size(Qt::TextSingleLine, title).width();
    }

    // Shows a strip as owners do, inside a parent (declared before the strip), so it sends value-changed events.
    static void host(QWidget &parent, Ribbonel &strip, int height = 40) {
        parent.resize(Window::Width, height);
        // A parent deletes the children it still has. The strip is declared later, so it is
        // destroyed first and takes itself off the parent, which then does not try to delete an
        // object on the stack.
        strip.setParent(&parent);
        strip.setGeometry(0, 0, Window::Width, height);
        parent.show();
        // The picture is thrown away; grabbing is what forces layout and drawing, and so fills the
        // layers.
        strip.grab();
    }

    // The image lands beside the test program, to be looked at by a person.
    static void save(QWidget *widget, const QString &name) {
        widget->grab().save(QCoreApplication::applicationDirPath() + QLatin1Char('/') + name);
    }

private Q_SLOTS:
    void initTestCase() {
        // Without this, an indicator frame read straight after a selection could still be on its
        // way.
        Animation::setInstant(true);
        // The window installs what a screen reader reads; there is none here.
        Accessibility::install();
    }

    void fixedSegmentsShareTheScreenWidth() {
        QWidget parent;
        Ribbonel strip(QStringList{"基金", "组合", "用户", "问答"});
        host(parent, strip);
        // Four short titles leave the even share in force: a width of 375 would give 93.75 each.
        QCOMPARE(strip.segmentWidth(), Window::Width / 4.0);
        const Layers texts = ofKind(strip, RibbonelLayer::Text);
        QCOMPARE(texts.size(), 4);
        // A title's frame is its rounded width plus 20, centred in its segment. With segments of
        // 93.75 and a title 32 wide, the frame is 52 wide and starts at 93.75 + 20.875 = 114.625.
        const qreal textWidth = std::round(titleWidth("组合")) + 20;
        QCOMPARE(texts[1].frame.width(), textWidth);
        QCOMPARE(texts[1].frame.x(), strip.segmentWidth() + (strip.segmentWidth() - textWidth) / 2);
        QCOMPARE(strip.totalSegmentedControlWidth(), qreal(Window::Width));
    }

    void wideTitleWidensEverySegment() {
        const QString wide = QStringLiteral("一个相当长的分段标题文字");
        QWidget parent;
        Ribbonel strip(QStringList{"短", wide, "短", "短"});
        host(parent, strip);
        // The widest title plus 10 sets the width of all four segments. If its 12 characters
        // measure 16 each, that is 202 per segment and 808 in total, more than the screen, so the
        // strip has to scroll.
        QCOMPARE(strip.segmentWidth(), titleWidth(wide) + 10);
        QVERIFY(strip.totalSegmentedControlWidth() > Window::Width);
    }

    void badgesDrawOnlyWhereThereIsACount() {
        QWidget parent;
        // An empty text and "0" both mean no badge, so only the third segment gets one.
        Ribbonel strip(QStringList{"", "", "3", "0"}, QStringList{"动态", "观点", "问答", "持仓"});
        host(parent, strip);
        const Layers backgrounds = ofKind(strip, RibbonelLayer::BadgeBackground);
        QCOMPARE(backgrounds.size(), 1);
        const QRectF title = ofKind(strip, RibbonelLayer::Text)[2].frame;
        // The offset of 7.5 is half the badge's height, so a badge of the smallest size, 15 by 15,
        // is centred on the top right corner of the title's frame.
        QCOMPARE(backgrounds[0].frame.topLeft(), QPointF(title.right() - 7.5, title.top() - 7.5));
        // The width is the rounded text plus 10, but at least 15: a text 4 wide would give 14 and
        // is raised to 15, one 7 wide gives 17.
        QCOMPARE(backgrounds[0].frame.size(), QSizeF(qMax<qreal>(std::round(titleWidth("3", 10)) + 10, 15), 15));
        QCOMPARE(backgrounds[0].background, QColor(Qt::red));
        const Layers texts = ofKind(strip, RibbonelLayer::BadgeText);
        QCOMPARE(texts.size(), 1);
        QCOMPARE(texts[0].text, QStringLiteral("3"));
        // The text layer has the size of its background and sits 2 lower.
        QCOMPARE(texts[0].frame, backgrounds[0].frame.translated(0, 2));
    }

    void badgeWidthFollowsItsText() {
        QWidget parent;
        Ribbonel strip(QStringList{"12", "999"}, QStringList{"问答", "消息"});
        host(parent, strip);
        const Layers backgrounds = ofKind(strip, RibbonelLayer::BadgeBackground);
        QCOMPARE(backgrounds.size(), 2);
        QCOMPARE(backgrounds[0].frame.width(), qMax<qreal>(std::round(titleWidth("12", 10)) + 10, 15));
        QVERIFY(backgrounds[1].frame.width() > backgrounds[0].frame.width());
    }

    void changedBadgesShowOnlyAfterARedraw() {
        QWidget parent;
        Ribbonel strip(QStringList{"", ""}, QStringList{"动态", "问答"});
        host(parent, strip);
        // Setting the badges only stores them. The grab that follows paints the layers already
        // built, and setNeedsDisplay() is what makes the next grab build new ones.
        strip.setSectionBadges({"", "5"});
        strip.grab();
        QVERIFY(ofKind(strip, RibbonelLayer::BadgeText).isEmpty());
        strip.setNeedsDisplay();
        strip.grab();
        QCOMPARE(ofKind(strip, RibbonelLayer::BadgeText).size(), 1);
    }

    void mismatchedListsNeverCrash() {
        QPixmap icon(16, 16);
        icon.fill(Qt::blue);
        QWidget parent_images;
        // Three icons and two titles: the titles decide the number of sections and the extra icon
        // is left out.
        Ribbonel images({icon, icon, icon}, {}, QStringList{"一", "二"});
        host(parent_images, images);
        QCOMPARE(images.sectionCount(), 2);
        QCOMPARE(ofKind(images, RibbonelLayer::Text).size(), 2);

        QWidget parent_badges;

        // The reverse case, with fewer badges than titles: every title is still drawn.
        Ribbonel badges(QStringList{"1"}, QStringList{"一", "二", "三"});
        host(parent_badges, badges);
        QCOMPARE(ofKind(badges, RibbonelLayer::Text).size(), 3);
        badges.setSectionBadges({});
        // The index lies past the last of three segments while the badge list is empty, so the
        // drawing must check both before reading from either list.
        badges.setSelectedSegmentIndex(7);
        badges.grab();
        QCOMPARE(ofKind(badges, RibbonelLayer::BadgeText).size(), 0);
    }

    void indicatorLocationMovesTitles() {
        QWidget parent_down;
        Ribbonel down(QStringList{"一", "二"});
        down.setSelectionIndicatorLocation(Ribbonel::LocationDown);
        QWidget parent_up;
        // No location is set on this strip, so it also pins the default, which is at the top.
        Ribbonel up(QStringList{"一", "二"});
        QWidget parent_none;
        Ribbonel none(QStringList{"一", "二"});
        none.setSelectionIndicatorLocation(Ribbonel::LocationNone);
        // Choosing no location also sets the indicator's height to zero, so it takes no room from
        // the titles.
        QCOMPARE(none.selectionIndicatorHeight(), 0.0);
        host(parent_down, down);
        host(parent_up, up);
        host(parent_none, none);
        const qreal downY = ofKind(down, RibbonelLayer::Text)[0].frame.y();
        // Titles are centred in the height the indicator leaves, 37 of 40. With the indicator on
        // top that room starts 3 lower, so the titles differ by the whole indicator height.
        QCOMPARE(ofKind(up, RibbonelLayer::Text)[0].frame.y(), downY + 3);
        QCOMPARE(down.stripFrame().y(), 40.0 - 3);
        QCOMPARE(up.stripFrame().y(), 0.0);
        // Without an indicator the title is centred in the full height: a font 22 high would give
        // 20 - 11 = 9.
        QCOMPARE(ofKind(none, RibbonelLayer::Text)[0].frame.y(),
                 std::round(40.0) / 2 - std::round(QFontMetricsF(Fonts::system(16)).height()) / 2);
    }

    void dividersAreClearUnlessAColourIsUnset() {
        QWidget parent;
        Ribbonel strip(QStringList{"一", "二", "三"});
        strip.setShowVerticalDivider(true);
        strip.setTextColor(QColor(QStringLiteral("#666666")));
        host(parent, strip);
        Layers dividers = ofKind(strip, RibbonelLayer::Divider);
        // Dividers stand between segments, so three segments have two.
        QCOMPARE(dividers.size(), 2);
        QCOMPARE(dividers[0].background.alpha(), 0);
        // The line is 1 wide and straddles the boundary, hence the half taken off. It starts at 6
        // and is 22 high, so it ends 12 above the bottom.
        QCOMPARE(dividers[0].frame, QRectF(strip.segmentWidth() - 0.5, 6, 1, 40 - 18));
        // An invalid colour counts as unset, and the divider then falls back to the colour of the
        // titles.
        strip.setVerticalDividerColor(QColor());
        strip.setNeedsDisplay();
        strip.grab();
        QCOMPARE(ofKind(strip, RibbonelLayer::Divider)[0].background, QColor(QStringLiteral("#666666")));
    }

    void tapsSelectBySegment_data() {
        QTest::addColumn<int>("widthStyle");
        QTest::addColumn<qreal>("x");
        QTest::addColumn<int>("selected");
        // At a width of 375 a segment is 93.75 wide, so x = 100 falls in the second one, index 1,
        // and x = 374 below in the last, index 3.
        QTest::newRow("fixed, second segment") << int(Ribbonel::WidthStyleFixed) << 100.0 << 1;
        QTest::newRow("fixed, last segment") << int(Ribbonel::WidthStyleFixed) << 374.0 << 3;
        // The point becomes the first width - 1 + 1, exactly the end of the first segment, and
        // that end still belongs to it. With -0.5 in the next row it lies half a unit further and
        // selects the second.
        QTest::newRow("dynamic, on a boundary") << int(Ribbonel::WidthStyleDynamic) << -1.0 << 0;
        QTest::newRow("dynamic, just past it") << int(Ribbonel::WidthStyleDynamic) << -0.5 << 1;
    }
    void tapsSelectBySegment() {
        QFETCH(int, widthStyle);
        QFETCH(qreal, x);
        QFETCH(int, selected);
        QWidget parent;
        Ribbonel strip(QStringList{"净值", "业绩", "档案", "持仓"});
        strip.setSegmentWidthStyle(widthStyle);
        // Segment 0 is selected by default, so without this a tap that did nothing would look like
        // one that selected it.
        strip.setSelectedSegmentIndex(-1);
        host(parent, strip);
        // Negative x: a point relative to the end of the first dynamic segment.
        const qreal at = x < 0 ? strip.segmentWidthsArray().first() + x + 1 : x;
        // Called directly because a simulated click takes whole pixels and could not hit a
        // boundary with a fraction.
        strip.touchesEnded(QPointF(at, 20));
        QCOMPARE(strip.selectedSegmentIndex(), selected);
    }

    void userTapNotifiesOnceButCodeDoesNot() {
        QWidget parent;
        Ribbonel strip(QStringList{"一", "二", "三"});
        strip.setSelectionIndicatorLocation(Ribbonel::LocationDown);
        host(parent, strip);
        QSignalSpy changed(&strip, &Ribbonel::valueChanged);
        QList<int> blockCalls;
        strip.setIndexChangeBlock([&](int index) { blockCalls << index; });

        // Once the strip has been drawn, a selection made by code stays silent even when animated.
        strip.setSelectedSegmentIndex(2, true);
        QCOMPARE(changed.size(), 0);
        // One and a half widths is the middle of the second segment.
        QTest::mouseClick(strip.scrollView(), Qt::LeftButton, {}, QPoint(int(strip.segmentWidth() * 1.5), 20));
        QCOMPARE(strip.selectedSegmentIndex(), 1);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(changed.first().first().toInt(), 1);
        QCOMPARE(blockCalls, QList<int>{1});
        // The indicator has already arrived, as animations are instant here.
        QCOMPARE(strip.stripFrame(), strip.frameForSelectionIndicator());

        // The selected segment, a point outside and no segment at all change nothing.
        strip.touchesEnded(QPointF(strip.segmentWidth() * 1.5, 20));
        strip.touchesEnded(QPointF(10, 60));
        // A strip without segments has no width to divide a point by, so it must return before
        // working out an index.
        Ribbonel empty;
        empty.touchesEnded(QPointF(10, 10));
        QCOMPARE(changed.size(), 1);
    }

    // Left and Right select the segment beside as a tap does, stopping at either end, and a screen reader reads the
    // segments as tabs whose press selects too.
    void keysAndAScreenReaderSelectAsTapsDo() {
        QWidget parent;
        Ribbonel strip(QStringList{"净值", "业绩", "档案", "持仓"});
        host(parent, strip);
        QSignalSpy changed(&strip, &Ribbonel::valueChanged);
        QTest::keyClick(&strip, Qt::Key_Right);
        QCOMPARE(strip.selectedSegmentIndex(), 1);
        QTest::keyClick(&strip, Qt::Key_Left);
        // The second Left finds the selection already at the first segment. It neither wraps round
        // nor notifies, which is why two changes are counted for three keys.
        QTest::keyClick(&strip, Qt::Key_Left);
        QCOMPARE(strip.selectedSegmentIndex(), 0);
        QCOMPARE(changed.size(), 2);

        QAccessibleInterface *tabs = QAccessible::queryAccessibleInterface(&strip);
        QCOMPARE(tabs->role(), QAccessible::PageTabList);
        // Its tabs alone, the surface it draws them on no part of it, and named by them.
        QCOMPARE(tabs->childCount(), 4);
        QCOMPARE(tabs->text(QAccessible::Name), QString("净值 业绩 档案 持仓"));
        // A reader that meets the surface all the same, as an event's source, finds it no object of its own, named as
        // its strip and with nothing to do.
        QAccessibleInterface *surface = QAccessible::queryAccessibleInterface(strip.scrollView());
        QCOMPARE(surface->parent(), tabs);
        QCOMPARE(surface->text(QAccessible::Name), tabs->text(QAccessible::Name));
        QVERIFY(surface->state().invisible && !surface->state().focusable);
        QVERIFY(surface->actionInterface()->actionNames().isEmpty());
        QAccessibleInterface *files = tabs->child(2);
        QCOMPARE(files->role(), QAccessible::PageTab);
        QCOMPARE(files->text(QAccessible::Name), QString("档案"));
        QVERIFY(!files->state().selected);
        // The tab's rectangle is in screen coordinates, so the middle of the third segment is
        // mapped to them before the test.
        QVERIFY(files->rect().contains(strip.mapToGlobal(QPoint(int(strip.segmentWidth() * 2.5), 20))));
        QCOMPARE(files->rect().width(), qRound(strip.segmentWidth()));
        // Pressing through accessibility goes the way of a tap: it selects and also notifies,
        // bringing the count to three.
        files->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        QCOMPARE(strip.selectedSegmentIndex(), 2);
        QVERIFY(files->state().selected);
        QCOMPARE(changed.size(), 3);
    }

    void animatedSelectionBeforeFirstDrawNotifies() {
        QWidget parent;
        // The strip is deliberately neither shown nor grabbed, as the case is a selection made
        // before any drawing.
        Ribbonel strip(QStringList{"一", "二"}, &parent);
        QSignalSpy changed(&strip, &Ribbonel::valueChanged);
        strip.setSelectedSegmentIndex(1, true);
        // Unlike after a first drawing, an animated selection by code does notify here, and it
        // attaches the indicator too.
        QCOMPARE(changed.size(), 1);
        QVERIFY(strip.isStripAttached());
    }

    void noSelectionRemovesTheIndicator() {
        QWidget parent;
        Ribbonel strip(QStringList{"一", "二"});
        strip.setSelectionStyle(Ribbonel::Box);
        host(parent, strip);
        // The box style keeps the line as well, so both are attached.
        QVERIFY(strip.isStripAttached() && strip.isBoxAttached());
        QCOMPARE(strip.boxFrame(), QRectF(0, 0, strip.segmentWidth(), 40));
        // An index of -1 means no selection and detaches both at once, without waiting for a
        // redraw.
        strip.setSelectedSegmentIndex(-1);
        QVERIFY(!strip.isStripAttached() && !strip.isBoxAttached());
    }

    void arrowPointsAtTheSegment() {
        QWidget parent;
        Ribbonel strip(QStringList{"一", "二"});
        strip.setSelectionStyle(Ribbonel::Arrow);
        strip.setSelectionIndicatorLocation(Ribbonel::LocationDown);
        strip.setSelectionIndicatorHeight(8);
        host(parent, strip);
        strip.setSelectedSegmentIndex(1);
        QVERIFY(strip.isArrowAttached());
        // The indicator height of 8 gives both sides of the arrow. It is centred on the second
        // segment, hence minus 4, and rests on the bottom edge at 40 - 8 = 32.
        QCOMPARE(strip.arrowFrame(), QRectF(strip.segmentWidth() * 1.5 - 4, 32, 8, 8));
        // The tip is at the top middle and the base at the bottom, so the arrow points up at the
        // title.
        QCOMPARE(strip.arrowTriangle(), QPolygonF({QPointF(4, 0), QPointF(0, 8), QPointF(8, 8)}));
    }

    void selectionScrollsIntoViewAndDragScrolls() {
        QStringList titles;
        for (int i = 0; i < 8; ++i)
            titles << QStringLiteral("第%1个分类").arg(i + 1);
        QWidget parent;
        Ribbonel strip(titles);
        strip.setSegmentWidthStyle(Ribbonel::WidthStyleDynamic);
        host(parent, strip);
        RibbonelScrollView *scroll = strip.scrollView();
        QVERIFY(scroll->contentWidth() > Window::Width);
        strip.setSelectedSegmentIndex(7, true);
        // The last segment cannot be brought to the middle, so the offset stops where the content
        // ends at the right edge.
        QCOMPARE(scroll->contentOffsetX(), scroll->contentWidth() - Window::Width);
        strip.setSelectedSegmentIndex(4);
        // The frame is in content coordinates; taking off the scroll offset gives its place on
        // screen. A segment with enough content on both sides is centred, here to within one unit.
        const qreal centre = strip.frameForFillerSelectionIndicator().center().x() - scroll->contentOffsetX();
        QVERIFY2(qAbs(centre - Window::Width / 2.0) < 1, qPrintable(QString::number(centre)));

        const qreal before = scroll->contentOffsetX();
        QTest::mousePress(scroll, Qt::LeftButton, {}, QPoint(300, 20));
        QTest::mouseMove(scroll, QPoint(250, 20));
        QTest::mouseMove(scroll, QPoint(200, 20));
        QTest::mouseRelease(scroll, Qt::LeftButton, {}, QPoint(200, 20));
        // The finger moves 100 to the left, so the content moves on by 100 or up to its end,
        // whichever comes first.
        QCOMPARE(scroll->contentOffsetX(), qMin(before + 100, scroll->contentWidth() - Window::Width));
        // A drag is not a tap: releasing over another segment leaves the selection alone.
        QCOMPARE(strip.selectedSegmentIndex(), 4);

        // The flag reaches the scroll view at the next layout; a drag then moves nothing.
        strip.setUserDraggable(false);
        // One unit narrower, because setting the same geometry again would cause no resize and so
        // no layout.
        strip.setGeometry(0, 0, Window::Width - 1, 40);
        QVERIFY(!scroll->isScrollEnabled());
        const qreal fixed = scroll->contentOffsetX();
        QTest::mousePress(scroll, Qt::LeftButton, {}, QPoint(300, 20));
        QTest::mouseMove(scroll, QPoint(200, 20));
        QCOMPARE(scroll->contentOffsetX(), fixed);
        QTest::mouseRelease(scroll, Qt::LeftButton, {}, QPoint(200, 20));
    }

    void stripInsideAPagerTakesTheSwipeUntilItsEnd() {
        QStringList titles;
        for (int i = 0; i < 8; ++i)
            titles << QStringLiteral("第%1个分类").arg(i + 1);
        PagingScrollView pager;
        pager.resize(Window::Width, 200);
        pager.setPagingEnabled(true);
        // Two pages, with the strip on the first, so a swipe passed on to the pager has somewhere
        // to go.
        pager.setContentWidth(2.0 * Window::Width);
        Ribbonel strip(titles, pager.contentView());
        strip.setSegmentWidthStyle(Ribbonel::WidthStyleDynamic);
        strip.setGeometry(0, 0, Window::Width, 40);
        pager.show();
        strip.grab();
        RibbonelScrollView *scroll = strip.scrollView();
        const qreal end = scroll->contentWidth() - Window::Width;
        QVERIFY(end > 0);

        // Moves in four equal steps, as a finger would, instead of one jump. A negative distance
        // drags to the left.
        const auto swipe = [&](int dx) {
            QTest::mousePress(scroll, Qt::LeftButton, {}, QPoint(300, 20));
            for (int step = 1; step <= 4; ++step)
                QTest::mouseMove(scroll, QPoint(300 + dx * step / 4, 20));
            QTest::mouseRelease(scroll, Qt::LeftButton, {}, QPoint(300 + dx, 20));
        };
        // Far longer than the strip can scroll. The strip holds the swipe it has started, so the
        // distance left over does not turn the page, and no segment is selected.
        swipe(-2 * Window::Width);
        QCOMPARE(scroll->contentOffsetX(), end);
        QCOMPARE(pager.currentPage(), 0);
        QCOMPARE(strip.selectedSegmentIndex(), 0);
        // At its end the strip hands the next swipe to the pager.
        swipe(-200);
        QCOMPARE(scroll->contentOffsetX(), end);
        QCOMPARE(pager.currentPage(), 1);
    }

    void rendersAsOwnersConfigureIt() {
        QWidget page;
        page.resize(Window::Width, 170);
        page.setStyleSheet(QStringLiteral("background: #f5f5f5"));
        auto *layout = new QVBoxLayout(&page);
        layout->setContentsMargins(0, 10, 0, 10);
        layout->setSpacing(10);
        // All three strips get the same look, so the image shows only the differences of badges
        // and box style.
        const auto configure = [](Ribbonel *strip) {
            strip->setTextColor(QColor(QStringLiteral("#666666")));
            strip->setSelectedTextColor(QColor(QStringLiteral("#53a3ed")));
            strip->setSelectionIndicatorLocation(Ribbonel::LocationDown);
            strip->setShowVerticalDivider(true);
            strip->setFixedHeight(40);
        };
        // Created with new because the layout hands the strips to the page, which deletes them.
        auto *plain = new Ribbonel(QStringList{"净值走势", "历史业绩", "基金档案", "持仓"});
        configure(plain);
        auto *badges = new Ribbonel(QStringList{"", "", "3", ""}, QStringList{"动态", "观点", "问答", "持仓"});
        configure(badges);
        badges->setSelectedSegmentIndex(2);
        auto *box = new Ribbonel(QStringList{"一个月", "三个月", "六个月", "一年"});
        configure(box);
        box->setSelectionStyle(Ribbonel::Box);
        box->setSelectedSegmentIndex(1);
        for (Ribbonel *strip : {plain, badges, box})
            layout->addWidget(strip);
        page.show();
        // The page has to be exposed before it is grabbed; the image itself is not compared with
        // anything.
        QVERIFY(windowExposed(&page));
        save(&page, QStringLiteral("ribbonel.png"));
    }
};

ORBELUNE_TEST_MAIN(tst_Ribbonel)
#include "tst_ribbonel.moc"
