// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFuture>
#include <QImage>
#include <QList>
#include <QPixmap>
#include <QString>
#include <QStringList>

#include <functional>
#include <vector>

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

// readPicture at pictureDensity(), as a pixmap, decoded at its first use and
// kept in Qt's pixmap cache: asked for again while it is cached, the same
// picture comes back (same cacheKey()), so controls showing one picture share
// its pixels. A picture that readPicturesAhead() is reading is taken from that
// reading (waiting for it if it is not done yet). Only on the application's
// thread, as pixmaps are.
QPixmap loadPicture(const QString &name);

// Starts reading pictures at pictureDensity() on Qt's global thread pool and
// returns at once; loadPicture() of each of them takes what was read. Pictures
// already cached or already being read are left alone. Only on the
// application's thread.
void readPicturesAhead(const QStringList &names);

// Runs works on Qt's global thread pool in at most `tasks` tasks at a time,
// taken in their order; each work's image comes back through the future of the
// same index as soon as it is done. The works must not touch widgets or pixmaps
// (QPainter on a QImage is fine).
QList<QFuture<QImage>> imagesOnThreadPool(std::vector<std::function<QImage()>> works, int tasks);

} // namespace Rimwise
