#include "pictures.h"

#include <QFile>
#include <QGuiApplication>
#include <QImageReader>
#include <QResource>

#include <cstring>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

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
// memory it allocated itself. Most pixels of the artwork are opaque or wholly
// transparent, and those come out as they are or as zero.
void premultiplyInPlace(QImage &image)
{
    const int width = image.width();
    const int height = image.height();
    for (int y = 0; y < height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const QRgb pixel = line[x];
            const uint alpha = qAlpha(pixel);
            if (alpha == 0)
                line[x] = 0;
            else if (alpha != 255)
                line[x] = qPremultiply(pixel);
        }
    }
    image.reinterpretAsFormat(QImage::Format_ARGB32_Premultiplied);
}

constexpr char PixelsMagic[4] = {'R', 'W', 'P', 'X'};
constexpr qsizetype PixelsHeaderSize = 16;

bool writtenAsPixels(QImage::Format format)
{
    return format == QImage::Format_RGB32 || format == QImage::Format_ARGB32_Premultiplied;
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

QByteArray picturePixels(const QImage &image)
{
    if (image.isNull() || !writtenAsPixels(image.format()))
        return {};
    const qsizetype rowBytes = qsizetype(image.width()) * 4;
    QByteArray pixels(PixelsHeaderSize + rowBytes * image.height(), Qt::Uninitialized);
    const quint32 header[3] = {quint32(image.width()), quint32(image.height()), quint32(image.format())};
    std::memcpy(pixels.data(), PixelsMagic, sizeof PixelsMagic);
    std::memcpy(pixels.data() + sizeof PixelsMagic, header, sizeof header);
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(pixels.data() + PixelsHeaderSize + rowBytes * y, image.constScanLine(y), size_t(rowBytes));
    return pixels;
}

QImage imageFromPixels(const uchar *data, qsizetype size)
{
    if (!data || size < PixelsHeaderSize || std::memcmp(data, PixelsMagic, sizeof PixelsMagic) != 0
        || reinterpret_cast<quintptr>(data) % 4 != 0)
        return {};
    quint32 header[3];
    std::memcpy(header, data + sizeof PixelsMagic, sizeof header);
    const quint32 width = header[0];
    const quint32 height = header[1];
    const auto format = QImage::Format(header[2]);
    if (width == 0 || height == 0 || width > 0x4000 || height > 0x4000 || !writtenAsPixels(format)
        || size != PixelsHeaderSize + qsizetype(width) * 4 * qsizetype(height))
        return {};
    // The const constructor: the image never writes into the data; a painter
    // or a change takes a copy first.
    return QImage(data + PixelsHeaderSize, int(width), int(height), qsizetype(width) * 4, format);
}

QString picturePixelsPath(const QString &name)
{
    return QStringLiteral(":/pixels/") + stemOf(name) + QLatin1String(".pixels");
}

void convertForScreen(QImage &image)
{
    if (!image.isNull())
        image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied : QImage::Format_RGB32);
}

QImage readPicture(const QString &name, qreal density)
{
    const QString path = picturePath(name, density);
    if (path == PictureFolder + name) {
        // Compiled in uncompressed, the resource's data are the pixels themselves.
        const QResource pixels(picturePixelsPath(name));
        if (pixels.isValid() && pixels.compressionAlgorithm() == QResource::NoCompression) {
            QImage image = imageFromPixels(pixels.data(), pixels.size());
            if (!image.isNull())
                return image;
        }
    }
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
