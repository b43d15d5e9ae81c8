// SPDX-License-Identifier: GPL-3.0-or-later
#include "render.h"

#include <QFont>
#include <QPainterPath>

#include <algorithm>

namespace Artgen {

// Supplies shared drawing tools: a repeatable random source, surface materials with their
// lighting, a supersampling renderer, paintable layers that can be sampled, and helpers for
// blurring, shrinking and text. A pixel function can pass a material and a normal to shade() and
// hand the colour to renderSupersampled(), which clamps it and averages the samples. A Layer goes
// through begin(), painting, finish() and then at(), in that order. Images here are premultiplied
// ARGB, and averaging is done on premultiplied values so that transparent pixels add no colour to
// their neighbours.
Vec3 rgb(unsigned int hex)
{
    return {((hex >> 16) & 0xFF) / 255.0, ((hex >> 8) & 0xFF) / 255.0, (hex & 0xFF) / 255.0};
}

Vec3 grey(double level) { return {level, level, level}; }

// Clamps every channel first, because shade() can return values above 1 where a highlight or
// reflection is added.
QColor toColor(const Vec3 &c, double alpha)
{
    return QColor::fromRgbF(float(clamp01(c.x)), float(clamp01(c.y)), float(clamp01(c.z)),
                            float(clamp01(alpha)));
}

// SplitMix64: the state steps by a fixed odd constant and the output is a scrambled copy of it.
// Unsigned wraparound is part of the method. The same seed gives the same sequence everywhere, so
// changing a constant or the number of draws changes all noise that follows.
std::uint64_t Random::next()
{
    std::uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

// Keeps the top 53 bits, as many as a double holds exactly, and divides by 2^53. The result is at
// least 0 and strictly below 1.
double Random::uniform() { return double(next() >> 11) * (1.0 / 9007199254740992.0); }

double Random::gaussian()
{
    // Sum of uniforms: close enough to a bell for texture noise, and free of
    // library functions whose last bits could differ between systems.
    double sum = 0.0;
    for (int i = 0; i < 6; ++i)
        sum += uniform();
    // Six uniforms have mean 3 and variance 6/12 = 0.5, so subtracting 3 and scaling by sqrt(2)
    // gives mean 0 and variance 1. Values stay within about 4.24 of zero, and each call uses up
    // six draws.
    return (sum - 3.0) * std::sqrt(2.0);
}

Material mixMaterials(const Material &a, const Material &b, double t)
{
    // The ends return an input unchanged, so t outside 0..1 never extrapolates to negative or
    // oversized coefficients.
    if (t <= 0.0)
        return a;
    if (t >= 1.0)
        return b;
    Material m;
    m.albedo = mix(a.albedo, b.albedo, t);
    m.ambient = mix(a.ambient, b.ambient, t);
    m.diffuse = mix(a.diffuse, b.diffuse, t);
    m.specular = mix(a.specular, b.specular, t);
    m.shininess = mix(a.shininess, b.shininess, t);
    m.mirror = mix(a.mirror, b.mirror, t);
    m.mirrorTint = mix(a.mirrorTint, b.mirrorTint, t);
    return m;
}

namespace Materials {

Material rubber()
{
    Material m;
    m.albedo = {0.085, 0.085, 0.09};
    // With albedo this low, the diffuse factor may exceed 1 without washing out: facing the light,
    // the matte part is 0.085 * (0.40 + 1.20) = 0.136.
    m.ambient = 0.40;
    m.diffuse = 1.20;
    m.specular = 0.13;
    m.shininess = 7.0;
    m.mirror = 0.06;
    return m;
}

Material whitePaint()
{
    Material m;
    m.albedo = {0.88, 0.88, 0.86};
    m.ambient = 0.50;
    m.diffuse = 0.55;
    m.specular = 0.12;
    m.shininess = 14.0;
    return m;
}

Material silverPaint()
{
    Material m;
    m.albedo = {0.66, 0.68, 0.71};
    m.ambient = 0.40;
    m.diffuse = 0.55;
    m.specular = 0.45;
    m.shininess = 28.0;
    m.mirror = 0.22;
    return m;
}

Material chrome()
{
    Material m;
    // Almost no colour of its own: the matte part peaks at 0.12 * (0.25 + 0.25) = 0.06, so the
    // look comes from the mirrored environment and a tight highlight.
    m.albedo = {0.12, 0.12, 0.13};
    m.ambient = 0.25;
    m.diffuse = 0.25;
    m.specular = 0.9;
    m.shininess = 90.0;
    m.mirror = 0.82;
    m.mirrorTint = {0.96, 0.98, 1.0};
    return m;
}

Material blackGloss()
{
    Material m;
    m.albedo = {0.045, 0.045, 0.05};
    m.ambient = 0.6;
    m.diffuse = 0.7;
    m.specular = 0.55;
    m.shininess = 60.0;
    m.mirror = 0.12;
    return m;
}

Material gunmetal()
{
    Material m;
    m.albedo = {0.24, 0.25, 0.27};
    m.ambient = 0.45;
    m.diffuse = 0.6;
    m.specular = 0.4;
    m.shininess = 30.0;
    m.mirror = 0.14;
    return m;
}

Material gold()
{
    Material m;
    m.albedo = {0.72, 0.52, 0.20};
    m.ambient = 0.40;
    m.diffuse = 0.55;
    m.specular = 0.55;
    m.shininess = 36.0;
    m.mirror = 0.32;
    // Tints the reflection as well as the body; an untinted one would lay grey over the gold.
    m.mirrorTint = {1.0, 0.78, 0.42};
    return m;
}

Material darkCavity()
{
    Material m;
    m.albedo = {0.055, 0.055, 0.06};
    // Ambient outweighs diffuse, so the surface stays evenly dark whichever way it faces.
    m.ambient = 0.7;
    m.diffuse = 0.5;
    m.specular = 0.05;
    m.shininess = 10.0;
    return m;
}

Material redPaint()
{
    Material m;
    m.albedo = {0.74, 0.06, 0.05};
    m.ambient = 0.45;
    m.diffuse = 0.6;
    m.specular = 0.35;
    m.shininess = 30.0;
    m.mirror = 0.05;
    return m;
}

} // namespace Materials

// Points from the surface towards the light. With y running down the picture and z towards the
// viewer, this is upper left and in front. Both shade() and environment() use it, which keeps
// highlights and the reflected glow in agreement.
Vec3 lightDirection()
{
    static const Vec3 light = Vec3(-0.52, -0.60, 0.61).normalized();
    return light;
}

// Brightness seen by a reflected ray: a light sky over a dark ground, with a narrow blend at the
// horizon. Straight up gives about 0.62 + 0.33 = 0.95, straight down 0.30 - 0.18 = 0.12. Near the
// light the glow can push the result above 1.
double environment(const Vec3 &direction)
{
    const double up = -direction.y;
    const double horizon = -0.06;
    const double sky = 0.62 + 0.33 * smoothstep(horizon, 0.85, up) + 0.10 * clampTo(-direction.x, -1, 1);
    // The edges run downwards here, so this relies on smoothstep accepting a first edge above the
    // second.
    const double ground = 0.30 - 0.18 * smoothstep(horizon, -0.7, up);
    const double t = smoothstep(horizon - 0.035, horizon + 0.035, up);
    const double glow = 0.5 * std::pow(std::max(0.0, direction.dot(lightDirection())), 30.0);
    return mix(ground, sky, t) + glow;
}

// Needs a unit normal. The viewer is fixed along +z, so one normal gives one colour wherever it
// lies in the picture. Occlusion scales the matte, highlight and mirror parts alike, and the
// result is not clamped.
Vec3 shade(const Material &material, const Vec3 &normal, double occlusion)
{
    const Vec3 l = lightDirection();
    const Vec3 v(0.0, 0.0, 1.0);
    const double ndl = std::max(0.0, normal.dot(l));
    Vec3 c = material.albedo * ((material.ambient + material.diffuse * ndl) * occlusion);
    const Vec3 h = (l + v).normalized();
    const double ndh = std::max(0.0, normal.dot(h));
    const double highlight = material.specular * std::pow(ndh, material.shininess) * occlusion;
    c = c + Vec3(highlight, highlight, highlight);
    if (material.mirror > 0.0) {
        // Mirrors the view direction about the normal, 2(n.v)n - v, where n.v is simply normal.z.
        const Vec3 r = normal * (2.0 * normal.z) - v;
        const double env = environment(r) * material.mirror * occlusion;
        c = c + material.mirrorTint * env;
    }
    return c;
}

// Samples fn on a k by k grid inside each image pixel, always in picture coordinates, so density
// adds detail without changing the layout. With density 2 and k 2, the first sample of image
// column 3 lies at (3 + 0.25) * 0.5 = 1.625. Both k and density must be at least 1.
QImage renderSupersampled(int width, int height, int k, const PixelFunction &fn, int density)
{
    QImage out(width * density, height * density, QImage::Format_ARGB32_Premultiplied);
    const double weight = 1.0 / double(k * k);
    const double pixel = 1.0 / density;  // one image pixel, in picture pixels
    for (int y = 0; y < out.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < out.width(); ++x) {
            double r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < k; ++j) {
                for (int i = 0; i < k; ++i) {
                    const Pixel p = fn((x + (i + 0.5) / k) * pixel, (y + (j + 0.5) / k) * pixel);
                    const double alpha = clamp01(p.alpha);
                    if (alpha <= 0.0)
                        continue;
                    // Weighting the clamped colour by alpha keeps each sum no larger than the
                    // alpha sum, as the premultiplied format requires.
                    r += clamp01(p.colour.x) * alpha;
                    g += clamp01(p.colour.y) * alpha;
                    b += clamp01(p.colour.z) * alpha;
                    a += alpha;
                }
            }
            auto to8 = [weight](double v) { return int(std::lround(clamp01(v * weight) * 255.0)); };
            line[x] = qRgba(to8(r), to8(g), to8(b), to8(a));
        }
    }
    return out;
}

Layer::Layer(int pixels, double extent)
    : m_pixels(pixels), m_extent(extent), m_image(pixels, pixels, QImage::Format_ARGB32_Premultiplied)
{
    m_image.fill(Qt::transparent);
}

// Sets up coordinates with the origin in the middle and -extent to +extent across the square. The
// painter belongs to the layer and must not outlive it.
QPainter *Layer::begin()
{
    m_painter.begin(&m_image);
    m_painter.setRenderHint(QPainter::Antialiasing);
    const double s = m_pixels / (2.0 * m_extent);
    m_painter.translate(m_pixels / 2.0, m_pixels / 2.0);
    m_painter.scale(s, s);
    return &m_painter;
}

// Blur radius is in layer units: at 1000 pixels and extent 50, 0.3 becomes 3 pixels, and anything
// under half a pixel means no blur. The canvas is released at the end, so a layer serves for one
// round of painting.
void Layer::finish(double blurRadius)
{
    if (m_painter.isActive())
        m_painter.end();
    QImage image = m_image;
    const int radius = int(std::lround(blurRadius * m_pixels / (2.0 * m_extent)));
    if (radius > 0)
        image = blurred(image, radius, 3);
    m_data.assign(size_t(m_pixels) * size_t(m_pixels) * 4, 0.0f);
    for (int y = 0; y < m_pixels; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < m_pixels; ++x) {
            float *d = &m_data[(size_t(y) * size_t(m_pixels) + size_t(x)) * 4];
            d[0] = qRed(line[x]) / 255.0f;
            d[1] = qGreen(line[x]) / 255.0f;
            d[2] = qBlue(line[x]) / 255.0f;
            d[3] = qAlpha(line[x]) / 255.0f;
        }
    }
    m_image = QImage();
}

// Blends the four nearest pixels. Before finish() there is no data and a default Value comes back.
Layer::Value Layer::at(double x, double y) const
{
    Value v;
    if (m_data.empty())
        return v;
    const double s = m_pixels / (2.0 * m_extent);
    // Pixel centres sit at half positions, hence the 0.5. With 1000 pixels and extent 50, x = 0
    // gives 499.5, an even blend of pixels 499 and 500.
    const double px = (x + m_extent) * s - 0.5;
    const double py = (y + m_extent) * s - 0.5;
    const int x0 = int(std::floor(px));
    const int y0 = int(std::floor(py));
    const double fx = px - x0;
    const double fy = py - y0;
    double acc[4] = {0, 0, 0, 0};
    for (int j = 0; j < 2; ++j) {
        for (int i = 0; i < 2; ++i) {
            const int xi = x0 + i;
            const int yj = y0 + j;
            // Neighbours outside the layer count as transparent, so the border fades out instead
            // of repeating.
            if (xi < 0 || yj < 0 || xi >= m_pixels || yj >= m_pixels)
                continue;
            const double w = (i ? fx : 1.0 - fx) * (j ? fy : 1.0 - fy);
            const float *d = &m_data[(size_t(yj) * size_t(m_pixels) + size_t(xi)) * 4];
            for (int c = 0; c < 4; ++c)
                acc[c] += w * d[c];
        }
    }
    v.alpha = acc[3];
    // Turns the premultiplied sum back into plain colour; the threshold avoids dividing by an
    // alpha of almost zero.
    if (acc[3] > 1e-6)
        v.colour = Vec3(acc[0], acc[1], acc[2]) * (1.0 / acc[3]);
    return v;
}

double Layer::alphaAt(double x, double y) const { return at(x, y).alpha; }

// Repeated box blurs, which approach a Gaussian after about three passes. A running sum makes the
// cost independent of the radius, and floats avoid rounding between passes.
QImage blurred(const QImage &source, int radius, int passes)
{
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width();
    const int h = image.height();
    std::vector<float> buf(size_t(w) * size_t(h) * 4);
    for (int y = 0; y < h; ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < w; ++x) {
            float *d = &buf[(size_t(y) * size_t(w) + size_t(x)) * 4];
            d[0] = float(qRed(line[x]));
            d[1] = float(qGreen(line[x]));
            d[2] = float(qBlue(line[x]));
            d[3] = float(qAlpha(line[x]));
        }
    }
    std::vector<float> tmp(buf.size());
    auto pass = [&](bool horizontal) {
        const int n = horizontal ? w : h;
        const int lines = horizontal ? h : w;
        const float norm = 1.0f / float(2 * radius + 1);
        for (int l = 0; l < lines; ++l) {
            auto idx = [&](int i) {
                // Positions past either end reuse the edge pixel, so the window always holds 2 *
                // radius + 1 values and borders do not darken.
                const int c = std::clamp(i, 0, n - 1);
                return horizontal ? (size_t(l) * size_t(w) + size_t(c)) * 4 : (size_t(c) * size_t(w) + size_t(l)) * 4;
            };
            float sum[4] = {0, 0, 0, 0};
            for (int i = -radius; i <= radius; ++i)
                for (int c = 0; c < 4; ++c)
                    sum[c] += buf[idx(i) + size_t(c)];
            for (int i = 0; i < n; ++i) {
                const size_t o = idx(i);
                for (int c = 0; c < 4; ++c)
                    tmp[o + size_t(c)] = sum[c] * norm;
                // Slides the window on by one: for radius 2, moving from i = 5 to 6 adds pixel 8
                // and drops pixel 3.
                const size_t add = idx(i + radius + 1);
                const size_t sub = idx(i - radius);
                for (int c = 0; c < 4; ++c)
                    sum[c] += buf[add + size_t(c)] - buf[sub + size_t(c)];
            }
        }
        buf.swap(tmp);
    };
    for (int p = 0; p < passes; ++p) {
        pass(true);
        pass(false);
    }
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < h; ++y) {
        auto *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            const float *d = &buf[(size_t(y) * size_t(w) + size_t(x)) * 4];
            const int a = std::clamp(int(std::lround(d[3])), 0, 255);
            // Rounding and float drift could lift a colour above its alpha, which is invalid in
            // premultiplied form, so alpha is the upper limit.
            auto ch = [a](float v) { return std::clamp(int(std::lround(v)), 0, a); };
            line[x] = qRgba(ch(d[0]), ch(d[1]), ch(d[2]), a);
        }
    }
    return out;
}

// Averages k by k blocks. Leftover columns and rows are dropped: a width of 10 with k = 4 gives 2.
QImage downsample(const QImage &source, int k)
{
    const QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width() / k;
    const int h = image.height() / k;
    QImage out(w, h, QImage::Format_ARGB32_Premultiplied);
    const int n = k * k;
    for (int y = 0; y < h; ++y) {
        auto *dst = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x) {
            int r = 0, g = 0, b = 0, a = 0;
            for (int j = 0; j < k; ++j) {
                const auto *src = reinterpret_cast<const QRgb *>(image.constScanLine(y * k + j)) + x * k;
                for (int i = 0; i < k; ++i) {
                    r += qRed(src[i]);
                    g += qGreen(src[i]);
                    b += qBlue(src[i]);
                    a += qAlpha(src[i]);
                }
            }
            // Adding n / 2 rounds to nearest, and using the same rounding for all channels keeps
            // colour at or below alpha.
            dst[x] = qRgba((r + n / 2) / n, (g + n / 2) / n, (b + n / 2) / n, (a + n / 2) / n);
        }
    }
    return out;
}

// Pairs with downsample() at the same k, which brings it back to width by height. No scaling is
// applied, so whoever paints on it must work in enlarged coordinates.
QImage hiResCanvas(int width, int height, int k, QColor fill)
{
    QImage image(width * k, height * k, QImage::Format_ARGB32_Premultiplied);
    image.fill(fill);
    return image;
}

QImage premultiplied(const QImage &image) { return image.convertToFormat(QImage::Format_ARGB32_Premultiplied); }

// The point is the left end of the text's baseline, not its top corner.
QPainterPath textPath(const QString &text, const QFont &font, QPointF baseline)
{
    QPainterPath path;
    path.addText(baseline, font, text);
    return path;
}

QFont pixelFont(const QString &family, double pixelSize, bool bold, bool italic)
{
    QFont font(family);
    // QFont needs a positive whole pixel size, so 12.5 becomes 13 and tiny sizes become 1.
    font.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    font.setBold(bold);
    font.setItalic(italic);
    font.setStyleStrategy(QFont::PreferAntialias);
    // Without hinting, glyph outlines are not snapped to the pixel grid, so lettering keeps its
    // proportions across densities.
    font.setHintingPreference(QFont::PreferNoHinting);
    return font;
}

} // namespace Artgen
