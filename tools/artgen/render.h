// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The shading toolkit shared by all pictures: small vector maths, a seeded
// random source, one light and one environment for every surface, a
// supersampling renderer for per-pixel pictures and painted layers that those
// pictures sample (lettering, emblems, decals).
//
// Every picture is laid out in picture pixels (the size the window gives it).
// A drawing function's `density` says how many image pixels it draws for each
// picture pixel: 1 for the picture itself, 2 for its @2x companion, which is
// drawn again at that resolution rather than enlarged. At density 1 every
// function does the same arithmetic as a single-resolution one, so the
// pictures themselves never change when a companion is added.

#include <QColor>
#include <QImage>
#include <QPainter>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

namespace Artgen {

constexpr double Pi = 3.14159265358979323846;

inline double clamp01(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }
inline double clampTo(double v, double lo, double hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline double mix(double a, double b, double t) { return a + (b - a) * t; }
inline double smoothstep(double edge0, double edge1, double x)
{
    const double t = clamp01((x - edge0) / (edge1 - edge0));
    return t * t * (3.0 - 2.0 * t);
}
// Smooth minimum of two signed distances (a fillet of radius about k).
inline double smoothMin(double a, double b, double k)
{
    const double h = clamp01(0.5 + 0.5 * (b - a) / k);
    return mix(b, a, h) - k * h * (1.0 - h);
}
// s folded into (-period/2, period/2].
inline double centred(double s, double period) { return s - period * std::floor(s / period + 0.5); }
// Triangle wave of period 1 between -1 and 1.
inline double triangleWave(double x) { return 4.0 * std::fabs(x - std::floor(x + 0.5)) - 1.0; }

struct Vec3
{
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;

    constexpr Vec3() = default;
    constexpr Vec3(double x_, double y_, double z_) : x(x_), y(y_), z(z_) {}

    Vec3 operator+(const Vec3 &o) const { return {x + o.x, y + o.y, z + o.z}; }
    Vec3 operator-(const Vec3 &o) const { return {x - o.x, y - o.y, z - o.z}; }
    Vec3 operator*(double s) const { return {x * s, y * s, z * s}; }
    Vec3 operator*(const Vec3 &o) const { return {x * o.x, y * o.y, z * o.z}; }
    double dot(const Vec3 &o) const { return x * o.x + y * o.y + z * o.z; }
    double length() const { return std::sqrt(dot(*this)); }
    Vec3 normalized() const
    {
        const double l = length();
        return l > 0.0 ? *this * (1.0 / l) : Vec3(0.0, 0.0, 1.0);
    }
};

inline Vec3 mix(const Vec3 &a, const Vec3 &b, double t) { return a + (b - a) * t; }
// A colour given as 0xRRGGBB, as 0..1 components.
Vec3 rgb(unsigned int hex);
Vec3 grey(double level);
QColor toColor(const Vec3 &c, double alpha = 1.0);

// A reproducible random source (SplitMix64): the same seed gives the same
// pictures on every machine.
class Random
{
public:
    explicit Random(std::uint64_t seed) : m_state(seed) {}
    std::uint64_t next();
    double uniform();                 // [0, 1)
    double range(double lo, double hi) { return lo + (hi - lo) * uniform(); }
    double gaussian();                // mean 0, deviation 1

private:
    std::uint64_t m_state;
};

// How a surface answers light. Colours are 0..1.
struct Material
{
    Vec3 albedo{0.5, 0.5, 0.5};
    double ambient = 0.35;
    double diffuse = 0.75;
    double specular = 0.15;
    double shininess = 24.0;
    double mirror = 0.0;           // strength of the reflected surroundings
    Vec3 mirrorTint{1.0, 1.0, 1.0};
};
Material mixMaterials(const Material &a, const Material &b, double t);

// The palette of materials used across the pictures.
namespace Materials {
Material rubber();
Material whitePaint();
Material silverPaint();
Material chrome();
Material blackGloss();
Material gunmetal();
Material gold();
Material darkCavity();
Material redPaint();
}

// Every picture is lit by one light, high on the left and in front. Image
// coordinates: x to the right, y downwards, z towards the viewer.
Vec3 lightDirection();
// The surroundings a polished surface mirrors: bright sky above a horizon,
// dark ground below it, the light's glow at the upper left.
double environment(const Vec3 &direction);
Vec3 shade(const Material &material, const Vec3 &normal, double occlusion = 1.0);

// One sample of a per-pixel picture: straight colour and coverage.
struct Pixel
{
    Vec3 colour;
    double alpha = 1.0;
};
using PixelFunction = std::function<Pixel(double x, double y)>;

// Renders a picture of width x height pixels, each drawn as density x density
// image pixels (2 for the @2x companion of a picture); fn is evaluated at
// k x k points inside every image pixel (x, y in picture pixels, continuous)
// and the samples are averaged.
QImage renderSupersampled(int width, int height, int k, const PixelFunction &fn, int density);

// A painted layer in normalised coordinates: the square [-extent, extent]^2 is
// drawn with QPainter at `pixels` resolution and then sampled bilinearly.
// Masks use the alpha channel; decals use the colour too.
class Layer
{
public:
    Layer(int pixels, double extent);
    // A painter whose user coordinates are the normalised ones.
    QPainter *begin();
    QPainter *painter() { return &m_painter; }
    // Ends painting, optionally blurs by radius (in normalised units).
    void finish(double blurRadius = 0.0);
    struct Value
    {
        Vec3 colour;  // straight colour
        double alpha = 0.0;
    };
    Value at(double x, double y) const;
    double alphaAt(double x, double y) const;
    double extent() const { return m_extent; }

private:
    int m_pixels;
    double m_extent;
    QImage m_image;
    QPainter m_painter;
    std::vector<float> m_data;  // premultiplied r, g, b, a
};

// Box blur of a premultiplied image, repeated `passes` times (about gaussian).
QImage blurred(const QImage &image, int radius, int passes = 3);

// Averages k x k blocks of a premultiplied image (drawn at k times the size).
QImage downsample(const QImage &image, int k);

// A transparent premultiplied image of k times the given size.
QImage hiResCanvas(int width, int height, int k, QColor fill = Qt::transparent);

// Converts an image to premultiplied ARGB32.
QImage premultiplied(const QImage &image);

// Draws text as a path, for exact and scalable glyphs.
QPainterPath textPath(const QString &text, const QFont &font, QPointF baseline = {});

// A font from the families installed with the program's build environment.
QFont pixelFont(const QString &family, double pixelSize, bool bold = false, bool italic = false);

} // namespace Artgen
