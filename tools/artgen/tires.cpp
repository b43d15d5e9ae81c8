// SPDX-License-Identifier: GPL-3.0-or-later
#include "tires.h"

#include "render.h"

#include <QFontMetricsF>
#include <QPainterPath>
#include <QTransform>

namespace Artgen {

namespace {

// The section profile, in tire radii. The crown and shoulders follow a
// superellipse from the crown (radius 1) down to the widest point of the
// sidewall (radius WidestRadius); below it the sidewall narrows gently and
// curls in at the bead.
constexpr double WidestRadius = 0.78;
// Where the curl at the bead begins: sidewallLateral() has dropped to 0.72 of the half width here
// and falls faster below it.
constexpr double BeadRadius = 0.50;
// The inner end of the modelled sidewall. Inside this radius drawTireSide() draws either a dark
// well or nothing, so the curl below BeadRadius covers only the ring from 0.47 to 0.50.
constexpr double WellRadius = 0.47;
// Tire radius over half the section width: the tread pattern is laid out in
// half-section-width units, so its pitch is the same in every view.
constexpr double Kappa = 3.0;
// Turns a lateral position u into tire radii, so that slopes across and around the tire are
// measured in the same unit.
constexpr double HalfWidth = 1.0 / Kappa;
// Edge softness of grooves, in half-section-width units: about half a pixel
// at the pictures' own sizes, and a density times less in their companions.
constexpr double Edge = 0.016;

// Solves u^4 + z^4 = 1 for z. The curve stays flat over most of the width and drops steeply at the
// ends: u = 0.5 gives 0.984, so crownRadius() is still 0.996 there. The clamps give 0 for u beyond
// 1, where the root would otherwise be taken of a negative number.
double superellipse(double u)
{
    const double a = std::min(1.0, std::fabs(u));
    return std::pow(std::max(0.0, 1.0 - a * a * a * a), 0.25);
}

// Radius of the upper profile at lateral position u (-1..1), in tire radii.
double crownRadius(double u) { return WidestRadius + (1.0 - WidestRadius) * superellipse(u); }

// Lateral position of the sidewall's surface at radius rho (tire radii), 0..1.
double sidewallLateral(double rho)
{
    // The inverse of crownRadius(): u and z can change places in u^4 + z^4 = 1, so the same
    // formula leads back from radius to lateral position. Both branches give 1.0 at WidestRadius,
    // which keeps the section unbroken there.
    if (rho >= WidestRadius) {
        const double z = clamp01((rho - WidestRadius) / (1.0 - WidestRadius));
        return std::pow(std::max(0.0, 1.0 - z * z * z * z), 0.25);
    }
    // t runs from 0 at the widest point to 1 at the bead, where u is 1 - 0.08 - 0.20 = 0.72. The
    // smoothstep holds the stronger narrowing back until t = 0.72.
    const double t = (WidestRadius - rho) / (WidestRadius - BeadRadius);
    double u = 1.0 - 0.08 * t * t - 0.20 * smoothstep(0.72, 1.0, t);
    // Reached between BeadRadius and WellRadius only, where t climbs to about 1.11 and u falls to
    // about 0.61.
    if (t > 1.0)
        u -= 0.9 * (t - 1.0);
    return u;
}

// A tread pattern: depth of the cut at lateral position u (-1..1, the tread
// edges near +-0.82) and circumferential position s, both in
// half-section-width units. Groove edges are `edge` soft.
class TreadPattern
{
public:
    // The edge must be above zero, because groove() and span() divide by twice its value.
    TreadPattern(Tread kind, double edge) : m_kind(kind), m_edge(edge) {}

    // The distance in s between repeats. The mirrored half of some patterns is shifted by half of
    // it, and AllTerrainA repeats its shoulder slots only after two pitches, so a closed ring
    // needs an even number of them.
    double pitch() const
    {
        switch (m_kind) {
        case Tread::Rib: return 0.30;
        case Tread::DirectionalV: return 0.36;
        case Tread::DirectionalArrow: return 0.40;
        case Tread::AllTerrainA: return 0.40;
        case Tread::AllTerrainB: return 0.48;
        case Tread::MudTerrain: return 0.62;
        }
        return 0.3;
    }

    // Depth of a full groove, in tire radii.
    double grooveDepth() const
    {
        // The callers multiply this by depth(), so a cut with weight 0.4 in a mud tread is 0.4 *
        // 0.048 = 0.019 radii deep.
        switch (m_kind) {
        case Tread::MudTerrain: return 0.048;
        case Tread::AllTerrainA:
        case Tread::AllTerrainB: return 0.036;
        default: return 0.028;
        }
    }

    // Where shoulder grooves run out on the sidewall.
    double fade(double a) const
    {
        // The edges are given in descending order, which makes smoothstep fall from 1 to 0 as a
        // grows. At the widest point, a = 1, a mud groove keeps about 0.32 of its depth, while the
        // other patterns have already run out at 0.99.
        if (m_kind == Tread::MudTerrain)
            return smoothstep(1.03, 0.95, a);
        return smoothstep(0.99, 0.90, a);
    }

    // Builds the pattern as a union of soft-edged cuts. Each cut is a groove() around a line,
    // often limited to part of the width by span(), and max() joins them so that crossing grooves
    // get no deeper than the deeper one. centred() repeats a line every pitch, a term in a slants
    // it, and using a instead of u mirrors it about the middle. Factors below 1 make shallow
    // sipes. The result is 0 on a block and 1 in a full groove.
    double depth(double u, double s) const
    {
        const double a = std::fabs(u);
        const double p = pitch();
        double g = 0.0;
        switch (m_kind) {
        case Tread::Rib: {
            g = std::max(groove(a - 0.20, 0.045), groove(a - 0.52, 0.045));
            // notches into the centre rib, alternating sides
            const double offset = u < 0 ? p / 2 : 0.0;
            g = std::max(g, groove(centred(s - offset, p), 0.032) * span(a, 0.10, 0.20));
            // slanted sipes across the intermediate ribs
            g = std::max(g, 0.5 * groove(centred(s - 0.35 * a, p), 0.017) * span(a, 0.245, 0.475));
            // shoulder slots and sipes
            g = std::max(g, groove(centred(s + p / 2 - 0.1 * a, p), 0.038) * span(a, 0.63, 1.2) * fade(a));
            g = std::max(g, 0.45 * groove(centred(s - 0.1 * a, p), 0.016) * span(a, 0.565, 0.80));
            break;
        }
        case Tread::DirectionalV: {
            // The line of the V: s advances by sweep as a grows, and slope is its derivative.
            // Distances along s overstate the distance to a slanted line, so norm converts them to
            // perpendicular ones and the groove keeps its width as it steepens. At a = 0.5 the
            // slope is 1.0 and norm is 0.707.
            const double sweep = 0.70 * a + 0.30 * a * a;
            const double slope = 0.70 + 0.60 * a;
            const double norm = 1.0 / std::sqrt(1.0 + slope * slope);
            // The span limit of 1.2 lies beyond the edge of the section, so it is fade() that ends
            // the groove. The other shoulder slots with such a limit work the same way.
            g = groove(centred(s - sweep, p) * norm, 0.045) * span(a, 0.035, 1.2) * fade(a);
            g = std::max(g, groove(a - 0.34, 0.034));
            g = std::max(g, 0.7 * groove(u, 0.022));
            g = std::max(g, 0.45 * groove(centred(s - sweep - p / 2, p) * norm, 0.015) * span(a, 0.07, 0.80));
            break;
        }
        case Tread::DirectionalArrow: {
            // arrowhead blocks either side of a wide centre groove
            const double offset = u < 0 ? p / 2 : 0.0;
            g = groove(u, 0.07);
            const double b = a - 0.07;
            // The curve of the inner grooves, measured from the edge of the centre groove at 0.07;
            // norm uses its derivative, 0.42 + 1.1 * b, as in the V pattern.
            const double inner = 0.42 * b + 0.55 * b * b;
            const double norm = 1.0 / std::sqrt(1.0 + std::pow(0.42 + 1.1 * b, 2.0));
            g = std::max(g, groove(centred(s - inner - offset, p) * norm, 0.045) * span(a, 0.07, 0.60));
            g = std::max(g, groove(a - 0.60, 0.04));
            const double outer = 0.35 * (a - 0.6);
            g = std::max(g, groove(centred(s - outer - offset - 0.25 * p, p), 0.042) * span(a, 0.60, 1.2) * fade(a));
            g = std::max(g, 0.4 * groove(centred(s - outer - offset - 0.75 * p, p), 0.014) * span(a, 0.64, 0.85));
            g = std::max(g, 0.4 * groove(centred(s - inner - offset - 0.5 * p, p) * norm, 0.014) * span(a, 0.14, 0.52));
            break;
        }
        case Tread::AllTerrainA: {
            const double offset = u < 0 ? p / 2 : 0.0;
            // Two zigzag grooves, half a pitch out of step, wander by 0.035 either side of 0.22
            // and 0.56. The cross cuts below take zig1 and zig2 as their span limits, so they end
            // on the zigzag wherever it happens to be.
            const double zig1 = 0.22 + 0.035 * triangleWave(s / p);
            const double zig2 = 0.56 + 0.035 * triangleWave(s / p + 0.5);
            g = std::max(groove(a - zig1, 0.045), groove(a - zig2, 0.045));
            g = std::max(g, groove(centred(s - 0.25 * a - offset, p), 0.04) * span(a, -0.1, zig1));
            g = std::max(g, groove(centred(s + 0.25 * a - offset - p / 2, p), 0.04) * span(a, zig1, zig2));
            // k numbers the shoulder slots with the same rounding as centred(), so it changes
            // halfway between two slots and never inside one. Even slots run out over the
            // shoulder, odd ones stop at 0.86: with p = 0.40 and no offset, s = 0.38 gives k = 1
            // and a short slot, s = 0.82 gives k = 2 and a long one. fabs() is needed because
            // fmod() of a negative odd number is negative and would pass as even.
            const double k = std::floor((s - offset) / p + 0.5);
            const bool longSlot = std::fmod(std::fabs(k), 2.0) < 0.5;
            g = std::max(g, groove(centred(s - offset, p), 0.045) * span(a, zig2, longSlot ? 1.2 : 0.86) * fade(a));
            g = std::max(g, 0.4 * groove(centred(s - 0.25 * a - offset - p / 2, p), 0.013) * span(a, 0.04, zig1 - 0.07));
            g = std::max(g, 0.4 * groove(centred(s + 0.25 * a - offset, p), 0.013) * span(a, zig1 + 0.07, zig2 - 0.07));
            g = std::max(g, 0.4 * groove(centred(s - offset - p / 2, p), 0.013) * span(a, zig2 + 0.07, 0.85));
            break;
        }
        case Tread::AllTerrainB: {
            const double offset = u < 0 ? p / 2 : 0.0;
            g = groove(u - 0.05 * triangleWave(s / p), 0.05);
            // Clipping a sine of three times the height gives a square wave with sloping flanks,
            // so the groove steps between 0.42 and 0.52 instead of swinging evenly.
            const double step = clampTo(3.0 * std::sin(2.0 * Pi * (s - offset) / p), -1.0, 1.0);
            const double zig = 0.47 + 0.05 * step;
            g = std::max(g, groove(a - zig, 0.055));
            g = std::max(g, groove(centred(s - 0.45 * a - offset, p), 0.05) * span(a, 0.0, zig));
            g = std::max(g, groove(centred(s - 0.15 * a - offset - p / 4, p), 0.055) * span(a, zig, 1.2) * fade(a));
            g = std::max(g, groove(centred(s - 0.15 * a - offset - 0.75 * p, p), 0.03) * span(a, zig, 0.72));
            g = std::max(g, 0.4 * groove(centred(s - 0.45 * a - offset - p / 2, p), 0.013) * span(a, 0.1, zig - 0.08));
            break;
        }
        case Tread::MudTerrain: {
            const double offset = u < 0 ? p / 2 : 0.0;
            // The wide voids follow s = 0.30 * a, which reaches 0.30 at the widest point.
            // paintShoulderLugs() repeats that 0.30 to place its lugs, so the two must change
            // together.
            g = groove(centred(s - 0.30 * a - offset, p), 0.12) * span(a, 0.24, 1.3) * fade(a);
            g = std::max(g, groove(u - 0.07 * triangleWave(s / p), 0.055));
            g = std::max(g, groove(centred(s - 0.30 * a - offset - p / 2, p), 0.04) * span(a, 0.55, 0.80));
            g = std::max(g, 0.35 * groove(centred(s - 0.30 * a - offset - 0.25 * p, p), 0.014) * span(a, 0.08, 0.45));
            break;
        }
        }
        return clamp01(g);
    }

private:
    // Weight 1 near the line, 0.5 at halfWidth and 0 beyond halfWidth + m_edge. With 0.045 and an
    // edge of 0.016 the cut is full up to 0.029 and gone at 0.061. A sipe narrower than the edge,
    // such as 0.013, still reaches about 0.975 at its middle.
    double groove(double distance, double halfWidth) const
    {
        return smoothstep(halfWidth + m_edge, halfWidth - m_edge, std::fabs(distance));
    }

    // A window that is 1 between lo and hi and 0.5 at each limit. A negative lo, as in
    // AllTerrainA, keeps the window fully open across the middle of the tread, where a is 0.
    double span(double a, double lo, double hi) const
    {
        return smoothstep(lo - m_edge, lo + m_edge, a) * smoothstep(hi + m_edge, hi - m_edge, a);
    }

    Tread m_kind;
    double m_edge;
};

// Painted lines round the tread: returns the paint colour and its weight.
double paintLine(double u, double edge, Vec3 *colour)
{
    const double red = smoothstep(0.035 + edge, 0.035 - edge, std::fabs(u + 0.36));
    const double blue = smoothstep(0.035 + edge, 0.035 - edge, std::fabs(u - 0.36));
    // The two lines are far enough apart never to overlap, so the order of the tests does not
    // matter. The colour is written only with a weight above zero; the caller must test the weight
    // before using it.
    if (red > 0.0) {
        *colour = rgb(0xC81010);
        return red;
    }
    if (blue > 0.0) {
        *colour = rgb(0x1838B0);
        return blue;
    }
    return 0.0;
}

// Places text along a circle. Upper text reads along the top with its letters
// standing outwards; lower text reads upright along the bottom.
QPainterPath arcText(const QString &text, const QFont &font, double capHeight, double innerRadius,
                     bool upper, double spacing)
{
    // The winding rule keeps areas filled where neighbouring glyphs overlap.
    QPainterPath out;
    out.setFillRule(Qt::WindingFill);
    if (text.isEmpty())
        return out;
    const QFontMetricsF fm(font);
    const double scale = capHeight / fm.capHeight();
    // Advances become angles at the letters' mid-height, a compromise between their crowded inner
    // ends and their spread outer ones.
    const double middle = innerRadius + capHeight / 2.0;
    double total = 0.0;
    for (const QChar ch : text)
        total += fm.horizontalAdvance(ch) * scale * spacing;
    // x has to advance by exactly what was summed into total, or the text is no longer centred on
    // the arc. Two letters of advance 0.1 at a middle radius of 0.77 stand at -0.065 and +0.065
    // radians. Spaces advance x before they are skipped, so they leave their gap.
    double x = 0.0;
    for (const QChar ch : text) {
        const double advance = fm.horizontalAdvance(ch) * scale * spacing;
        const double along = (x + advance / 2.0 - total / 2.0) / middle;
        x += advance;
        if (ch.isSpace())
            continue;
        QPainterPath glyph;
        // The glyph is centred on x = 0, so the rotation turns it about the middle of its
        // baseline.
        glyph.addText(-fm.horizontalAdvance(ch) / 2.0, 0.0, font, QString(ch));
        // With y downwards, -Pi / 2 is the top of the circle and Pi / 2 the bottom. The angle has
        // to decrease along the bottom for the text to read from left to right there. Lower
        // letters point towards the centre, hence their baseline on the outer radius.
        const double phi = upper ? -Pi / 2 + along : Pi / 2 - along;
        const double baseline = upper ? innerRadius : innerRadius + capHeight;
        // QTransform applies the last call first: the glyph is scaled to tire radii, turned, then
        // moved to its place on the circle.
        QTransform t;
        t.translate(baseline * std::cos(phi), baseline * std::sin(phi));
        t.rotateRadians(upper ? phi + Pi / 2 : phi - Pi / 2);
        t.scale(scale, scale);
        out.addPath(t.map(glyph));
    }
    return out;
}

// Draws one set of letters into two layers: into relief, where alpha stands for height, and into
// paint, where it stands for coverage. Both painters must already be active. reliefShare is the
// letters' height as a fraction of the height that full alpha represents.
void paintLettering(QPainter *relief, QPainter *paint, const TireStyle &style, double reliefShare)
{
    if (style.upperText.isEmpty() && style.lowerText.isEmpty())
        return;
    const QFont font = pixelFont(style.fontFamily, 100, true, style.italic);
    const double cap = style.letterHeight;
    const double inner = style.letterRadius;
    QPainterPath letters = arcText(style.upperText, font, cap, inner, true, style.letterSpacing);
    // The lower line is smaller and moved out by half the difference, so both lines share one
    // middle radius: for cap 0.10 the lower letters are 0.078 high and start 0.011 farther out.
    const double lowerCap = cap * 0.78;
    letters.addPath(arcText(style.lowerText, font, lowerCap, inner + (cap - lowerCap) / 2.0, false,
                            style.letterSpacing * 1.08));

    const bool outlined = style.sidewall == Sidewall::OutlinedLetters;
    const double outline = cap * 0.11;
    QColor height(255, 255, 255, int(std::lround(255 * reliefShare)));
    relief->setBrush(height);
    relief->setPen(outlined ? QPen(height, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin) : QPen(Qt::NoPen));
    relief->drawPath(letters);

    // Embossed letters are only raised: the paint layer stays transparent and the letters keep the
    // colour of the rubber.
    if (style.embossed)
        return;
    const QColor white(236, 236, 232);
    if (outlined) {
        paint->setPen(QPen(white, outline, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        paint->setBrush(Qt::NoBrush);
    } else {
        paint->setPen(Qt::NoPen);
        paint->setBrush(white);
    }
    paint->drawPath(letters);
}

// Draws one tapered block per pitch at full alpha. pitches and sPerRadian must be the values the
// tread is drawn with, or the blocks drift away from the voids. An even count is also needed for
// the long and short blocks to alternate all the way round.
void paintShoulderLugs(QPainter *relief, int pitches, double sPerRadian, double pitch)
{
    relief->setPen(Qt::NoPen);
    relief->setBrush(Qt::white);
    for (int k = 0; k < pitches; ++k) {
        // lugs stand between the shoulder voids of the mud pattern
        const double centre = (0.30 + pitch / 2.0 + k * pitch) / sPerRadian;
        // Each lug fills 60 % of its pitch at the outer edge and three quarters of that at the
        // inner one.
        const double half = 0.30 * pitch / sPerRadian;
        const double inner = (k % 2) ? 0.855 : 0.885;
        QPainterPath lug;
        const int steps = 6;
        for (int i = 0; i <= steps; ++i) {
            const double phi = centre - half + 2.0 * half * i / steps;
            const QPointF pt(0.975 * std::cos(phi), 0.975 * std::sin(phi));
            if (i == 0)
                lug.moveTo(pt);
            else
                lug.lineTo(pt);
        }
        // The inner edge is traced backwards so that the outline closes without crossing itself.
        for (int i = steps; i >= 0; --i) {
            const double phi = centre - 0.75 * half + 1.5 * half * i / steps;
            lug.lineTo(inner * std::cos(phi), inner * std::sin(phi));
        }
        lug.closeSubpath();
        relief->drawPath(lug);
    }
}

// The sidewall's bulge as the side view shows it: rising from the bead,
// falling away towards the shoulder, flat at both ends.
double sidewallBulge(double rho)
{
    // t covers the radii 0.50 to 0.97, with the peak of 0.065 at 0.735. The squared sine has zero
    // slope at both ends, so the clamp leaves no crease in the shading.
    const double t = clamp01((rho - 0.50) / 0.47);
    const double s = std::sin(Pi * t);
    return 0.065 * s * s;
}

// Concentric ribs moulded into every sidewall: one where the shoulder begins,
// one above the rim flange.
double serrations(double rho, double phi)
{
    // A window between the radii 0.79 and 0.83, filled with 120 radial waves. The number has to be
    // whole for the waves to meet where phi jumps from Pi to -Pi.
    const double band = smoothstep(0.785, 0.795, rho) * smoothstep(0.835, 0.825, rho);
    return band * 0.0035 * std::sin(phi * 120.0);
}

double mouldedRibs(double rho)
{
    const double a = (rho - 0.905) / 0.0055;
    const double b = (rho - 0.585) / 0.012;
    return 0.004 * std::exp(-a * a) + 0.005 * std::exp(-b * b);
}

// Returns the colour and stores its coverage in weight. The colour means something only where the
// weight is above zero; a sidewall with neither whitewall nor stripes always gets zero.
Vec3 sidewallPaint(const TireStyle &style, double rho, double *weight)
{
    auto band = [rho](double lo, double hi) {
        return smoothstep(lo - 0.003, lo + 0.003, rho) * smoothstep(hi + 0.003, hi - 0.003, rho);
    };
    *weight = 0.0;
    if (style.sidewall == Sidewall::Whitewall) {
        *weight = band(0.655, 0.765);
        return rgb(0xEEEEEA);
    }
    // The soft edges reach 0.003 beyond each stripe and the gaps are 0.016 wide, so at most one
    // stripe covers a given radius and the first hit can be returned.
    if (style.sidewall == Sidewall::Stripes) {
        double w = band(0.685, 0.715);
        if (w > 0.0) {
            *weight = w;
            return rgb(0xC01414);
        }
        w = band(0.731, 0.761);
        if (w > 0.0) {
            *weight = w;
            return rgb(0xEEEEEA);
        }
        w = band(0.777, 0.807);
        *weight = w;
        return rgb(0x1A3AA8);
    }
    return {};
}

} // namespace

// Shades the side view point by point. Lettering and lugs are first painted into layers; then each
// sample finds its radius and angle, works out a surface normal from the profile, the tread and
// the slope of the relief, picks a material and is lit. Points outside the outline are
// transparent, as is the well when hollow is set.
QImage drawTireSide(int size, const TireStyle &style, bool hollow, int density)
{
    const int k = 3;
    const double centre = size / 2.0;
    // Leaves a margin of about one percent round the tire; for size 220 the radius is 108.9.
    const double radius = centre / 1.01;
    const TreadPattern pattern(style.tread, Edge / density);
    const double pitch = pattern.pitch();
    // Rounds to an even number of whole pitches so that the tread closes on itself. For a pitch of
    // 0.40, 18.85 / 0.80 rounds to 24, giving 48 pitches. sPerRadian then becomes 3.06 instead of
    // Kappa, which stretches the pattern slightly to fit.
    const int pitches = 2 * int(std::lround(2.0 * Pi * Kappa / (2.0 * pitch)));
    const double sPerRadian = pitches * pitch / (2.0 * Pi);
    const double depthScale = pattern.grooveDepth();

    const double letterRelief = 0.007;
    const double lugRelief = 0.016;
    // The height that full alpha stands for. With lugs it is 0.016, so the letters are painted at
    // 0.007 / 0.016 = 0.44 of full alpha and keep their own height.
    const double reliefHeight = style.ruggedShoulders ? lugRelief : letterRelief;
    Layer relief(size * k * density, 1.02);
    Layer paint(size * k * density, 1.02);
    // begin() opens both painters here, and the lugs go on with the one for relief. finish() must
    // come before the first sample is taken.
    paintLettering(relief.begin(), paint.begin(), style, letterRelief / reliefHeight);
    if (style.ruggedShoulders)
        paintShoulderLugs(relief.painter(), pitches, sPerRadian, pitch);
    // The blur turns the hard edges of the relief into slopes that catch the light. The paint is
    // left sharp.
    relief.finish(0.007);
    paint.finish();

    const Material rubber = Materials::rubber();
    const Material well = Materials::darkCavity();
    const double step = 1.0 / (size * k * density / 2.04);  // one layer pixel, in tire radii

    auto crownAt = [&](double u, double s) { return crownRadius(u) - depthScale * pattern.depth(u, s); };

    return renderSupersampled(size, size, k, [&](double x, double y) -> Pixel {
        const double nx = (x - centre) / radius;
        const double ny = (y - centre) / radius;
        const double rho = std::sqrt(nx * nx + ny * ny);
        if (rho > 1.0)
            return {{}, 0.0};
        if (rho < WellRadius) {
            if (hollow)
                return {{}, 0.0};
            const double t = rho / WellRadius;
            return {shade(well, Vec3(nx * 0.3 * t, ny * 0.3 * t, 1.0).normalized(), 0.55 + 0.25 * t), 1.0};
        }
        const double er_x = rho > 0 ? nx / rho : 1.0;
        const double er_y = rho > 0 ? ny / rho : 0.0;
        const double phi = std::atan2(ny, nx);
        const double s = phi * sPerRadian;

        // raised decoration
        double hx = 0.0, hy = 0.0;
        if (reliefHeight > 0.0) {
            // Central differences one layer pixel to each side give the slope of the decoration,
            // in tire radii of height per tire radius of distance.
            hx = (relief.alphaAt(nx + step, ny) - relief.alphaAt(nx - step, ny)) / (2 * step) * reliefHeight;
            hy = (relief.alphaAt(nx, ny + step) - relief.alphaAt(nx, ny - step)) / (2 * step) * reliefHeight;
        }

        Vec3 normal;
        double occlusion = 1.0;
        Material material = rubber;
        if (rho >= 0.84) {
            // The shoulder: find the surface nearest the viewer at this radius,
            // grooves included, by marching inwards across the section.
            auto reff = [&](double u) { return crownAt(u, s); };
            // Marches from the side facing the viewer, u = 1, towards the crown in steps of 0.025.
            // The first point whose grooved radius reaches rho hides everything behind it.
            const int steps = 40;
            double uHit = -1.0;
            double uPrev = 1.0;
            for (int i = 0; i <= steps; ++i) {
                const double u = 1.0 - double(i) / steps;
                if (reff(u) >= rho) {
                    if (i == 0) {
                        uHit = u;
                        break;
                    }
                    // Eight halvings narrow the step of 0.025 to about 0.0001. lo always stays on
                    // the surface, so uHit is a point that really reaches rho.
                    double lo = u, hi = uPrev;  // reff(lo) >= rho > reff(hi)
                    for (int b = 0; b < 8; ++b) {
                        const double m = 0.5 * (lo + hi);
                        if (reff(m) >= rho)
                            lo = m;
                        else
                            hi = m;
                    }
                    uHit = lo;
                    break;
                }
                uPrev = u;
            }
            // No part of the near half reaches this radius, which happens where grooves cut into
            // the outline. The sample stays transparent and the silhouette gets its notches.
            if (uHit < 0.0)
                return {{}, 0.0};
            const double du = 0.002;
            // The difference stays within 0..1 because several patterns shift by half a pitch at u
            // = 0, and a step across it would read as a false slope. Dividing by u1 - u0 allows
            // for the shortened interval at the ends.
            const double u0 = std::max(0.0, uHit - du);
            const double u1 = std::min(1.0, uHit + du);
            const double dRdu = (crownAt(u1, s) - crownAt(u0, s)) / (u1 - u0);
            const double ds = 0.002;
            const double dRds = (crownAt(uHit, s + ds) - crownAt(uHit, s - ds)) / (2 * ds);
            const double dRdphi = dRds * sPerRadian;
            const double tangential = -dRdphi / rho;
            const Vec3 radial(er_x, er_y, 0.0);
            const Vec3 around(-er_y, er_x, 0.0);
            // The gradient of r - R(u, phi): one unit outwards, less the slope around the tire,
            // less the slope across it. Dividing by HalfWidth turns a slope per u into one per
            // tire radius.
            normal = (radial + around * tangential + Vec3(0, 0, -dRdu / HalfWidth)).normalized();
            const double e = 1e-4;
            const double bulge = (sidewallBulge(rho + e) - sidewallBulge(rho - e)) / (2 * e);
            // Scaling by normal.z fades the relief and the bulge out where the surface turns away
            // from the viewer.
            normal = (normal + Vec3(-hx - bulge * er_x, -hy - bulge * er_y, 0.0) * normal.z).normalized();
            occlusion = 1.0 - 0.62 * pattern.depth(uHit, s);
        } else {
            const double e = 1e-4;
            // Below the shoulder the sidewall is a height field over the picture plane, so the
            // normal is (-dz/dx, -dz/dy, 1). Since these heights depend on rho alone, one radial
            // derivative is enough.
            const double dZ = (HalfWidth * (sidewallLateral(rho + e) - sidewallLateral(rho - e))
                               + sidewallBulge(rho + e) - sidewallBulge(rho - e)
                               + mouldedRibs(rho + e) - mouldedRibs(rho - e)) / (2 * e);
            normal = Vec3(-dZ * er_x - hx, -dZ * er_y - hy, 1.0);
            if (style.serrated) {
                const double dr = (serrations(rho + e, phi) - serrations(rho - e, phi)) / (2 * e);
                // A step in phi covers rho times as much length, hence the division by rho.
                const double dphi = (serrations(rho, phi + e) - serrations(rho, phi - e)) / (2 * e) / rho;
                normal = normal - Vec3(er_x, er_y, 0.0) * dr - Vec3(-er_y, er_x, 0.0) * dphi;
            }
            normal = normal.normalized();
            // the bead sits in shadow against the rim flange
            occlusion = 0.55 + 0.45 * smoothstep(WellRadius, 0.56, rho);
            double weight = 0.0;
            // Inside this block paint is a colour and hides the layer of the same name, which is
            // sampled again further down.
            const Vec3 paint = sidewallPaint(style, rho, &weight);
            if (weight > 0.0) {
                Material m = Materials::whitePaint();
                m.albedo = paint;
                material = mixMaterials(material, m, weight);
            }
        }
        if (!style.embossed) {
            // Letters are mixed in last, so they cover whitewalls and stripes.
            const Layer::Value letter = paint.at(nx, ny);
            if (letter.alpha > 0.0) {
                Material m = Materials::whitePaint();
                m.albedo = letter.colour;
                material = mixMaterials(material, m, letter.alpha);
            }
        }
        return {shade(material, normal, occlusion), 1.0};
    }, density);
}

// Shows the tire from the front, with its axle lying across the picture. Each column has a fixed
// u; the sample's height then gives the angle theta round the tire, from which follow the groove
// depth, the normal and the paint. Lengths here are in pixels, unlike the tire radii of the side
// view.
QImage drawTireFront(int width, int height, const TireStyle &style, int density)
{
    const int k = 4;
    const double cx = width / 2.0;
    const double cy = height / 2.0;
    const double half = width / 2.0;
    const double rt = cy / 1.01;
    const double edge = Edge / density;
    const TreadPattern pattern(style.tread, edge);
    const double depth = pattern.grooveDepth() * rt;
    const Material rubber = Materials::rubber();

    // Grooves are drawn shallower where the tread turns away at the top and
    // bottom, so that their walls do not sparkle along the outline.
    auto reff = [&](double u, double theta) {
        // Full depth up to |sin(theta)| = 0.90, falling to a quarter of it at the outline.
        const double turn = 1.0 - 0.75 * smoothstep(0.90, 1.0, std::fabs(std::sin(theta)));
        return rt * crownRadius(u) - depth * turn * pattern.depth(u, theta * Kappa);
    };

    return renderSupersampled(width, height, k, [&](double x, double y) -> Pixel {
        const double u = (x - cx) / half;
        if (std::fabs(u) >= 1.0)
            return {{}, 0.0};
        const double yUp = cy - y;
        // theta has to satisfy yUp = r * sin(theta), but r itself depends on theta through the
        // grooves. The first guess uses the smooth crown and three rounds refine it. The clamp
        // keeps asin() defined for points above or below the tire, which are rejected afterwards
        // by comparing yUp with r.
        double theta = std::asin(clampTo(yUp / (rt * crownRadius(u)), -1.0, 1.0));
        for (int i = 0; i < 3; ++i)
            theta = std::asin(clampTo(yUp / reff(u, theta), -1.0, 1.0));
        const double r = reff(u, theta);
        if (std::fabs(yUp) > r)
            return {{}, 0.0};
        const double du = 0.002;
        const double u0 = std::max(-0.99999, u - du);
        const double u1 = std::min(0.99999, u + du);
        const double rx = (reff(u1, theta) - reff(u0, theta)) / ((u1 - u0) * half);
        const double dt = 0.002;
        const double rth = (reff(u, theta + dt) - reff(u, theta - dt)) / (2 * dt);
        const double sn = std::sin(theta);
        const double cs = std::cos(theta);
        // The cross product of the two tangents of the point (x, r sin(theta), r cos(theta)), with
        // y upwards. The next statement flips y to match the image coordinates that the light
        // uses.
        const Vec3 up(-rx * r, r * sn - rth * cs, rth * sn + r * cs);
        const Vec3 normal = Vec3(up.x, -up.y, up.z).normalized();
        const double g = pattern.depth(u, theta * Kappa);
        Material material = rubber;
        if (style.paintLines) {
            Vec3 colour;
            // The factor 1 - g keeps the paint on the blocks and out of the grooves.
            const double w = paintLine(u, edge, &colour) * (1.0 - g);
            if (w > 0.0) {
                Material m = Materials::redPaint();
                m.albedo = colour;
                material = mixMaterials(material, m, w);
            }
        }
        return {shade(material, normal, 1.0 - 0.62 * g), 1.0};
    }, density);
}

namespace {

// A flat piece of tread lit from the upper left: `lateral` and `along` map a
// pixel to the pattern's coordinates, `pixelsPerUnit` is the scale of one
// half-section-width unit, and height(u) is the crown's profile in pixels.
QImage drawFlatTread(int width, int height, const TreadPattern &pattern, const Material &material,
                     const std::function<void(double x, double y, double *u, double *s)> &map,
                     double pixelsPerUnit, int density)
{
    // One unit is half the section width and the radius is Kappa of those, so crown and grooves
    // keep their true proportions at whatever scale the caller picks.
    const double rt = Kappa * pixelsPerUnit;
    const double depth = pattern.grooveDepth() * rt;
    // Height towards the viewer in pixels. It is also evaluated slightly outside the picture for
    // the differences below, so map has to accept such points and set both outputs.
    auto surface = [&](double x, double y) {
        double u, s;
        map(x, y, &u, &s);
        return rt * crownRadius(u) - depth * pattern.depth(u, s);
    };
    return renderSupersampled(width, height, 4, [&](double x, double y) -> Pixel {
        const double e = 0.25 / density;
        const double dx = (surface(x + e, y) - surface(x - e, y)) / (2 * e);
        const double dy = (surface(x, y + e) - surface(x, y - e)) / (2 * e);
        double u, s;
        map(x, y, &u, &s);
        const double g = pattern.depth(u, s);
        return {shade(material, Vec3(-dx, -dy, 1.0).normalized(), 1.0 - 0.65 * g), 1.0};
    }, density);
}

} // namespace

// Lateral positions run across the picture and the pitch runs down it. A width of 168 makes one
// unit 100 pixels and puts u = 0.84 at the right edge.
QImage drawTreadBand(int width, int height, int density)
{
    const TreadPattern pattern(Tread::Rib, Edge / density);
    const double tread = 0.84;  // the band spans the tread, not the whole section
    const double unit = (width / 2.0) / tread;
    Material red = Materials::rubber();
    red.albedo = {0.44, 0.07, 0.06};
    red.ambient = 0.45;
    red.diffuse = 0.75;
    red.specular = 0.12;
    return drawFlatTread(width, height, pattern, red,
                         [&](double x, double y, double *u, double *s) {
                             *u = (x - width / 2.0) / unit;
                             *s = (y - height / 2.0) / unit;
                         },
                         unit, density);
}

// The tread lies on its side: u runs down the picture, reaching 0.98 at the edges, and s runs to
// the left. The minus sign makes the V point to the right.
QImage drawTreadStrip(int width, int height, int density)
{
    const TreadPattern pattern(Tread::DirectionalV, Edge / density);
    const double unit = height / 2.0 / 0.98;
    Material rubber = Materials::rubber();
    rubber.albedo = {0.085, 0.085, 0.09};
    return drawFlatTread(width, height, pattern, rubber,
                         [&](double x, double y, double *u, double *s) {
                             *u = (y - height / 2.0) / unit;
                             *s = -x / unit;
                         },
                         unit, density);
}

// Sets only what differs from the defaults of TireStyle. An index outside 0 to 8 gives the same
// style as 8. drawTirePile() picks its sprites by these numbers, so reordering them changes that
// picture too.
TireStyle galleryTireStyle(int index)
{
    TireStyle style;
    switch (index) {
    case 0:
        style.tread = Tread::DirectionalV;
        style.sidewall = Sidewall::SolidLetters;
        style.upperText = QStringLiteral("RIMWISE");
        style.lowerText = QStringLiteral("TOURING");
        style.letterHeight = 0.09;
        style.letterSpacing = 1.3;
        break;
    case 1:
        style.tread = Tread::Rib;
        break;
    case 2:
        style.tread = Tread::DirectionalArrow;
        break;
    case 3:
        style.tread = Tread::AllTerrainA;
        style.sidewall = Sidewall::OutlinedLetters;
        style.upperText = QStringLiteral("RIMWISE");
        style.lowerText = QStringLiteral("TRAIL RADIAL");
        style.letterHeight = 0.10;
        style.letterSpacing = 1.15;
        break;
    case 4:
        style.tread = Tread::DirectionalV;
        style.serrated = true;
        break;
    case 5:
        style.tread = Tread::AllTerrainB;
        style.sidewall = Sidewall::OutlinedLetters;
        style.upperText = QStringLiteral("RIMWISE");
        style.lowerText = QStringLiteral("ALL TERRAIN");
        style.fontFamily = QStringLiteral("Liberation Serif");
        style.letterHeight = 0.095;
        style.letterSpacing = 1.2;
        break;
    case 6:
        style.tread = Tread::DirectionalArrow;
        style.sidewall = Sidewall::Whitewall;
        break;
    case 7:
        style.tread = Tread::MudTerrain;
        style.sidewall = Sidewall::OutlinedLetters;
        // The lugs are placed for the mud pattern's voids, so this belongs with Tread::MudTerrain.
        // The letters end at 0.725 + 0.095 = 0.82, below the lugs, which start at 0.855.
        style.ruggedShoulders = true;
        style.upperText = QStringLiteral("RIMWISE");
        style.lowerText = QStringLiteral("MUD-TERRAIN");
        style.fontFamily = QStringLiteral("Liberation Sans Narrow");
        style.letterHeight = 0.095;
        style.letterRadius = 0.725;
        style.letterSpacing = 1.25;
        break;
    case 8:
    default:
        style.tread = Tread::Rib;
        // The stripes appear in the side view only and paintLines in the front view only; both are
        // set so that the two views match.
        style.sidewall = Sidewall::Stripes;
        style.paintLines = true;
        break;
    }
    return style;
}

// The lettering is embossed, so it shows through its shading alone.
TireStyle mainTireStyle()
{
    TireStyle style;
    style.tread = Tread::Rib;
    style.embossed = true;
    style.upperText = QStringLiteral("RIMWISE");
    style.lowerText = QStringLiteral("STEEL BELTED RADIAL");
    style.letterHeight = 0.075;
    style.letterSpacing = 1.25;
    return style;
}

} // namespace Artgen
