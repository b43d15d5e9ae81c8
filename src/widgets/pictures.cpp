// SPDX-License-Identifier: GPL-3.0-or-later
#include "pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QHash>
#include <QImageReader>
#include <QPixmapCache>
#include <QPromise>
#include <QThreadPool>

#include <atomic>
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace Rimwise {

namespace {

const QString PictureFolder = QStringLiteral(":/pictures/");

// The picture's name without its extension ("tire_side" of "tire_side.png").
QString stemOf(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? name : name.left(dot);
}

QString companionName(const QString &name)
{
    const QString stem = stemOf(name);
    return stem + QLatin1String("@2x") + name.mid(stem.size());
}

// The image format a picture file's extension names ("png", "jpg").
QByteArray formatOf(const QString &path)
{
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    return dot < 0 ? QByteArray() : path.mid(dot + 1).toLower().toLatin1();
}

// The name a picture has in Qt's pixmap cache: what it is and at which density.
QString cacheName(const QString &name, qreal density)
{
    return QLatin1String("rimwise-picture:") + name + QLatin1Char('@') + QString::number(density);
}

// How many pictures are read at the same time. Each reading thread takes
// memory of its own (the decoders' state, a stack); three finish the window's
// pictures well before its controls are built.
constexpr int PictureReadingTasks = 3;

// The pictures readPicturesAhead() is reading, by their names in the cache,
// until loadPicture() takes them. Used on the application's thread only.
QHash<QString, QFuture<QImage>> &picturesBeingRead()
{
    static QHash<QString, QFuture<QImage>> reading;
    return reading;
}

} // namespace

qreal pictureDensity()
{
    const auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance());
    return app && app->devicePixelRatio() > 1.0 ? 2.0 : 1.0;
}

QString picturePath(const QString &name, qreal density)
{
    if (density > 1.0) {
        const QString companion = PictureFolder + companionName(name);
        if (QFile::exists(companion))
            return companion;
    }
    return PictureFolder + name;
}

QImage readPicture(const QString &name, qreal density)
{
    const QString path = picturePath(name, density);
    // The program's pictures are in the format their extension says: the reader
    // is told so and asks no image format plugin that the format does not need
    // (finding one that claims a file would load every plugin installed).
    QImageReader reader(path, formatOf(path));
    reader.setAutoDetectImageFormat(false);
    QImage image = reader.read();
    if (image.isNull())
        return image;
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
    // Said explicitly: the reader's own reading of "@2x" in a file name can be
    // switched off from the environment.
    image.setDevicePixelRatio(path == PictureFolder + name ? 1.0 : 2.0);
    return image;
}

QPixmap loadPicture(const QString &name)
{
    const qreal density = pictureDensity();
    const QString key = cacheName(name, density);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    QImage image;
    const auto reading = picturesBeingRead().constFind(key);
    if (reading != picturesBeingRead().constEnd()) {
        image = reading->result();
        picturesBeingRead().erase(reading);
    } else {
        image = readPicture(name, density);
    }
    picture = QPixmap::fromImage(std::move(image));
    if (!picture.isNull())
        QPixmapCache::insert(key, picture);
    return picture;
}

void readPicturesAhead(const QStringList &names)
{
    const qreal density = pictureDensity();
    QHash<QString, QFuture<QImage>> &reading = picturesBeingRead();
    // Readings never taken end with the application, not after it.
    static const bool droppedAtTheEnd = (qAddPostRoutine([] {
        for (QFuture<QImage> &future : picturesBeingRead())
            future.waitForFinished();
        picturesBeingRead().clear();
    }), true);
    Q_UNUSED(droppedAtTheEnd);
    QStringList keys;
    std::vector<std::function<QImage()>> works;
    for (const QString &name : names) {
        const QString key = cacheName(name, density);
        QPixmap cached;
        if (keys.contains(key) || reading.contains(key) || QPixmapCache::find(key, &cached))
            continue;
        keys.append(key);
        works.push_back([name, density] { return readPicture(name, density); });
    }
    const QList<QFuture<QImage>> futures = imagesOnThreadPool(std::move(works), PictureReadingTasks);
    for (qsizetype i = 0; i < keys.size(); ++i)
        reading.insert(keys.at(i), futures.at(i));
}

QList<QFuture<QImage>> imagesOnThreadPool(std::vector<std::function<QImage()>> works, int tasks)
{
    // What the tasks share: the works, a promise for each, and the next one to
    // take. It goes with the last task to finish.
    struct Batch
    {
        std::vector<std::function<QImage()>> works;
        std::vector<QPromise<QImage>> promises;
        std::atomic<std::size_t> next{0};
    };
    auto batch = std::make_shared<Batch>();
    batch->works = std::move(works);
    batch->promises.resize(batch->works.size());
    QList<QFuture<QImage>> futures;
    futures.reserve(qsizetype(batch->promises.size()));
    for (QPromise<QImage> &promise : batch->promises) {
        futures.append(promise.future());
        promise.start();
    }
    const int count = int(qMin(std::size_t(qMax(tasks, 1)), batch->works.size()));
    for (int task = 0; task < count; ++task) {
        QThreadPool::globalInstance()->start([batch] {
            for (std::size_t i = batch->next++; i < batch->works.size(); i = batch->next++) {
                batch->promises[i].addResult(batch->works[i]());
                batch->promises[i].finish();
            }
        });
    }
    return futures;
}

} // namespace Rimwise
