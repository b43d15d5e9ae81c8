// SPDX-License-Identifier: GPL-3.0-or-later
#include "surfaces.h"

#include "render.h"
#include "tires.h"

#include <algorithm>

namespace Artgen {

namespace {

// Moving average over 2 * radius + 1 values, clamped at the ends.
void boxBlur(std::vector<double> &v, int radius)
{
    const int n = int(v.size());
    std::vector<double> out(v.size());
    double sum = 0.0;
    auto at = [&](int i) { return v[size_t(std::clamp(i, 0, n - 1))]; };
    for (int i = -radius; i <= radius; ++i)
        sum += at(i);
    for (int i = 0; i < n; ++i) {
        out[size_t(i)] = sum / (2 * radius + 1);
        sum += at(i + radius + 1) - at(i - radius);
    }
    v.swap(out);
}

// Smooth 2-D value noise on a coarse lattice, for large, soft variations.
class ValueNoise
{
public:
    ValueNoise(int cells, Random &random) : m_cells(cells), m_values(size_t((cells + 1) * (cells + 1)))
    {
        for (double &v : m_values)
            v = random.uniform() * 2.0 - 1.0;
    }
    // x, y in 0..1
    double at(double x, double y) const
    {
        const double fx = clampTo(x, 0.0, 0.999999) * m_cells;
        const double fy = clampTo(y, 0.0, 0.999999) * m_cells;
        const int ix = int(fx);
        const int iy = int(fy);
        const double tx = smoothstep(0.0, 1.0, fx - ix);
        const double ty = smoothstep(0.0, 1.0, fy - iy);
        auto v = [&](int i, int j) { return m_values[size_t(j * (m_cells + 1) + i)]; };
        return mix(mix(v(ix, iy), v(ix + 1, iy), tx), mix(v(ix, iy + 1), v(ix + 1, iy + 1), tx), ty);
    }

private:
    int m_cells;
    std::vector<double> m_values;
};

} // namespace

QImage drawBrushedMetal(int width, int height, int density)
{
    // The grain is drawn at the image's own pixels: at a higher density the
    // rows of brushing are finer, the blur lengths and the lighting the same
    // in picture pixels, and the noise keeps its strength.
    Random random(0x5249'4D57'4953'4531ULL);
    const ValueNoise mottle(6, random);
    const ValueNoise clouds(17, random);
    QImage image(width * density, height * density, QImage::Format_ARGB32_Premultiplied);
    std::vector<double> rowShift(static_cast<size_t>(image.height()));
    for (double &v : rowShift)
        v = random.gaussian();
    boxBlur(rowShift, density);

    // Blur radii, and the deviations of the blurred noise relative to those
    // at density 1: blurring over n values leaves 1 / sqrt(n) of it.
    const int longRadius = 60 * density;
    const int shortRadius = 7 * density;
    const int fineRadius = density;
    auto kept = [density](int radius) { return std::sqrt((2.0 * radius + 1.0) / (2.0 * radius * density + 1.0)); };
    const double longDeviation = 0.074 * kept(60);
    const double shortDeviation = 0.21 * kept(7);
    const double fineDeviation = 0.58 * kept(1);
    const double rowShiftStrength = 1.3 / kept(1);

    const auto columns = static_cast<size_t>(image.width());
    std::vector<double> longStreaks(columns), shortStreaks(columns), fine(columns);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            longStreaks[size_t(x)] = random.gaussian();
            shortStreaks[size_t(x)] = random.gaussian();
            fine[size_t(x)] = random.gaussian();
        }
        // the brushing: noise drawn out along the rows
        boxBlur(longStreaks, longRadius);
        boxBlur(longStreaks, longRadius);
        boxBlur(shortStreaks, shortRadius);
        boxBlur(shortStreaks, shortRadius);
        boxBlur(fine, fineRadius);
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        // where the pixel lies in picture pixels (its centre less half a pixel,
        // so that density 1 gives the pixel's own coordinates)
        const double py = (y + 0.5) / density - 0.5;
        const double v = py / height;
        for (int x = 0; x < image.width(); ++x) {
            const double px = (x + 0.5) / density - 0.5;
            const double u = px / width;
            // a lighter band down the middle, as a lamp above the plate would give
            const double band = (px - width / 2.0) / 235.0;
            const double centre = (px - width / 2.0) / 70.0;
            double level = 166.0 + 40.0 * std::exp(-band * band) + 7.0 * std::exp(-centre * centre);
            level -= 8.0 * v;
            level += 5.0 * mottle.at(u, v) + 2.0 * clouds.at(u, v);
            // twice-blurred noise has a deviation of about 0.82 / sqrt(2r + 1)
            level += 5.0 / longDeviation * longStreaks[size_t(x)] + 3.0 / shortDeviation * shortStreaks[size_t(x)]
                     + 1.6 / fineDeviation * fine[size_t(x)] + rowShiftStrength * rowShift[size_t(y)];
            const int r = std::clamp(int(std::lround(level)), 0, 255);
            const int g = std::clamp(int(std::lround(level + 1.0)), 0, 255);
            const int b = std::clamp(int(std::lround(level + 4.0)), 0, 255);
            line[x] = qRgb(r, g, b);
        }
    }
    return image;
}

QImage drawGraphPaper(int width, int height, int columns, int rows, double left, double top, int density)
{
    // The ruled height is the paper's scale: 3910 twips, 15 twips a pixel.
    const double square = 3910.0 / 15.0 / rows;
    const double right = left + columns * square;
    const double bottom = top + rows * square;
    QImage image(width * density, height * density, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    if (density != 1)
        p.scale(density, density);
    const QColor minor(120, 0, 0, 100);
    const QColor major(120, 0, 0, 200);
    for (int i = 0; i <= columns; ++i) {
        const double x = left + i * square;
        p.setPen(QPen(i % 2 == 0 ? major : minor, 1.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(x, top), QPointF(x, bottom));
    }
    for (int j = 0; j <= rows; ++j) {
        const double y = top + j * square;
        p.setPen(QPen(j % 2 == 0 ? major : minor, 1.0, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(left, y), QPointF(right, y));
    }
    p.end();
    return image;
}

QImage drawTirePile(int width, int height, int density)
{
    Random random(0x7049'4C45ULL);
    // a few tire sprites, reused at many sizes and angles
    QList<QImage> sprites;
    for (int style : {1, 3, 7, 2})
        sprites.append(drawTireSide(220, galleryTireStyle(style), true, density));

    const int k = 2;
    QImage hi = hiResCanvas(width * density, height * density, k, QColor(24, 26, 30));
    QPainter p(&hi);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    p.scale(k * density, k * density);
    struct Placed { double x, y, size, squash, angle; int sprite; };
    QList<Placed> pile;
    for (double y = -60; y < height + 120; y += 86) {
        const double shift = random.range(-60, 60);
        for (double x = -90 + shift; x < width + 120; x += 140) {
            pile.append({x + random.range(-28, 28), y + random.range(-24, 24), random.range(170, 250),
                         random.range(0.42, 1.0), random.range(-25, 25), int(random.uniform() * 4.0) % 4});
        }
    }
    // farther (higher) tires first, so the lower ones lie on top of them
    std::stable_sort(pile.begin(), pile.end(), [](const Placed &a, const Placed &b) { return a.y < b.y; });
    for (const Placed &t : pile) {
        p.save();
        p.translate(t.x, t.y);
        p.rotate(t.angle);
        p.scale(1.0, t.squash);
        // the shadow the tire casts on those behind it
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 90));
        p.drawEllipse(QPointF(6, 10), t.size / 2.0, t.size / 2.0);
        p.drawImage(QRectF(-t.size / 2.0, -t.size / 2.0, t.size, t.size), sprites[t.sprite]);
        p.restore();
    }
    p.end();
    QImage image = downsample(hi, k);

    // tone the pile grey-blue and soften it, so that the pictures shown over
    // it stand out
    const Vec3 dark = rgb(0x465262);
    const Vec3 light = rgb(0xA0ACBC);
    for (int y = 0; y < image.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        const double v = double(y) / image.height();
        for (int x = 0; x < image.width(); ++x) {
            const double lum = (0.30 * qRed(line[x]) + 0.59 * qGreen(line[x]) + 0.11 * qBlue(line[x])) / 255.0;
            const double u = double(x) / image.width() - 0.5;
            const double t = clamp01(std::pow(lum / 0.30, 0.8));
            Vec3 c = mix(dark, light, t);
            // a soft light from the upper left over the whole pile
            const double lightness = 1.06 - 0.18 * (u + 0.5) * 0.5 - 0.14 * v;
            c = c * lightness;
            line[x] = qRgb(int(std::lround(clamp01(c.x) * 255)), int(std::lround(clamp01(c.y) * 255)),
                           int(std::lround(clamp01(c.z) * 255)));
        }
    }
    return image;
}

} // namespace Artgen
