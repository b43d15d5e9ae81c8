#include "pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QPixmapCache>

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
    const QString key = QLatin1String("rimwise-picture:") + picturePath(name, density);
    QPixmap picture;
    if (QPixmapCache::find(key, &picture))
        return picture;
    picture = QPixmap::fromImage(readPicture(name, density));
    if (!picture.isNull())
        QPixmapCache::insert(key, picture);
    return picture;
}

} // namespace Rimwise
