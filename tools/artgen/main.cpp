// SPDX-License-Identifier: GPL-3.0-or-later
// artgen: draws every picture of Rimwise from code, with a fixed random seed
// and no outside material, so the pictures in assets/pictures can be
// reviewed, changed and reproduced like source.
//
// Every picture but the application icons also comes at twice its size, drawn
// at that resolution, as name@2x.png (or .jpg) beside it.
//
// Usage: artgen OUTDIR [NAME...]   writes all pictures and their @2x companions
//                                  (or only those named, e.g. wheel5@2x.png)
//        artgen --check DIR        exits 1 unless every picture and companion
//                                  in DIR is there, has its size and matches
//                                  what would be written within 2 levels per
//                                  channel
//        artgen --sheet FILE       writes a contact sheet of the pictures (at
//                                  their own size) for review

#include "catalogue.h"
#include "render.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>

#include <algorithm>
#include <cstdio>

using namespace Artgen;

namespace {

constexpr int JpegQuality = 92;

bool isJpeg(const QString &name) { return name.endsWith(QLatin1String(".jpg")); }

QByteArray encode(const QString &name, const QImage &image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, isJpeg(name) ? "jpg" : "png");
    if (isJpeg(name)) {
        writer.setQuality(JpegQuality);
        writer.write(image.convertToFormat(QImage::Format_RGB32));
    } else {
        writer.write(image.convertToFormat(QImage::Format_ARGB32));
    }
    return bytes;
}

QImage decode(const QByteArray &bytes)
{
    return QImage::fromData(bytes).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

QImage drawChecked(const PictureEntry &entry)
{
    QImage image = entry.draw();
    if (image.size() != entry.size) {
        std::fprintf(stderr, "artgen: %s drawn at %dx%d instead of %dx%d\n", qPrintable(entry.name),
                     image.width(), image.height(), entry.size.width(), entry.size.height());
        return {};
    }
    return image;
}

// Largest difference of any channel of any pixel (premultiplied), or -1 when
// the sizes differ.
int largestDifference(const QImage &a, const QImage &b)
{
    if (a.size() != b.size())
        return -1;
    int worst = 0;
    for (int y = 0; y < a.height(); ++y) {
        const auto *la = reinterpret_cast<const QRgb *>(a.constScanLine(y));
        const auto *lb = reinterpret_cast<const QRgb *>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            worst = std::max({worst, std::abs(qRed(la[x]) - qRed(lb[x])), std::abs(qGreen(la[x]) - qGreen(lb[x])),
                              std::abs(qBlue(la[x]) - qBlue(lb[x])), std::abs(qAlpha(la[x]) - qAlpha(lb[x]))});
        }
    }
    return worst;
}

int writeAll(const QString &outDir, const QStringList &only)
{
    if (!QDir().mkpath(outDir)) {
        std::fprintf(stderr, "artgen: cannot create %s\n", qPrintable(outDir));
        return 1;
    }
    const QList<PictureEntry> entries = pictureCatalogue();
    int failures = 0;
    for (const QString &name : only) {
        if (std::none_of(entries.cbegin(), entries.cend(), [&](const PictureEntry &e) { return e.name == name; })) {
            std::fprintf(stderr, "artgen: no picture is called %s\n", qPrintable(name));
            ++failures;
        }
    }
    for (const PictureEntry &entry : entries) {
        if (!only.isEmpty() && !only.contains(entry.name))
            continue;
        const QImage image = drawChecked(entry);
        QFile file(QDir(outDir).filePath(entry.name));
        if (image.isNull() || !file.open(QIODevice::WriteOnly) || file.write(encode(entry.name, image)) < 0) {
            std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(file.fileName()));
            ++failures;
            continue;
        }
        std::printf("%s\n", qPrintable(file.fileName()));
    }
    return failures ? 1 : 0;
}

int checkAll(const QString &dir)
{
    int failures = 0;
    for (const PictureEntry &entry : pictureCatalogue()) {
        const QString path = QDir(dir).filePath(entry.name);
        QImageReader reader(path);
        const QImage stored = reader.read().convertToFormat(QImage::Format_ARGB32_Premultiplied);
        if (stored.isNull()) {
            std::fprintf(stderr, "%s: cannot be read (%s)\n", qPrintable(path), qPrintable(reader.errorString()));
            ++failures;
            continue;
        }
        if (stored.size() != entry.size) {
            std::fprintf(stderr, "%s: is %dx%d, expected %dx%d\n", qPrintable(path), stored.width(),
                         stored.height(), entry.size.width(), entry.size.height());
            ++failures;
            continue;
        }
        const QImage image = drawChecked(entry);
        if (image.isNull()) {
            ++failures;
            continue;
        }
        // Compare what a reader of the file sees: pass the fresh drawing through
        // the same encoder (JPEG is lossy).
        const int difference = largestDifference(stored, decode(encode(entry.name, image)));
        if (difference > 2) {
            std::fprintf(stderr, "%s: differs from the generated picture (by up to %d levels)\n",
                         qPrintable(path), difference);
            ++failures;
        }
    }
    if (failures)
        std::fprintf(stderr, "artgen: %d picture(s) out of date; run artgen %s\n", failures, qPrintable(dir));
    else
        std::printf("artgen: all pictures in %s are up to date\n", qPrintable(dir));
    return failures ? 1 : 0;
}

// All pictures on one sheet, each at its own size over a checkerboard, with
// its name; then the scaled pictures put together as the main window shows
// them.
int writeSheet(const QString &file)
{
    QList<PictureEntry> entries = pictureCatalogue();
    entries.removeIf([](const PictureEntry &entry) { return entry.density != 1; });
    QList<QImage> images;
    for (const PictureEntry &entry : entries)
        images.append(drawChecked(entry));

    const int sheetWidth = 1900;
    const int gap = 14;
    const int label = 14;
    // lay out in rows
    QList<QPoint> places;
    int x = gap, y = gap, rowHeight = 0;
    for (const QImage &image : images) {
        const int w = std::min(image.width(), 900);
        if (x + w + gap > sheetWidth) {
            x = gap;
            y += rowHeight + label + gap;
            rowHeight = 0;
        }
        places.append(QPoint(x, y));
        x += std::max(w, 60) + gap;
        rowHeight = std::max(rowHeight, std::min(image.height(), 420));
    }
    const int sceneTop = y + rowHeight + label + gap;
    QImage sheet(sheetWidth, sceneTop + 760, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(90, 90, 96));
    QPainter p(&sheet);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    QFont font = pixelFont(QStringLiteral("Liberation Sans"), 11);
    p.setFont(font);
    for (int i = 0; i < images.size(); ++i) {
        const QImage &image = images[i];
        const QRect r(places[i], QSize(std::min(image.width(), 900), std::min(image.height(), 420)));
        for (int cy = r.top(); cy < r.bottom(); cy += 8)
            for (int cx = r.left(); cx < r.right(); cx += 8)
                p.fillRect(QRect(cx, cy, 8, 8).intersected(r),
                           ((cx - r.left()) / 8 + (cy - r.top()) / 8) % 2 ? QColor(200, 200, 200) : QColor(235, 235, 235));
        p.drawImage(r.topLeft(), image, QRect(QPoint(0, 0), r.size()));
        p.setPen(Qt::white);
        p.drawText(QPointF(r.left(), r.bottom() + 13), entries[i].name);
    }

    // The picture area as laid out: background, paper, tire, wheel, front view
    // and tread band of a 195/60R15 tire (scale 5.498 twips per mm, 15 twips a pixel).
    auto find = [&](const QString &name) {
        for (int i = 0; i < entries.size(); ++i)
            if (entries[i].name == name)
                return images[i];
        return QImage();
    };
    const QPointF origin(gap, sceneTop);
    p.drawImage(origin, find(QStringLiteral("background.jpg")));
    auto twips = [&](double l, double t, double w, double h) {
        return QRectF(origin.x() + l / 15.0, origin.y() + t / 15.0, w / 15.0, h / 15.0);
    };
    p.drawImage(twips(6585, 540, 5925, 3960).topLeft(), find(QStringLiteral("paper28.png")));
    p.drawImage(twips(6570, 5400, 6045, 3975).topLeft(), find(QStringLiteral("paper34.png")));
    p.drawImage(twips(12150, 2520, 435, 1965), find(QStringLiteral("tread.png")));
    p.drawImage(twips(6834, 804, 3415.22, 3415.22), find(QStringLiteral("tire_side.png")));
    p.drawImage(twips(7425, 1395, 2234.47, 2234.47), find(QStringLiteral("wheel_side.png")));
    p.drawImage(twips(10796, 804, 201 * 5.498, 3415.22), find(QStringLiteral("tire_front.png")));
    // lower panel: a tall tire on the 34-inch paper with gallery pictures
    const double s34 = 4.527941;
    const double d = 838 * s34 * 1.01, rim = (381 + 25.4) * s34;
    p.drawImage(twips(8542 - d / 2, 7372 - d / 2, d, d), find(QStringLiteral("tire7.png")));
    p.drawImage(twips(8542 - rim / 2, 7372 - rim / 2, rim, rim), find(QStringLiteral("wheel3.png")));
    p.drawImage(twips(10796, 7372 - d / 2, 318 * s34, d), find(QStringLiteral("tirefront7.png")));
    p.drawImage(twips(600, 120, 5010, 540).topLeft(), find(QStringLiteral("title.png")));
    p.fillRect(twips(1350, 990, 4845, 1005), Qt::black);
    p.drawImage(twips(1350, 990, 4845, 1005).topLeft(), find(QStringLiteral("treadstrip.png")));
    p.drawImage(twips(1350, 2280, 4845, 1005).topLeft(), find(QStringLiteral("treadstrip.png")));
    p.drawImage(twips(1740, 1080, 375, 825).topLeft(), find(QStringLiteral("kindcaption.png")));
    p.drawImage(twips(5370, 1080, 735, 195).topLeft(), find(QStringLiteral("treadcaption.png")));
    p.drawImage(twips(5580, 1380, 555, 480).topLeft(), find(QStringLiteral("hwytrac.png")));
    p.drawImage(twips(2820, 2550, 345, 225).topLeft(), find(QStringLiteral("arrowup.png")));
    p.drawImage(twips(2820, 2760, 345, 225).topLeft(), find(QStringLiteral("arrowdown_pressed.png")));
    p.drawImage(twips(150, 5850, 3030, 3030).topLeft(), find(QStringLiteral("diagram.png")));
    p.drawImage(twips(6720, 9690, 1035, 810).topLeft(), find(QStringLiteral("logo.png")));
    p.drawImage(twips(13740, 9660, 1365, 825).topLeft() + QPointF(20, 14), find(QStringLiteral("exit.png")));
    for (int lamp : {1095, 1380, 1680})
        p.fillRect(twips(1440, lamp, 225, 225), lamp == 1095 ? Qt::red : QColor(0x40, 0, 0));
    p.end();
    if (!sheet.save(file)) {
        std::fprintf(stderr, "artgen: cannot write %s\n", qPrintable(file));
        return 1;
    }
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() == 2 && args[0] == QLatin1String("--check"))
        return checkAll(args[1]);
    if (args.size() == 2 && args[0] == QLatin1String("--sheet"))
        return writeSheet(args[1]);
    if (!args.isEmpty() && !args[0].startsWith(QLatin1Char('-')))
        return writeAll(args[0], args.mid(1));
    std::fprintf(stderr, "usage: artgen OUTDIR [NAME...] | artgen --check DIR | artgen --sheet FILE\n");
    return 2;
}
