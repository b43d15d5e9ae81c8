// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The list of every picture the program uses: file name, exact pixel size and
// how it is drawn.

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <functional>

namespace Artgen {

struct PictureEntry
{
    QString name;                  // file name in assets/pictures
    QSize size;                    // exact size in pixels
    std::function<QImage()> draw;
    int density = 1;               // 2 for the @2x companion of a picture
};

// Every picture, then the @2x companion of each (the application icons
// excepted: they come at several sizes of their own).
QList<PictureEntry> pictureCatalogue();

// "name@2x.png" for "name.png".
QString companionName(const QString &name);

} // namespace Artgen
