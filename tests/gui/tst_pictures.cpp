// Reading the pictures compiled into the program, and scaling a stretched
// picture box's picture ahead of its paint.

#include "picturebox.h"
#include "pictures.h"

#include <QDirIterator>
#include <QFile>
#include <QImageReader>
#include <QPainter>
#include <QResource>
#include <QTest>

#include <cstring>
#include <initializer_list>

using namespace Rimwise;

namespace {

// What Qt's own reader and conversion make of a resource.
QImage readByQt(const QString &path, QImage::Format format)
{
    QImageReader reader(path);
    return reader.read().convertToFormat(format);
}

QImage snapshot(QWidget &widget)
{
    return widget.grab().toImage().convertToFormat(QImage::Format_ARGB32);
}

// A picture with detail in both directions, so that any other scaling shows.
QPixmap checkered(const QSize &size, bool opaque = false)
{
    QImage image(size, QImage::Format_ARGB32);
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x)
            image.setPixel(x, y, qRgba((x * 37) % 256, (y * 53) % 256, ((x ^ y) * 11) % 256, opaque ? 255 : 128 + (x + y) % 128));
    }
    return QPixmap::fromImage(image);
}

struct Box
{
    explicit Box(const QSize &size)
    {
        window.resize(size + QSize(20, 20));
        box = new PictureBox(&window);
        box->setStretch(true);
        box->setGeometry(QRect(QPoint(10, 10), size));
    }
    QWidget window;
    PictureBox *box = nullptr;
};

// Shows each box's window and waits until it is on screen.
bool showAll(std::initializer_list<Box *> boxes)
{
    for (Box *b : boxes) {
        b->window.show();
        if (!QTest::qWaitForWindowExposed(&b->window))
            return false;
    }
    return true;
}

} // namespace

class TestPictures : public QObject
{
    Q_OBJECT

private slots:
    void readInTheFormatTheScreenDrawsFastest_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<qreal>("density");
        QTest::addColumn<QImage::Format>("format");
        // Large pictures are decoded into memory mapped beforehand, small ones as
        // Qt allocates them; both must come out the same way.
        QTest::newRow("large with transparency") << "tire_side.png" << 1.0 << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("large with transparency, 2x") << "tire_side.png" << 2.0 << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("small with transparency") << "arrowup.png" << 1.0 << QImage::Format_ARGB32_Premultiplied;
        // Pictures of the galleries, which are decoded at every density.
        QTest::newRow("large, decoded") << "tire3.png" << 1.0 << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("small, decoded") << "face.png" << 1.0 << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("graph paper") << "paper34.png" << 1.0 << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("opaque photograph") << "background.jpg" << 1.0 << QImage::Format_RGB32;
        QTest::newRow("opaque photograph, 2x") << "background.jpg" << 2.0 << QImage::Format_RGB32;
    }

    void readInTheFormatTheScreenDrawsFastest()
    {
        QFETCH(QString, name);
        QFETCH(qreal, density);
        QFETCH(QImage::Format, format);
        const QImage image = readPicture(name, density);
        QCOMPARE(image.format(), format);
        QCOMPARE(image.devicePixelRatio(), density);
        const QImage expected = readByQt(picturePath(name, density), format);
        QCOMPARE(image.size(), expected.size());
        // Pixel for pixel what Qt's own conversion gives (the device pixel ratio
        // aside, which QImage's comparison ignores).
        QVERIFY(image == expected);
        // The pixels belong to the image: a copy taken now survives it.
        QImage copy = image.copy();
        QVERIFY(copy == expected);
    }

    void compiledInPixelsAreWhatDecodingGives_data()
    {
        QTest::addColumn<QString>("name");
        QDirIterator files(QStringLiteral(":/pixels"));
        while (files.hasNext()) {
            const QFileInfo file(files.next());
            // The picture the pixels were written from, a PNG or a JPEG.
            QString name = file.completeBaseName() + QStringLiteral(".png");
            if (!QFile::exists(QStringLiteral(":/pictures/") + name))
                name = file.completeBaseName() + QStringLiteral(".jpg");
            QTest::newRow(qPrintable(name)) << name;
        }
    }

    void compiledInPixelsAreWhatDecodingGives()
    {
        QFETCH(QString, name);
        const QImage image = readPicture(name, 1.0);
        const QImage decoded = QImageReader(QStringLiteral(":/pictures/") + name).read();
        QVERIFY(!decoded.isNull());
        const QImage expected = decoded.convertToFormat(decoded.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                                                  : QImage::Format_RGB32);
        QCOMPARE(image.format(), expected.format());
        QCOMPARE(image.devicePixelRatio(), 1.0);
        QVERIFY(image == expected);
        // Taken as they lie, not decoded again.
        const QResource pixels(picturePixelsPath(name));
        QCOMPARE(image.constBits(), pixels.data() + 16);
        // The companion is still what a second density reads.
        if (QFile::exists(picturePath(name, 2.0)) && picturePath(name, 2.0) != picturePath(name, 1.0))
            QCOMPARE(readPicture(name, 2.0).devicePixelRatio(), 2.0);
    }

    void paintingOnCompiledInPixelsCopiesThemFirst()
    {
        // The pixels lie in read-only memory: a painter on the picture (or on a
        // pixmap made from it) works on a copy and leaves them as they were.
        const QImage original = readPicture(QStringLiteral("paper28.png"), 1.0);
        const QImage kept = original.copy();
        QImage painted = original;
        {
            QPainter painter(&painted);
            painter.fillRect(painted.rect(), Qt::red);
        }
        QPixmap pixmap = QPixmap::fromImage(original);
        {
            QPainter painter(&pixmap);
            painter.fillRect(pixmap.rect(), Qt::blue);
        }
        QCOMPARE(painted.pixel(5, 5), qRgb(255, 0, 0));
        QCOMPARE(pixmap.toImage().pixel(5, 5), qRgb(0, 0, 255));
        QVERIFY(original == kept);
        QVERIFY(readPicture(QStringLiteral("paper28.png"), 1.0) == kept);
    }

    void pixelsWrittenAreReadBack_data()
    {
        QTest::addColumn<QImage::Format>("format");
        QTest::newRow("opaque") << QImage::Format_RGB32;
        QTest::newRow("with transparency") << QImage::Format_ARGB32_Premultiplied;
    }

    void pixelsWrittenAreReadBack()
    {
        QFETCH(QImage::Format, format);
        // An odd width: rows are written without padding.
        const QImage image = checkered(QSize(13, 7), format == QImage::Format_RGB32).toImage().convertToFormat(format);
        const QByteArray pixels = picturePixels(image);
        QCOMPARE(pixels.size(), 16 + 13 * 7 * 4);
        QCOMPARE(pixels.left(4), QByteArray("RWPX"));
        const QImage read = imageFromPixels(reinterpret_cast<const uchar *>(pixels.constData()), pixels.size());
        QCOMPARE(read.format(), format);
        QVERIFY(read == image);
        // Other formats are not written.
        QVERIFY(picturePixels(image.convertToFormat(QImage::Format_ARGB32)).isEmpty());
        QVERIFY(picturePixels(QImage()).isEmpty());
    }

    void damagedPixelsAreRefused_data()
    {
        QTest::addColumn<QByteArray>("pixels");
        QTest::addColumn<int>("offset");
        const QImage image = checkered(QSize(5, 3)).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        const QByteArray good = picturePixels(image);
        const auto withHeaderWord = [&good](int word, quint32 value) {
            QByteArray changed = good;
            std::memcpy(changed.data() + 4 + 4 * word, &value, sizeof value);
            return changed;
        };
        QTest::newRow("empty") << QByteArray() << 0;
        QTest::newRow("header cut short") << good.left(10) << 0;
        QTest::newRow("another kind of file") << QByteArray("\x89PNG").append(good.mid(4)) << 0;
        QTest::newRow("a pixel short") << good.chopped(4) << 0;
        QTest::newRow("a byte too many") << good + QByteArray(1, '\0') << 0;
        QTest::newRow("no width") << withHeaderWord(0, 0) << 0;
        QTest::newRow("width that does not match") << withHeaderWord(0, 6) << 0;
        QTest::newRow("height beyond any picture") << withHeaderWord(1, 0x80000000u) << 0;
        QTest::newRow("format not written") << withHeaderWord(2, quint32(QImage::Format_ARGB32)) << 0;
        QTest::newRow("format unknown") << withHeaderWord(2, 1000) << 0;
        QTest::newRow("not aligned to four bytes") << good << 1;
    }

    void damagedPixelsAreRefused()
    {
        QFETCH(QByteArray, pixels);
        QFETCH(int, offset);
        QByteArray buffer(offset, '\0');
        buffer += pixels;
        const auto *data = reinterpret_cast<const uchar *>(buffer.constData()) + offset;
        QVERIFY(imageFromPixels(data, pixels.size()).isNull());
        QVERIFY(imageFromPixels(nullptr, 0).isNull());
    }

    void unreadablePictureIsNull()
    {
        QVERIFY(readPicture(QStringLiteral("no-such-picture.png"), 1.0).isNull());
    }

    void scaledAheadIsTheScalingAPaintDoes()
    {
        const QPixmap picture = checkered(QSize(350, 350));
        Box drawn(QSize(228, 228));
        Box prepared(QSize(228, 228));
        Box changedAfter(QSize(228, 228));
        Box resizedAfter(QSize(228, 228));
        for (Box *b : {&drawn, &prepared, &changedAfter, &resizedAfter})
            b->box->setPicture(picture);
        PictureBox::prepareScaled({prepared.box, changedAfter.box, resizedAfter.box});

        // Another picture given after the scaling started wins over the scaling.
        const QPixmap other = checkered(QSize(200, 198));
        changedAfter.box->setPicture(other);
        // So does another size.
        resizedAfter.box->resize(150, 149);

        QVERIFY(showAll({&drawn, &prepared, &changedAfter, &resizedAfter}));
        const QImage expected = snapshot(*drawn.box);
        QCOMPARE(snapshot(*prepared.box), expected);

        drawn.box->setPicture(other);
        QCOMPARE(snapshot(*changedAfter.box), snapshot(*drawn.box));
        drawn.box->setPicture(picture);
        drawn.box->resize(150, 149);
        QCOMPARE(snapshot(*resizedAfter.box), snapshot(*drawn.box));
        QVERIFY(snapshot(*resizedAfter.box) != snapshot(*changedAfter.box));
    }

    void boxesShowingOnePictureShareItsScaling()
    {
        // The same picture at one size in two boxes, and at another size in a third.
        const QPixmap picture = checkered(QSize(350, 350));
        Box drawn(QSize(228, 228));
        Box drawnSmaller(QSize(150, 149));
        Box first(QSize(228, 228));
        Box second(QSize(228, 228));
        Box smaller(QSize(150, 149));
        for (Box *b : {&drawn, &drawnSmaller, &first, &second, &smaller})
            b->box->setPicture(picture);
        PictureBox::prepareScaled({first.box, smaller.box, second.box});
        QVERIFY(showAll({&drawn, &drawnSmaller, &first, &second, &smaller}));
        const QImage expected = snapshot(*drawn.box);
        QCOMPARE(snapshot(*first.box), expected);
        QCOMPARE(snapshot(*second.box), expected);
        QCOMPARE(snapshot(*smaller.box), snapshot(*drawnSmaller.box));
    }

    void boxesNotStretchedAreLeftAlone()
    {
        // Nothing to scale: a box at its picture's own size, or without a picture.
        Box plain(QSize(50, 50));
        plain.box->setStretch(false);
        plain.box->setPicture(checkered(QSize(30, 20), true));
        Box empty(QSize(50, 50));
        PictureBox::prepareScaled({plain.box, empty.box});
        QVERIFY(showAll({&plain, &empty}));
        QCOMPARE(plain.box->size(), QSize(30, 20));
        const QImage shown = snapshot(*plain.box);
        QCOMPARE(shown, checkered(QSize(30, 20), true).toImage().convertToFormat(QImage::Format_ARGB32));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
