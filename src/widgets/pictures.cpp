#include "pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

namespace Rimwise {

namespace {

const QString PictureFolder = QStringLiteral(":/pictures/");

QString companionName(const QString &name)
{
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return name + QLatin1String("@2x");
    return name.left(dot) + QLatin1String("@2x") + name.mid(dot);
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
    QImageReader reader(path);
    QImage image = reader.read();
    // Said explicitly: the reader's own reading of "@2x" in a file name can be
    // switched off from the environment.
    if (!image.isNull())
        image.setDevicePixelRatio(path == PictureFolder + name ? 1.0 : 2.0);
    return image;
}

QPixmap loadPicture(const QString &name)
{
    return QPixmap::fromImage(readPicture(name, pictureDensity()));
}

} // namespace Rimwise
