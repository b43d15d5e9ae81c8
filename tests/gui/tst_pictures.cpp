// SPDX-License-Identifier: GPL-3.0-or-later
// Reading the pictures compiled into the program, keeping them once read, and
// a stretched picture box's scaling of its picture.

#include "picturebox.h"
#include "pictures.h"

#include <QImageReader>
#include <QPainter>
#include <QPixmapCache>
#include <QTest>

#include <functional>
#include <initializer_list>
#include <vector>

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

// What a box of `size` showing `picture` must paint: Qt's own smooth scaling,
// stretched to the box.
QImage smoothlyScaled(const QPixmap &picture, const QSize &size)
{
    return picture.toImage()
        .scaled(size, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
        .convertToFormat(QImage::Format_ARGB32);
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
        QTest::newRow("large with transparency") << "tire_side.png" << 1.0 << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("large with transparency, 2x") << "tire_side.png" << 2.0 << QImage::Format_ARGB32_Premultiplied;
        QTest::newRow("small with transparency") << "arrowup.png" << 1.0 << QImage::Format_ARGB32_Premultiplied;
        // Pictures of the galleries.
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

    void loadedOnceAndShared()
    {
        QPixmapCache::clear();
        const QPixmap first = loadPicture(QStringLiteral("tire_side.png"));
        QCOMPARE(first.size(), QSize(350, 350));
        QCOMPARE(first.devicePixelRatio(), 1.0);
        QVERIFY(first.toImage() == readPicture(QStringLiteral("tire_side.png"), 1.0));
        // Asked for again: the same picture object, not a second decoding.
        QCOMPARE(loadPicture(QStringLiteral("tire_side.png")).cacheKey(), first.cacheKey());
        // Another picture is another object.
        QVERIFY(loadPicture(QStringLiteral("wheel_side.png")).cacheKey() != first.cacheKey());
        // Once the cache is emptied the picture is read again, the same pixels.
        QPixmapCache::clear();
        const QPixmap again = loadPicture(QStringLiteral("tire_side.png"));
        QVERIFY(again.cacheKey() != first.cacheKey());
        QVERIFY(again.toImage() == first.toImage());
    }

    void paintingOnALoadedPictureLeavesTheKeptOneAlone()
    {
        // The pictures handed out share their pixels with the kept one: a painter
        // on one of them works on its own copy.
        QPixmapCache::clear();
        const QImage original = readPicture(QStringLiteral("paper28.png"), 1.0);
        QPixmap painted = loadPicture(QStringLiteral("paper28.png"));
        {
            QPainter painter(&painted);
            painter.fillRect(painted.rect(), Qt::blue);
        }
        QCOMPARE(painted.toImage().pixel(5, 5), qRgb(0, 0, 255));
        QVERIFY(loadPicture(QStringLiteral("paper28.png")).toImage() == original);
    }

    void picturesReadAheadAreTheOnesReadInTurn()
    {
        // More pictures than reading tasks, of both kinds, one twice and one
        // missing: each name must come back as its own picture, exactly as read
        // on the spot, and be kept as any loaded picture is.
        QPixmapCache::clear();
        const QStringList names{QStringLiteral("background.jpg"), QStringLiteral("tire_side.png"),
                                QStringLiteral("paper28.png"),    QStringLiteral("no-such-picture.png"),
                                QStringLiteral("arrowup.png"),    QStringLiteral("wheel_side.png"),
                                QStringLiteral("tread.png"),      QStringLiteral("tire_side.png"),
                                QStringLiteral("diagram.png")};
        readPicturesAhead(names);
        // Asked again while they are being read, nothing changes.
        readPicturesAhead(names);
        for (const QString &name : names) {
            const QPixmap loaded = loadPicture(name);
            const QImage expected = readPicture(name, pictureDensity());
            QCOMPARE(loaded.isNull(), expected.isNull());
            if (expected.isNull())
                continue;
            QCOMPARE(loaded.size(), expected.size());
            QCOMPARE(loaded.devicePixelRatio(), expected.devicePixelRatio());
            // Compared as pixmaps: a pixmap made of a picture with no pixel
            // that lets anything through is stored without transparency.
            QVERIFY2(loaded.toImage() == QPixmap::fromImage(expected).toImage(), qPrintable(name));
            QCOMPARE(loadPicture(name).cacheKey(), loaded.cacheKey());
        }
        // A picture already kept is not read again: the kept one comes back.
        const qint64 kept = loadPicture(QStringLiteral("tread.png")).cacheKey();
        readPicturesAhead({QStringLiteral("tread.png")});
        QCOMPARE(loadPicture(QStringLiteral("tread.png")).cacheKey(), kept);
    }

    void imagesComeBackInTheOrderOfTheirWork_data()
    {
        QTest::addColumn<int>("works");
        QTest::addColumn<int>("tasks");
        QTest::newRow("none") << 0 << 3;
        QTest::newRow("one task") << 5 << 1;
        QTest::newRow("fewer tasks than works") << 12 << 3;
        QTest::newRow("more tasks than works") << 2 << 8;
        QTest::newRow("no task asked for") << 3 << 0;
    }

    void imagesComeBackInTheOrderOfTheirWork()
    {
        QFETCH(int, works);
        QFETCH(int, tasks);
        // Work i makes an image i + 1 pixels wide in a colour of its own.
        std::vector<std::function<QImage()>> list;
        for (int i = 0; i < works; ++i) {
            list.push_back([i] {
                QImage image(i + 1, 3, QImage::Format_RGB32);
                image.fill(qRgb(i * 20, 255 - i * 20, 7));
                return image;
            });
        }
        const QList<QFuture<QImage>> futures = imagesOnThreadPool(std::move(list), tasks);
        QCOMPARE(futures.size(), works);
        for (int i = 0; i < works; ++i) {
            const QImage image = futures.at(i).result();
            QCOMPARE(image.size(), QSize(i + 1, 3));
            QCOMPARE(image.pixel(i, 2), qRgb(i * 20, 255 - i * 20, 7));
        }
    }

    void unreadablePictureIsNull()
    {
        QVERIFY(readPicture(QStringLiteral("no-such-picture.png"), 1.0).isNull());
        QVERIFY(loadPicture(QStringLiteral("no-such-picture.png")).isNull());
    }

    void stretchedBoxShowsItsPictureSmoothlyScaled_data()
    {
        QTest::addColumn<QSize>("picture");
        QTest::addColumn<QSize>("box");
        QTest::newRow("smaller") << QSize(350, 350) << QSize(228, 228);
        QTest::newRow("wider and shorter") << QSize(350, 350) << QSize(401, 149);
        QTest::newRow("larger") << QSize(58, 200) << QSize(87, 300);
    }

    void stretchedBoxShowsItsPictureSmoothlyScaled()
    {
        QFETCH(QSize, picture);
        QFETCH(QSize, box);
        // Opaque, so that what lies under the box does not show through.
        const QPixmap shown = checkered(picture, true);
        const QImage expected = smoothlyScaled(shown, box);
        Box b(box);
        b.box->setPicture(shown);
        QVERIFY(showAll({&b}));
        QCOMPARE(snapshot(*b.box), expected);
        // Painted again from what it kept: the same.
        b.box->update();
        QCOMPARE(snapshot(*b.box), expected);
    }

    void scalingFollowsAChangeOfPictureOrSize()
    {
        // A box that has painted keeps its scaled picture; another picture or
        // another size afterwards shows as a box given it from the start shows it.
        const QPixmap picture = checkered(QSize(350, 350));
        const QPixmap other = checkered(QSize(200, 198));
        Box changed(QSize(228, 228));
        Box resized(QSize(228, 228));
        Box drawnOther(QSize(228, 228));
        Box drawnSmaller(QSize(150, 149));
        for (Box *b : {&changed, &resized, &drawnSmaller})
            b->box->setPicture(picture);
        drawnOther.box->setPicture(other);
        QVERIFY(showAll({&changed, &resized, &drawnOther, &drawnSmaller}));
        const QImage before = snapshot(*changed.box);
        QCOMPARE(snapshot(*resized.box), before);

        changed.box->setPicture(other);
        QCOMPARE(snapshot(*changed.box), snapshot(*drawnOther.box));
        QVERIFY(snapshot(*changed.box) != before);
        resized.box->resize(150, 149);
        QCOMPARE(snapshot(*resized.box), snapshot(*drawnSmaller.box));
        // Back to the first size: the first scaling again.
        resized.box->resize(228, 228);
        QCOMPARE(snapshot(*resized.box), before);
    }

    void boxesShowingOnePictureShareItsScaling()
    {
        // The same picture at one size in two boxes, and at another size in a
        // third; one of the two leaving that size takes nothing from the other.
        const QPixmap picture = checkered(QSize(350, 350), true);
        const auto scaledTo = [&picture](const QSize &size) { return smoothlyScaled(picture, size); };
        Box first(QSize(228, 228));
        Box second(QSize(228, 228));
        Box smaller(QSize(150, 149));
        for (Box *b : {&first, &second, &smaller})
            b->box->setPicture(picture);
        QVERIFY(showAll({&first, &second, &smaller}));
        QCOMPARE(snapshot(*first.box), scaledTo(QSize(228, 228)));
        QCOMPARE(snapshot(*second.box), scaledTo(QSize(228, 228)));
        QCOMPARE(snapshot(*smaller.box), scaledTo(QSize(150, 149)));

        first.box->resize(150, 149);
        QCOMPARE(snapshot(*first.box), scaledTo(QSize(150, 149)));
        QCOMPARE(snapshot(*second.box), scaledTo(QSize(228, 228)));
        // A box gone takes nothing from one still showing its scaling.
        {
            Box third(QSize(228, 228));
            third.box->setPicture(picture);
            QVERIFY(showAll({&third}));
            QCOMPARE(snapshot(*third.box), scaledTo(QSize(228, 228)));
        }
        QCOMPARE(snapshot(*second.box), scaledTo(QSize(228, 228)));
    }

    void scaledAheadShowsAsScaledAtPaint_data()
    {
        // What happens to the first box between the scaling ahead and its paint.
        QTest::addColumn<int>("change");
        QTest::newRow("nothing") << 0;
        QTest::newRow("another picture") << 1;
        QTest::newRow("another size") << 2;
    }

    void scaledAheadShowsAsScaledAtPaint()
    {
        // Two boxes share one picture at one size, a third shows another
        // picture; all are scaled ahead in one batch, then shown. Each must
        // show its final picture smoothly scaled to its final size.
        QFETCH(int, change);
        QPixmapCache::clear();
        const QPixmap picture = checkered(QSize(350, 350), true);
        const QPixmap other = checkered(QSize(120, 260), true);
        Box first(QSize(228, 228));
        Box second(QSize(228, 228));
        Box third(QSize(87, 140));
        first.box->setPicture(picture);
        second.box->setPicture(picture);
        third.box->setPicture(other);
        Box plain(QSize(50, 50));
        plain.box->setStretch(false);
        plain.box->setPicture(other);
        PictureBox::scalePicturesAhead({first.box, second.box, third.box, plain.box});
        QVERIFY(first.box->hasScalingAhead());
        QVERIFY(second.box->hasScalingAhead());
        QVERIFY(third.box->hasScalingAhead());
        QVERIFY(!plain.box->hasScalingAhead());

        QPixmap firstPicture = picture;
        QSize firstSize(228, 228);
        if (change == 1) {
            firstPicture = other;
            first.box->setPicture(other);
        } else if (change == 2) {
            firstSize = QSize(150, 149);
            first.box->resize(firstSize);
        }
        QVERIFY(showAll({&first, &second, &third}));
        QCOMPARE(snapshot(*first.box), smoothlyScaled(firstPicture, firstSize));
        QCOMPARE(snapshot(*second.box), smoothlyScaled(picture, QSize(228, 228)));
        QCOMPARE(snapshot(*third.box), smoothlyScaled(other, QSize(87, 140)));
        QVERIFY(!second.box->hasScalingAhead());
        QVERIFY(!third.box->hasScalingAhead());
    }

    void boxesNotStretchedAreLeftAlone()
    {
        // Nothing to scale: a box at its picture's own size, or without a picture.
        Box plain(QSize(50, 50));
        plain.box->setStretch(false);
        plain.box->setPicture(checkered(QSize(30, 20), true));
        Box empty(QSize(50, 50));
        QVERIFY(showAll({&plain, &empty}));
        QCOMPARE(plain.box->size(), QSize(30, 20));
        const QImage shown = snapshot(*plain.box);
        QCOMPARE(shown, checkered(QSize(30, 20), true).toImage().convertToFormat(QImage::Format_ARGB32));
    }
};

QTEST_MAIN(TestPictures)
#include "tst_pictures.moc"
