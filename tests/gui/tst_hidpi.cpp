// SPDX-License-Identifier: GPL-3.0-or-later
// The windows on a screen with two device pixels to a pixel: every picture comes
// from its companion drawn at twice the size, and the layout stays where it is.

#include "form1fixture.h"
#include "galleries.h"
#include "picturebox.h"
#include "pictures.h"
#include "sharing.h"

#include <QAction>
#include <QFileDialog>
#include <QImageReader>
#include <QTemporaryDir>
#include <QTest>

using namespace Rimwise;
using namespace Rimwise::TestSupport;

namespace {

QImage resourceImage(const QString &path)
{
    QImageReader reader(path);
    reader.setAutoTransform(false);
    return reader.read().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestHighDensity : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QCOMPARE(qApp->devicePixelRatio(), 2.0);
        installTestEnding();
    }

    void densityAndPaths()
    {
        QCOMPARE(pictureDensity(), 2.0);
        QCOMPARE(picturePath(QStringLiteral("logo.png"), 2.0), QStringLiteral(":/pictures/logo@2x.png"));
        QCOMPARE(picturePath(QStringLiteral("logo.png"), 1.0), QStringLiteral(":/pictures/logo.png"));
        QCOMPARE(picturePath(QStringLiteral("background.jpg"), 2.0), QStringLiteral(":/pictures/background@2x.jpg"));
        // The application icons have no companion: the picture itself.
        QCOMPARE(picturePath(QStringLiteral("icon_48.png"), 2.0), QStringLiteral(":/pictures/icon_48.png"));
        const QImage logo = readPicture(QStringLiteral("logo.png"), 2.0);
        const QImage logo1x = readPicture(QStringLiteral("logo.png"), 1.0);
        QCOMPARE(logo.devicePixelRatio(), 2.0);
        QCOMPARE(logo1x.devicePixelRatio(), 1.0);
        QCOMPARE(logo.size(), logo1x.size() * 2);
        QCOMPARE(logo.deviceIndependentSize(), QSizeF(logo1x.size()));
        QVERIFY(readPicture(QStringLiteral("no-such-picture.png"), 2.0).isNull());
    }

    void windowPicturesAreTheSharpOnes()
    {
        auto form = startedWindow();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        // Every picture box that shows a picture holds one drawn at twice the size,
        // and keeps the size it has on an ordinary screen.
        int boxes = 0;
        for (PictureBox *box : form->findChildren<PictureBox *>()) {
            if (box->picture().isNull())
                continue;
            ++boxes;
            QVERIFY2(box->picture().devicePixelRatio() == 2.0, qPrintable(box->objectName()));
        }
        QVERIFY(boxes > 20);
        const auto *logo = control<PictureBox>(form.get(), "Image3");
        const QImage logo1x = readPicture(QStringLiteral("logo.png"), 1.0);
        QCOMPARE(logo->size(), logo1x.size());
        QCOMPARE(form->size(), QSize(1021, 715));
    }

    void backgroundIsDrawnPixelForPixel()
    {
        auto form = startedWindow();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        const QImage frame = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(frame.size(), QSize(2042, 1430));
        // Where nothing covers the brushed metal (the strip under the title, left of
        // the logo), each device pixel is the companion's own pixel: no scaling.
        const QImage metal = resourceImage(QStringLiteral(":/pictures/background@2x.jpg"));
        QCOMPARE(pixelsThatDiffer(frame, metal, QRect(400, 2, 200, 12)), 0);
    }

    void backgroundShowsWhereverNoControlCoversIt()
    {
        auto form = startedWindow();
        const UncoveredBackground background
            = checkUncoveredBackground(form.get(), resourceImage(QStringLiteral(":/pictures/background@2x.jpg")));
        QVERIFY2(background.devicePixels > 4 * 20000, QByteArray::number(background.devicePixels));
        QCOMPARE(background.differ, 0);
    }

    void firstFrameIsTheWholeWindow() { checkFirstFrameIsTheWholeWindow(); }

    void savedPictureHasTheScreensPixels()
    {
        auto form = startedWindow();
        form->show();
        QVERIFY(QTest::qWaitForWindowExposed(form.get()));
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("window.png"));
        const auto dialog = ComparisonSharing::execFileDialog;
        ComparisonSharing::execFileDialog = [&path](QFileDialog *fileDialog) {
            fileDialog->selectFile(path);
            return int(QDialog::Accepted);
        };
        form->findChild<QAction *>(QStringLiteral("SavePictureAction"))->trigger();
        ComparisonSharing::execFileDialog = dialog;
        // Two picture pixels to a window pixel, as the screen shows it.
        const QImage picture(path);
        QCOMPARE(picture.size(), QSize(2042, 1430));
        QImage shown = form->grab().toImage().convertToFormat(QImage::Format_RGB32);
        shown.setDevicePixelRatio(1);  // a file keeps the pixels, not the ratio
        QCOMPARE(picture.convertToFormat(QImage::Format_RGB32), shown);
    }

    void galleriesUseTheSharpPictures()
    {
        auto form = startedWindow();
        PickWheel gallery(form.get());
        int wheels = 0;
        for (PictureBox *box : gallery.findChildren<PictureBox *>()) {
            if (box->picture().isNull())
                continue;
            ++wheels;
            QCOMPARE(box->picture().devicePixelRatio(), 2.0);
        }
        QVERIFY(wheels >= 21);
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    setUpApplication(app);
    TestHighDensity test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_hidpi.moc"
