#include "preparedimage.h"

#include <QAtomicInt>
#include <QColor>
#include <QGuiApplication>
#include <QSemaphore>
#include <QThread>
#include <QThreadPool>
#include <QtTest>

#include <stdexcept>

using namespace Rimwise;

namespace {

QImage filled(int width, const QColor &color)
{
    QImage image(width, 10, QImage::Format_ARGB32_Premultiplied);
    image.fill(color);
    return image;
}

} // namespace

class TestPreparedImage : public QObject
{
    Q_OBJECT

private slots:
    void eachWidgetTakesItsOwnImageOnce();
    void copiesEachTakeTheImage();
    void aTakenImageIsItsTakersAlone();
    void drawsOnAThreadOfQtsPool();
    void droppingTheLastWaitsForTheDrawing();
    void aFailedDrawingReachesTheTaker();
};

void TestPreparedImage::eachWidgetTakesItsOwnImageOnce()
{
    const QList<int> widths{3, 5, 8};
    QList<PreparedImage> images =
        PreparedImage::start(widths, [](int width) { return filled(width, QColor(width * 10, 0, 0)); });
    QCOMPARE(images.size(), 3);
    // Taken out of order: each index still gets its own job's image.
    for (int i : {2, 0, 1}) {
        QVERIFY(images[i].isPending());
        const QImage image = images[i].take();
        QCOMPARE(image.width(), widths.at(i));
        QCOMPARE(image.pixelColor(0, 0), QColor(widths.at(i) * 10, 0, 0));
        QVERIFY(!images[i].isPending());
        QVERIFY(images[i].take().isNull());
    }
    QVERIFY(PreparedImage::start(QList<int>{}, [](int width) { return filled(width, Qt::red); }).isEmpty());
    QVERIFY(!PreparedImage().isPending());
    QVERIFY(PreparedImage().take().isNull());
}

// Widgets showing the same image hold copies of one PreparedImage: each gets it.
void TestPreparedImage::copiesEachTakeTheImage()
{
    QList<PreparedImage> images =
        PreparedImage::start(QList<int>{7}, [](int width) { return filled(width, QColor(0, 90, 0)); });
    PreparedImage copy = images[0];
    const QImage first = images[0].take();
    QVERIFY(copy.isPending());
    const QImage second = copy.take();
    QCOMPARE(first.width(), 7);
    QCOMPARE(second, first);
    QCOMPARE(second.pixelColor(6, 9), QColor(0, 90, 0));
}

// A QPixmap made from an image whose pixels are shared copies them: an image a
// widget takes must not stay shared with the drawing's other images, nor with a
// holder that has gone.
void TestPreparedImage::aTakenImageIsItsTakersAlone()
{
    QList<PreparedImage> images =
        PreparedImage::start(QList<int>{3, 4}, [](int width) { return filled(width, Qt::red); });
    QVERIFY(images[1].isPending());
    const QImage first = images[0].take();
    QCOMPARE(first.width(), 3);
    QVERIFY(first.isDetached());

    PreparedImage copy = images[1];
    images.clear();
    const QImage second = copy.take();
    QCOMPARE(second.width(), 4);
    QVERIFY(second.isDetached());
}

// Qt's raster painting splits a large fill across its global pool unless the
// painting thread is one of the pool's own: the drawing must run on one. Two
// drawings started together each get one.
void TestPreparedImage::drawsOnAThreadOfQtsPool()
{
    QAtomicInt onPool = 0;
    auto draw = [&](int width) {
        if (QThreadPool::globalInstance()->contains(QThread::currentThread()))
            onPool.fetchAndAddOrdered(1);
        return filled(width, Qt::blue);
    };
    QList<PreparedImage> first = PreparedImage::start(QList<int>{4, 5}, draw);
    QList<PreparedImage> second = PreparedImage::start(QList<int>{6}, draw);
    QCOMPARE(first[1].take().width(), 5);
    QCOMPARE(second[0].take().width(), 6);
    QCOMPARE(first[0].take().width(), 4);
    QCOMPARE(onPool.loadAcquire(), 3);
}

void TestPreparedImage::droppingTheLastWaitsForTheDrawing()
{
    QAtomicInt finished = 0;
    QSemaphore started;
    QSemaphore mayFinish;
    {
        QList<PreparedImage> images = PreparedImage::start(QList<int>{1, 2}, [&](int width) {
            started.release();
            mayFinish.tryAcquire(1, 5000);
            QThread::msleep(50);
            finished.fetchAndAddOrdered(1);
            return filled(width, Qt::green);
        });
        QVERIFY(started.tryAcquire(1, 5000));
        // One dropped early: the other still holds the drawing, which goes on.
        PreparedImage kept = images.at(1);
        images.clear();
        QCOMPARE(finished.loadAcquire(), 0);
        QVERIFY(kept.isPending());
        mayFinish.release(2);
    }
    QCOMPARE(finished.loadAcquire(), 2);
}

void TestPreparedImage::aFailedDrawingReachesTheTaker()
{
    QList<PreparedImage> images = PreparedImage::start(QList<int>{1}, [](int) -> QImage {
        throw std::runtime_error("out of memory");
    });
    QVERIFY_THROWS_EXCEPTION(std::runtime_error, images[0].take());
}

QTEST_MAIN(TestPreparedImage)
#include "tst_preparedimage.moc"
