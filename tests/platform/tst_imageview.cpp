/*
 * Loads pictures into views from a local server and tells by the size of the shown image whether
 * the placeholder or the loaded picture is up. Answers come through callbacks, so most tests wait
 * on a flag or a count that the callback sets. The server is shared by the whole run and only its
 * request log is emptied between tests; the loader is shared too, so a picture loaded by one test
 * may still be cached in the next, and the tests that load pictures use addresses of their own.
 */
#include "platform/ImageView.h"
#include "tests/support/EventLoopWait.h"
#include "tests/support/LoopbackServer.h"
#include "tests/support/TestServer.h"
#include "tests/support/TestSetup.h"

#include <QBuffer>
#include <QSignalSpy>

// Pictures by address: placeholder, memory and disk cache, failures.
class tst_ImageView : public QObject {
    Q_OBJECT

    QUrl picture(const QString &name) const { return QUrl(m_server->webBasePath() + QStringLiteral("/img/") + name); }

    // Four pixels square, unlike the pictures the tests load (750x560 and 200x150), so the size
    // alone tells which one a view shows.
    static QPixmap placeholder() {
        QPixmap pixmap(4, 4);
        pixmap.fill(Qt::magenta);
        return pixmap;
    }

private Q_SLOTS:
    void initTestCase() { m_server = std::make_unique<TestServer>(); }
    void init() { m_server->clearRequests(); }

    void placeholderUntilLoadedThenCached() {
        ImageView view;
        QList<qint64> received;
        QImage loaded;
        bool done = false;
        view.setImageWithURL(
            picture(QStringLiteral("photo.png")), placeholder(), [&](qint64 got, qint64) { received << got; },
            [&](const QImage &image) { loaded = image, done = true; });
        // No event has been processed since the request, so the placeholder must already be up.
        QCOMPARE(view.image().size(), QSize(4, 4));
        WAIT_VERIFY(done);
        QCOMPARE(loaded.size(), QSize(750, 560));
        QCOMPARE(view.image().size(), QSize(750, 560));
        QVERIFY(!received.isEmpty());
        QVERIFY(ImageLoader::shared()->isCached(picture(QStringLiteral("photo.png"))));

        // From memory, then from disk: at once, without asking the server again.
        for (int pass = 0; pass < 2; ++pass) {
            ImageView again;
            bool answered = false;
            again.setImageWithURL(picture(QStringLiteral("photo.png")), placeholder(), {},
                                  [&](const QImage &image) { answered = !image.isNull(); });
            // Checked without waiting: a cached picture has to answer before setImageWithURL
            // returns.
            QVERIFY(answered);
            QCOMPARE(again.image().size(), QSize(750, 560));
            // Emptying the memory after the first pass leaves only the disk copy for the second.
            ImageLoader::shared()->clearMemory();
        }
        // One request covers the first load and both later passes.
        QCOMPARE(m_server->requestsFor(QStringLiteral("img/photo.png")).size(), 1);
    }

    void failureKeepsPlaceholder_data() {
        QTest::addColumn<QString>("address");
        QTest::newRow("missing") << QStringLiteral("missing.png");
        QTest::newRow("not a picture") << QStringLiteral("../css/site.css");
        QTest::newRow("not http") << QStringLiteral("file:///etc/hostname");
    }
    void failureKeepsPlaceholder() {
        QFETCH(QString, address);
        // A colon marks a complete address, taken as it is; the others are put below the server's
        // img folder, from which the style sheet is reached by going up one level.
        const QUrl url = address.contains(QLatin1Char(':')) ? QUrl(address) : picture(address);
        ImageView view;
        bool done = false;
        // A failed QVERIFY only leaves this callback; done then stays false, and the wait below
        // fails the test.
        view.setImageWithURL(url, placeholder(), {}, [&](const QImage &image) {
            QVERIFY(image.isNull());
            done = true;
        });
        WAIT_VERIFY(done);
        QCOMPARE(view.image().size(), QSize(4, 4));
        QVERIFY(!ImageLoader::shared()->isCached(url));
    }

    void laterPictureWins() {
        ImageView view;
        int answers = 0;
        view.setImageWithURL(picture(QStringLiteral("avatar.png")), placeholder(), {},
                             [&](const QImage &) { ++answers; });
        view.setImageWithURL(picture(QStringLiteral("photo_min.png")), placeholder(), {},
                             [&](const QImage &) { ++answers; });
        // The replaced request still answers its caller, so both callbacks are awaited before
        // looking at the view; its picture must not show, whichever answer came first.
        WAIT_COMPARE(answers, 2);
        QCOMPARE(view.image().size(), QSize(200, 150));
    }

    void nothingArrivesAfterTheViewIsGone() {
        bool answered = false;
        {
            // The view ends with this block while its request is still out; the flag lives outside
            // it, so a late answer could still be recorded.
            ImageView view;
            view.setImageWithURL(picture(QStringLiteral("photo_min.png?gone")), placeholder(), {},
                                 [&](const QImage &) { answered = true; });
        }
        // The same picture asked for again arrives once the gone view's answer would have.
        ImageView again;
        bool arrived = false;
        again.setImageWithURL(picture(QStringLiteral("photo_min.png?gone")), placeholder(), {},
                              [&](const QImage &) { arrived = true; });
        WAIT_VERIFY(arrived);
        QVERIFY(!answered);
    }

    void overSizePictureFailsAndIsNotCached() {
        // A small valid picture followed by bytes past the cap, its length not announced.
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImage(2, 2, QImage::Format_RGB32).save(&buffer, "PNG");
        // The zeros alone reach the cap, so the picture in front puts the reply over it. PNG data
        // ends with its own end marker, so the bytes after it need not spoil the decoding: the
        // size is what has to fail the load.
        bytes += QByteArray(ImageLoader::MaxImageSize, '\0');
        LoopbackServer server;
        server.serve(bytes, false);
        const QUrl url = server.url(QStringLiteral("flood.png"));
        ImageView view;
        bool done = false;
        view.setImageWithURL(url, placeholder(), {}, [&](const QImage &image) {
            QVERIFY(image.isNull());
            done = true;
        });
        WAIT_VERIFY(done);
        QCOMPARE(view.image().size(), QSize(4, 4));
        QVERIFY(!ImageLoader::shared()->isCached(url));
    }

    void aspectFitCentresThePicture() {
        ImageView view;
        view.resize(375, 667);
        QPixmap wide(750, 560);
        view.setImage(wide);
        view.setContentMode(ImageView::ContentMode::ScaleAspectFit);
        // The width limits the scale: 375 / 750 = 0.5 gives a height of 560 * 0.5 = 280, and the
        // remaining 387 are split into 193.5 above and below. Dividing by 2.0 keeps the half.
        QCOMPARE(view.imageRect(), QRectF(0, (667 - 280) / 2.0, 375, 280));
        view.setContentMode(ImageView::ContentMode::ScaleToFill);
        QCOMPARE(view.imageRect(), QRectF(0, 0, 375, 667));
    }

private:
    std::unique_ptr<TestServer> m_server;
};

ORBELUNE_TEST_MAIN(tst_ImageView)
#include "tst_imageview.moc"
