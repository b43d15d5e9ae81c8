#include "pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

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

// An image whose memory is mapped with its pages already in place: a decoder
// writing into it then takes no page fault per page, which on a virtual machine
// costs several microseconds each.
QImage preparedImage(QSize size, QImage::Format format)
{
#ifdef Q_OS_LINUX
    if (size.isEmpty() || format == QImage::Format_Invalid)
        return {};
    const int depth = QImage::toPixelFormat(format).bitsPerPixel();
    const qsizetype bytesPerLine = ((qsizetype(size.width()) * depth + 31) / 32) * 4;
    const qsizetype bytes = bytesPerLine * size.height();
    if (bytes < 64 * 1024)
        return {};
    void *memory = mmap(nullptr, size_t(bytes), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_POPULATE, -1, 0);
    if (memory == MAP_FAILED)
        return {};
    struct Mapping { void *address; size_t length; };
    auto *mapping = new Mapping{memory, size_t(bytes)};
    return QImage(static_cast<uchar *>(memory), size.width(), size.height(), bytesPerLine, format,
                  [](void *info) {
                      auto *m = static_cast<Mapping *>(info);
                      munmap(m->address, m->length);
                      delete m;
                  },
                  mapping);
#else
    Q_UNUSED(size);
    Q_UNUSED(format);
    return {};
#endif
}

// Premultiplied in the image's own memory: QImage converts in place only
// memory it allocated itself.
void premultiplyInPlace(QImage &image)
{
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x)
            line[x] = qPremultiply(line[x]);
    }
    image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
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
    QImage image = preparedImage(reader.size(), reader.imageFormat());
    if (image.isNull())
        image = reader.read();
    else if (!reader.read(&image))
        image = QImage();
    if (image.format() == QImage::Format_ARGB32)
        premultiplyInPlace(image);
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
