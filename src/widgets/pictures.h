#pragma once

#include <QImage>
#include <QPixmap>
#include <QString>

namespace Rimwise {

// The pictures compiled into the program (":/pictures/"), each drawn at its own
// size and again at twice the size ("name@2x.png"), for screens with more than
// one device pixel to a pixel.

// The density to load pictures at: 2 when any screen has more than one device
// pixel to a pixel (1.5 too: a picture drawn at 2 and scaled down stays sharper
// than one drawn at 1 and scaled up), else 1.
qreal pictureDensity();

// The resource path of a picture at a density: the @2x companion when the
// density is above 1 and the companion exists, otherwise the picture itself.
QString picturePath(const QString &name, qreal density);

// Reads a picture at a density, in the format the screen draws fastest (RGB32,
// or premultiplied ARGB32 for a picture with transparency). The image's device
// pixel ratio says which file was read (2 for a companion), so it always has the
// picture's own size in pixels; a null image when neither file can be read.
QImage readPicture(const QString &name, qreal density);

// Converts an image to the format the screen draws fastest: premultiplied ARGB32
// when it has an alpha channel, else RGB32.
void convertForScreen(QImage &image);

// readPicture at pictureDensity(), as a pixmap.
QPixmap loadPicture(const QString &name);

// The main window's pictures are also compiled in as the pixels the screen draws
// from (":/pixels/name.pixels"), so that its first frame needs no decoding;
// readPicture takes them at density 1 without a copy. The form: a 16-byte header
// (the bytes "RWPX", then the width, height and QImage format as 32-bit numbers
// in the machine's byte order) and the rows, four bytes a pixel, unpadded.

// A picture's pixels in that form. Only RGB32 and premultiplied ARGB32 images
// are written; any other gives an empty array.
QByteArray picturePixels(const QImage &image);

// The image over pixels in that form, without a copy: the data must outlive the
// image and its copies (compiled-in resources do). Null when the data is not in
// that form: too short, another header, a size that does not match, a format
// not written, or not aligned to four bytes.
QImage imageFromPixels(const uchar *data, qsizetype size);

// The resource path of a picture's compiled-in pixels.
QString picturePixelsPath(const QString &name);

} // namespace Rimwise
