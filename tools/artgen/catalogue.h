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
};

QList<PictureEntry> pictureCatalogue();

} // namespace Artgen
