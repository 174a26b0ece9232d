#include "platform/ImagePicker.h"
#include "tests/support/TestSetup.h"

#include <QFileDialog>

class tst_ImagePicker : public QObject {
    Q_OBJECT

private Q_SLOTS:
    // The screen that asked may go while the dialog is open (even inside the dialog's own nested loop): the dialog
    // stays whole and answers nobody.
    void dialogOutlivesTheScreenThatAsked() {
        QWidget window;
        auto *screen = new QWidget(&window);
        int answers = 0;
        ImagePicker::present(screen, ImagePicker::SourceType::PhotoLibrary, [&answers](const QImage &) { ++answers; });
        QFileDialog *dialog = window.findChild<QFileDialog *>();
        QVERIFY(dialog);

        delete screen;
        QVERIFY(window.findChild<QFileDialog *>() == dialog);
        dialog->reject();
        QCOMPARE(answers, 0);
    }

    void cancelAnswersWithNoPicture() {
        QWidget window;
        QImage answer(1, 1, QImage::Format_RGB32);
        ImagePicker::present(&window, ImagePicker::SourceType::PhotoLibrary,
                             [&answer](const QImage &image) { answer = image; });
        QFileDialog *dialog = window.findChild<QFileDialog *>();
        QVERIFY(dialog);
        dialog->reject();
        QVERIFY(answer.isNull());
    }
};

ORBELUNE_TEST_MAIN(tst_ImagePicker)
#include "tst_imagepicker.moc"
