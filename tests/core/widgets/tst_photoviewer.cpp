/*
 * Drives the full-size picture viewer through the shared SJAvatarBrowser instance, against a local
 * test server and one window that every test here uses. The address rule is checked as a plain
 * function, and the other tests open a picture and then act on its PhotoView with mouse, keyboard
 * or direct calls. Requests, prompts and toasts are reset before each test, but pictures already
 * loaded are not. The test that expects no progress display therefore relies on an earlier one
 * having fetched the same picture. A view that no gesture closes is deleted by its own test.
 */
#include "core/widgets/PhotoView.h"
#include "core/widgets/SJAvatarBrowser.h"
#include "platform/ActionSheet.h"
#include "platform/ImageLoader.h"
#include "platform/ImageView.h"
#include "platform/ProgressHUD.h"
#include "platform/Toast.h"
#include "platform/Window.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/RenderToPng.h"
#include "tests/support/ScreenTesting.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestSetup.h"

#include <QAccessible>
#include <QDir>
#include <QStandardPaths>

// The photo viewer: full-size address, loading, gestures and saving.
class tst_PhotoViewer : public QObject {
    Q_OBJECT

    QString picture(const QString &name) const { return m_server->webBasePath() + QStringLiteral("/img/") + name; }

    // Returns once the loaded picture has replaced the smaller placeholder, which the width limit
    // of 200 tells apart from the 750 pixel picture. It ends the run with qFatal because QVERIFY
    // returns without a value and so cannot be used in a function that returns one.
    PhotoView *show(const QString &address) {
        SJAvatarBrowser::instance()->showWebImage(address);
        PhotoView *view = SJAvatarBrowser::instance()->photoView();
        if (!view || !waitUntil([view] { return view->imageView()->image().width() > 200; }))
            qFatal("the picture did not show");
        return view;
    }

    // Read from disk at each call, so a list taken before an action can be compared with one taken
    // after it.
    static QStringList savedPictures() {
        return QDir(QStandardPaths::writableLocation(QStandardPaths::PicturesLocation))
            .entryList({QStringLiteral("*.png")}, QDir::Files);
    }

private Q_SLOTS:
    void initTestCase() {
        prepareScreenTests();
        // The server must exist before any test calls picture(), which reads its base path.
        m_server = std::make_unique<TestServer>();
        m_window.makeKeyAndVisible();
    }

    // Tests count requests and expect an empty toast history, so what an earlier test left would
    // make them fail.
    void init() {
        resetPromptsAndToasts();
        m_server->clearRequests();
    }

    // The marker is dropped only where it ends the last path part, just before the extension if
    // there is one; anywhere else the address comes back unchanged.
    void fullSizeAddress_data() {
        QTest::addColumn<QString>("address");
        QTest::addColumn<QString>("expected");
        QTest::newRow("thumbnail") << "http://h/img/photo_min.png"
                                   << "http://h/img/photo.png";
        QTest::newRow("no extension") << "http://h/img/photo_min"
                                      << "http://h/img/photo";
        // Only the path is rewritten: the same text inside the query stays.
        QTest::newRow("query kept") << "http://h/a_min.jpg?v=_min.jpg"
                                    << "http://h/a.jpg?v=_min.jpg";
        QTest::newRow("inside the name") << "http://h/img/a_min_b.png"
                                         << "http://h/img/a_min_b.png";
        QTest::newRow("in a folder") << "http://h/img_min/a.png"
                                     << "http://h/img_min/a.png";
        QTest::newRow("in the host") << "http://a_min.example"
                                     << "http://a_min.example";
        // Dropping the marker here would leave a name made of the extension alone, so the address
        // is kept.
        QTest::newRow("name is only the marker") << "http://h/_min.png"
                                                 << "http://h/_min.png";
        // One marker is removed per call, so a_min_min becomes a_min and not a.
        QTest::newRow("twice") << "http://h/a_min_min.png"
                               << "http://h/a_min.png";
    }
    void fullSizeAddress() {
        QFETCH(QString, address);
        QFETCH(QString, expected);
        QCOMPARE(SJAvatarBrowser::fullSizeAddress(address), expected);
    }

    void showsTheFullSizePictureWithProgress() {
        SJAvatarBrowser::instance()->showWebImage(picture(QStringLiteral("photo_min.png")));
        PhotoView *view = SJAvatarBrowser::instance()->photoView();
        QVERIFY(view);
        QVERIFY(m_window.overlays().contains(view));
        QCOMPARE(view->geometry(), m_window.rect());
        // A screen reader hears a picture and how to close it.
        QAccessibleInterface *shown = QAccessible::queryAccessibleInterface(view);
        QCOMPARE(shown->role(), QAccessible::Graphic);
        QCOMPARE(shown->text(QAccessible::Name), QString("图片"));
        QCOMPARE(shown->text(QAccessible::Description), QString("轻点或按 Esc 键关闭"));
        QVERIFY(!shown->state().invisible);
        // Checked before any wait, while the request is still under way.
        QVERIFY(view->hud() && view->hud()->isShowing());
        WAIT_COMPARE(view->imageView()->image().size(), QSize(750, 560));
        WAIT_VERIFY(!view->hud()->isShowing());
        // The thumbnail's address is only turned into the full-size one: one request goes out for
        // photo.png and none for photo_min.png.
        QCOMPARE(m_server->requestsFor(QStringLiteral("img/photo.png")).size(), 1);
        QVERIFY(m_server->requestsFor(QStringLiteral("img/photo_min.png")).isEmpty());
        renderToPng(&m_window, QStringLiteral("photoviewer"));

        // A single tap hides it.
        QPointer<PhotoView> guard(view);
        QTest::mouseClick(view, Qt::LeftButton, {}, QPoint(180, 300));
        // The guard becomes null only when the view is destroyed, so this waits for more than
        // hiding.
        WAIT_VERIFY(!guard);
    }

    void cachedPictureShowsWithoutProgress() {
        PhotoView *view = show(picture(QStringLiteral("photo.png")));
        QVERIFY(view);
        // A picture at hand creates no progress display at all, so the pointer itself is null
        // rather than a hidden display.
        QVERIFY(!view->hud());
        view->deleteLater();
    }

    void failedPictureKeepsThePlaceholder() {
        SJAvatarBrowser::instance()->showWebImage(picture(QStringLiteral("missing_min.png")));
        PhotoView *view = SJAvatarBrowser::instance()->photoView();
        WAIT_VERIFY(!view->hud()->isShowing());
        // Measured in device-independent units, so the placeholder's size holds at any screen
        // scale.
        QCOMPARE(view->imageView()->image().deviceIndependentSize(), QSizeF(120, 90));
        view->deleteLater();
    }

    void doubleTapZoomsInAndBack() {
        PhotoView *view = show(picture(QStringLiteral("photo.png")));
        const QPoint point(100, 200);
        QTest::mouseDClick(view, Qt::LeftButton, {}, point);
        // With a window 375 wide, the horizontal offset expected below is 2 * 100 - 187.5 = 12.5.
        QCOMPARE(view->zoomScale(), 2.0);
        // The tapped point stays under the finger's centre: it is now in the middle of the view.
        QCOMPARE(view->contentOffset(), QPointF(2 * 100 - m_window.width() / 2.0, 2 * 200 - m_window.height() / 2.0));
        QTest::mouseDClick(view, Qt::LeftButton, {}, point);
        QCOMPARE(view->zoomScale(), 1.0);
        QCOMPARE(view->contentOffset(), QPointF());
        // At scale 1 a two-finger tap has nothing left to zoom out, so the scale stays at its
        // lower end.
        view->handleTwoFingerTap(point);
        QCOMPARE(view->zoomScale(), 1.0);
        // A scale above the limit is cut to the maximum, not refused.
        view->setZoomScale(5);
        QCOMPARE(view->zoomScale(), PhotoView::MaximumZoomScale);
        // The visible part at scale 2 is half the window each way, centred on the point, hence the
        // quarter taken from each coordinate.
        const QRectF rect = view->zoomRectForScale(2, QPointF(100, 100));
        QCOMPARE(rect, QRectF(100 - m_window.width() / 4.0, 100 - m_window.height() / 4.0, m_window.width() / 2.0,
                              m_window.height() / 2.0));
        view->deleteLater();
    }

    void longPressOffersToSave() {
        PhotoView *view = show(picture(QStringLiteral("photo.png")));
        const QStringList before = savedPictures();
        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(180, 300));
        // The sheet must appear while the button is still down; the release comes only afterwards.
        WAIT_COMPARE(ActionSheet::visibleSheets().size(), 1);
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(180, 300));
        ActionSheet *sheet = ActionSheet::visibleSheets().first();
        QCOMPARE(sheet->buttonTitles(), QStringList({"保存图片到相册", "取消"}));
        renderToPng(&m_window, QStringLiteral("photoviewer_save"));
        // Cancelling saves nothing and reports nothing: the save's report below is the only one.
        sheet->clickButtonAtIndex(1);
        QCOMPARE(savedPictures(), before);
        QVERIFY(Toast::history().isEmpty());
        QVERIFY(view->isVisible());

        QTest::mousePress(view, Qt::LeftButton, {}, QPoint(180, 300));
        WAIT_COMPARE(ActionSheet::visibleSheets().size(), 1);
        QTest::mouseRelease(view, Qt::LeftButton, {}, QPoint(180, 300));
        ActionSheet::visibleSheets().first()->clickButtonAtIndex(0);
        // The file is there as soon as the click returns, while the toast arrives later: the
        // history is still empty below and is then waited for.
        QCOMPARE(savedPictures().size(), before.size() + 1);
        // The saved file has the picture's own pixel size, not the size it is shown at.
        QCOMPARE(QImage(SJAvatarBrowser::instance()->lastSavedPath()).size(), QSize(750, 560));
        QVERIFY(Toast::history().isEmpty());
        WAIT_COMPARE(Toast::history(), QStringList{"保存图片成功"});
        view->deleteLater();
    }

    // The keyboard's back closes the picture as a tap on it does.
    void escapeClosesThePicture() {
        QPointer<PhotoView> view = show(picture(QStringLiteral("photo_min.png")));
        // The key is sent to the window and not to the view, so the window has to pass it on to
        // the open picture.
        QTest::keyClick(&m_window, Qt::Key_Escape);
        WAIT_VERIFY(!view);
    }

private:
    std::unique_ptr<TestServer> m_server;
    // Declared after the server and so destroyed before it.
    Window m_window;
};

ORBELUNE_TEST_MAIN(tst_PhotoViewer)
#include "tst_photoviewer.moc"
