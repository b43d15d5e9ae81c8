// SPDX-License-Identifier: GPL-3.0-or-later
#include "wheels.h"

#include "emblems.h"
#include "render.h"

#include <QPainterPath>

#include <memory>

namespace Artgen {

namespace {

// A point of the wheel in normalised coordinates (radius 1 = the picture's edge).
struct Spot
{
    // Wheel centre at 0,0 with y growing downwards, as in the picture. That makes phi run
    // clockwise on screen: 0 points right, -Pi / 2 to the top, and a small positive angle lies a
    // little below the right.
    double x;
    double y;
    double r;
    double phi;
};

// What the wheel is at one point: height towards the viewer (in wheel radii),
// material and how much light reaches it.
struct Surface
{
    // Matters through its differences between neighbouring points: drawWheel turns its slope into
    // the surface normal. Adding the same amount everywhere leaves the shading unchanged.
    double height = 0.0;
    Material material;
    // 1.0 is fully lit. Darkening effects multiply into it, so several can overlap, while a part
    // standing proud, such as a nut or a cap, sets it back to 1.0.
    double occlusion = 1.0;
};

enum class Finish { Silver, Chrome, BlackGloss, BlackMatte, Gunmetal, Gold, White, Steel, Machined, Anthracite, Cream };

// Most finishes take a preset from Materials and override a few of its values; Steel fills in a
// default Material instead. The return after the switch covers a value that matches no case and
// gives silver paint.
Material finish(Finish f)
{
    switch (f) {
    case Finish::Silver: return Materials::silverPaint();
    case Finish::Chrome: return Materials::chrome();
    case Finish::BlackGloss: return Materials::blackGloss();
    case Finish::BlackMatte: {
        Material m = Materials::blackGloss();
        m.albedo = {0.075, 0.075, 0.08};
        m.specular = 0.30;
        m.shininess = 18.0;
        m.mirror = 0.05;
        return m;
    }
    case Finish::Gunmetal: return Materials::gunmetal();
    case Finish::Gold: return Materials::gold();
    case Finish::White: {
        Material m = Materials::whitePaint();
        m.specular = 0.45;
        m.shininess = 40.0;
        m.mirror = 0.06;
        return m;
    }
    case Finish::Cream: {
        Material m = Materials::whitePaint();
        m.albedo = {0.93, 0.91, 0.84};
        m.specular = 0.55;
        m.shininess = 50.0;
        m.mirror = 0.08;
        return m;
    }
    case Finish::Steel: {
        Material m;
        m.albedo = {0.20, 0.20, 0.21};
        m.ambient = 0.45;
        m.diffuse = 0.65;
        m.specular = 0.20;
        m.shininess = 16.0;
        m.mirror = 0.04;
        return m;
    }
    case Finish::Machined: {
        Material m = Materials::silverPaint();
        m.albedo = {0.74, 0.75, 0.77};
        m.specular = 0.6;
        m.shininess = 50.0;
        m.mirror = 0.38;
        return m;
    }
    case Finish::Anthracite: {
        Material m = Materials::gunmetal();
        m.albedo = {0.13, 0.135, 0.145};
        return m;
    }
    }
    return Materials::silverPaint();
}

// The seam between face and lip. drawWheel sends radii from here outwards to lip(), and steelFace
// and coverFace end their profiles here at 0.045, the height at which the lip starts. Moving it
// means changing the 0.95 and 0.05 in lip() as well, or a step appears.
constexpr double LipInner = 0.90;

// The rounded lip of the rim, from LipInner to the edge.
Surface lip(const Spot &s, const Material &m)
{
    // t is -1 at radius 0.90, 0 at 0.95 and 1 at the edge, so the height goes from 0.045 up to
    // 0.095 and back. The max() is needed because drawWheel also samples heights slightly beyond
    // radius 1, where 1 - t * t turns negative.
    const double t = (s.r - 0.95) / 0.05;
    return {0.045 + 0.05 * std::sqrt(std::max(0.0, 1.0 - t * t)), m, 1.0};
}

// Seen through the openings of the face: the barrel's inner wall, and the
// brake disc with its red caliper, or just darkness. faceDistance is how far
// the point lies from the nearest edge of the face.
Surface cavity(const Spot &s, double faceDistance, bool brake)
{
    Surface out;
    // Light grows with distance from the face: 0.45 right at the edge, about 0.73 at a distance of
    // 0.035, nearing 0.90 far away. The distance is clamped because spokedFace also calls this for
    // points on the face, where it is negative.
    const double near = 1.0 - std::exp(-std::max(0.0, faceDistance) / 0.035);
    out.occlusion = 0.45 + 0.45 * near;
    Material barrel = Materials::darkCavity();
    barrel.albedo = grey(0.16);
    barrel.specular = 0.15;
    // The barrel wall climbs from the cavity floor to just under the lip. This test comes before
    // the brake parts, so they end at radius 0.78.
    if (s.r > 0.78) {
        out.height = mix(-0.30, 0.03, smoothstep(0.78, LipInner, s.r));
        out.material = barrel;
        return out;
    }
    out.height = -0.30;
    if (!brake) {
        out.material = Materials::darkCavity();
        return out;
    }
    // caliper at the right, slightly low
    const double dphi = centred(s.phi - 0.18, 2 * Pi);
    // Negative inside a rectangle bent along the circle: 0.24 to either side along the arc and
    // 0.115 to either side of radius 0.68. At the centre line, the larger of the two terms is
    // -0.115.
    const double box = std::max(std::fabs(dphi) * s.r - 0.24, std::fabs(s.r - 0.68) - 0.115);
    if (box < 0.0) {
        // q is 0 at the caliper's edge and 1 from 0.04 inwards, which rounds the height from -0.23
        // at the edge to a flat -0.20.
        const double q = clamp01(-box / 0.04);
        out.height = -0.20 - 0.03 * (1.0 - q) * (1.0 - q);
        out.material = Materials::redPaint();
        out.occlusion *= 0.85;
        return out;
    }
    if (s.r > 0.38) {
        Material rotor = Materials::silverPaint();
        // Fine turning marks: the sine repeats about every 0.009 in radius and moves the grey
        // between 0.17 and 0.23.
        rotor.albedo = grey(0.20 + 0.03 * std::sin(s.r * 700.0));
        rotor.mirror = 0.08;
        out.material = rotor;
        // the rotor's outer edge, and its vented rim
        out.height -= 0.02 * smoothstep(0.72, 0.76, s.r);
        out.occlusion *= 1.0 - 0.45 * smoothstep(0.70, 0.76, s.r);
        // cross-drilled holes, staggered on three circles
        const int ring = s.r < 0.49 ? 0 : (s.r < 0.60 ? 1 : 2);
        // The three circles lie at 0.44, 0.55 and 0.66. The limits that choose the ring fall
        // roughly midway between them, so a point is tested against one circle alone.
        const double holeR = 0.44 + 0.11 * ring;
        // Folds the angle to the nearest of 18 holes, so one distance test serves the whole
        // circle. Each ring is turned 0.09 radians from the one before, about a quarter of the
        // hole spacing.
        const double a = centred(s.phi + ring * 0.09, 2 * Pi / 18);
        const double hx = s.r * std::cos(a) - holeR;
        const double hy = s.r * std::sin(a);
        const double hd = std::sqrt(hx * hx + hy * hy);
        out.occlusion *= 0.35 + 0.65 * smoothstep(0.016, 0.024, hd);
        // the caliper's shadow on the disc
        out.occlusion *= 0.55 + 0.45 * smoothstep(0.0, 0.06, box);
        return out;
    }
    // What remains is the centre of the brake, inside radius 0.38, standing slightly higher than
    // the cavity floor.
    out.height = -0.27;
    Material hat = Materials::darkCavity();
    hat.albedo = grey(0.13);
    out.material = hat;
    return out;
}

// Lengths are in wheel radii. spokedFace, steelFace and the imitation bolts of coverFace all pass
// one of these to hubDetails.
struct Hub
{
    double radius = 0.30;       // where the hub ends
    int lugs = 5;
    double lugCircle = 0.19;
    // The pocket round a nut is 1.55 times this radius. Zero leaves out nuts and pockets
    // altogether, as no distance is below zero; the white steel wheel relies on that.
    double nutRadius = 0.04;
    // Radius of the cap, or of the opening when bore is set. With bore set and a radius of 0,
    // hubDetails draws nuts and nothing else.
    double capRadius = 0.12;
    Finish cap = Finish::Silver;
    double phase = -Pi / 2;     // first lug
    bool bore = false;          // open centre instead of a cap
};

// Lug nuts in their pockets and the centre cap, on a hub of height base.
void hubDetails(const Spot &s, const Hub &hub, double base, const Layer *emblem, Surface *out)
{
    // Cheap way out for points beyond both nuts and cap. With the defaults that is past 0.27,
    // while the pockets reach 0.19 + 0.062 = 0.252.
    if (s.r > hub.lugCircle + hub.nutRadius * 2.0 && s.r > hub.capRadius * 1.1)
        return;
    // lug nuts
    const double period = 2 * Pi / hub.lugs;
    // Turns the angle into an offset from the nearest nut, so the code below handles a single nut
    // placed at lugCircle on the x axis.
    const double a = centred(s.phi - hub.phase, period);
    const double ox = s.r * std::cos(a) - hub.lugCircle;
    const double oy = s.r * std::sin(a);
    const double d = std::sqrt(ox * ox + oy * oy);
    const double pocket = hub.nutRadius * 1.55;
    if (d < pocket) {
        // The smoothstep edges run from high to low, so the depth grows inwards. A nut radius of
        // 0.04 gives a pocket of 0.062, with the full depth of 0.035 reached at about 0.048.
        const double depth = 0.035 * smoothstep(pocket, pocket * 0.78, d);
        out->height = base - depth;
        out->occlusion *= 1.0 - 0.35 * smoothstep(pocket, hub.nutRadius, d);
        if (d < hub.nutRadius) {
            const double t = d / hub.nutRadius;
            // The nut's dome starts on the pocket floor at its edge and tops out 0.01 above the
            // hub. It replaces the pocket's height and shading, so it has to come after them.
            out->height = base - 0.035 + 0.045 * std::sqrt(std::max(0.0, 1.0 - t * t));
            out->material = Materials::chrome();
            out->occlusion = 1.0;
        }
        // Nuts take precedence where a pocket and the cap's seam overlap, since the cap code is
        // not reached.
        return;
    }
    if (hub.bore) {
        if (s.r < hub.capRadius) {
            // The wall of the opening drops by 0.2 over the outer fifth of its radius and is flat
            // inside that.
            out->height = base - 0.2 * smoothstep(hub.capRadius, hub.capRadius * 0.8, s.r);
            out->material = Materials::darkCavity();
            out->occlusion = 0.5;
        }
        return;
    }
    // centre cap, a low dome with a seam round it
    if (s.r < hub.capRadius * 1.12) {
        // The product of a rising and a falling step peaks at 1 exactly on the cap's radius and
        // fades to 0 at 1.12 and 0.94 times that radius.
        const double seam = smoothstep(hub.capRadius * 1.12, hub.capRadius, s.r) * smoothstep(hub.capRadius * 0.94, hub.capRadius, s.r);
        out->occlusion *= 1.0 - 0.5 * seam;
        if (s.r < hub.capRadius) {
            const double t = s.r / hub.capRadius;
            // Starts 0.01 above the hub at the cap's edge, so the cap reads as a separate part,
            // and rises to 0.045 above it in the centre.
            out->height = base + 0.01 + 0.035 * std::sqrt(std::max(0.0, 1.0 - t * t));
            out->material = finish(hub.cap);
            out->occlusion = 1.0;
            if (emblem) {
                // The emblem is looked up in the same wheel coordinates it was painted in. Its
                // colour replaces the red paint's albedo, and its alpha gives soft edges over the
                // cap.
                const Layer::Value v = emblem->at(s.x, s.y);
                if (v.alpha > 0.0) {
                    Material red = Materials::redPaint();
                    red.albedo = v.colour;
                    out->material = mixMaterials(out->material, red, v.alpha);
                }
            }
        }
    }
}

struct Spokes
{
    int count = 5;
    // Inside hub and outside rim the face is solid; the openings lie between them. rim must stay
    // larger than hub, because spokeDistance divides by their difference.
    double hub = 0.30;
    double rim = 0.86;
    double widthHub = 0.22;   // full width at the hub
    double widthRim = 0.15;   // full width at the rim
    // The spoke's centre line sits at phase + twist * t * t, t going from 0 at the hub to 1 at the
    // rim, so positive values sweep clockwise on screen.
    double twist = 0.0;       // radians turned from hub to rim
    double phase = -Pi / 2;
    bool split = false;       // two parallel spokes, or a fork
    double splitGap = 0.03;
    double forkAt = 0.0;      // 0: parallel from the hub; else where the fork opens (0..1)
    bool mesh = false;        // spokes twisted both ways, crossing in a lattice
    // How much higher the face stands at the hub than at the rim end of the spokes.
    double dish = 0.10;
};

// Signed distance to the face (spokes, hub and outer ring): negative on it.
double spokeDistance(const Spokes &sp, double r, double phi, double *along)
{
    // Position along the spoke, clamped so that hub and outer ring keep the values of the spoke's
    // nearer end. The caller gets it back to shape the dish.
    const double t = clamp01((r - sp.hub) / (sp.rim - sp.hub));
    *along = t;
    const double period = 2 * Pi / sp.count;
    auto distanceFor = [&](double twist) {
        // The square makes the spoke leave the hub radially and bend more and more towards the
        // rim. centred() then folds the angle to the nearest spoke.
        const double d = centred(phi - sp.phase - twist * t * t, period);
        // A leaning spoke is wider along the arc than across. Dividing by this slope's length
        // factor gives the distance across, so a swirl keeps its width. For the swirl design at
        // the rim the slope is 0.86 * 1.15 * 2 / 0.56, about 3.5, and the arc distance is divided
        // by about 3.7.
        const double slope = r * twist * 2.0 * t / (sp.rim - sp.hub);
        return std::fabs(d) * r / std::sqrt(1.0 + slope * slope);
    };
    // Taking the smaller distance joins the two opposite sets of spokes into a lattice.
    const double dist = sp.mesh ? std::min(distanceFor(sp.twist), distanceFor(-sp.twist)) : distanceFor(sp.twist);
    const double w = mix(sp.widthHub, sp.widthRim, t) / 2.0;
    double sd;
    if (sp.split) {
        // With a fork, spread stays 0 up to forkAt, which leaves one full-width spoke, then grows
        // to 1 at t = 0.95 as the arms part. Without one it is 1 all along.
        const double spread = sp.forkAt > 0.0 ? smoothstep(sp.forkAt, 0.95, t) : 1.0;
        const double sub = sp.forkAt > 0.0 ? w * mix(1.0, 0.5, spread) : w * 0.5;
        // Offset of each arm from the centre line. The silver double five-spoke at the hub has w =
        // 0.10 and a gap of 0.035: the offset is 0.0675 and the half width 0.05, so an arm covers
        // 0.0175 to 0.1175 and the gap comes out at 0.035.
        const double off = spread * (sp.splitGap / 2.0 + w * 0.5);
        // dist is already an absolute value, so this one expression covers the arms on both sides.
        sd = std::fabs(dist - off) - sub;
    } else {
        sd = dist - w;
    }
    // Joins the hub disc and, next, the outer ring to the spokes. smoothMin in place of a plain
    // minimum rounds the inner corners where they meet.
    sd = smoothMin(sd, r - sp.hub, 0.04);
    sd = smoothMin(sd, sp.rim - r, 0.035);
    return sd;
}

Surface spokedFace(const Spot &s, const Spokes &sp, const Material &face, const Material *edges, bool brake,
                   const Hub &hub, const Layer *emblem, double aa)
{
    double t;
    const double sd = spokeDistance(sp, s.r, s.phi, &t);
    // Worked out before the early return because the blend along the edge needs it as well.
    const Surface hole = cavity(s, sd, brake);
    if (sd > aa)
        return hole;
    Surface on;
    on.material = face;
    // 0 at the edge and 1 from 0.035 inwards; the height formula uses it to round the spoke's
    // sides down by up to 0.035.
    const double q = clamp01(-sd / 0.035);
    on.height = 0.06 + sp.dish * std::pow(1.0 - t, 1.3) - 0.035 * (1.0 - q) * (1.0 - q);
    // The edge material fills the outer 0.016 or so of a spoke and has given way to the face
    // material by about 0.026 from the edge.
    if (edges)
        on.material = mixMaterials(*edges, face, smoothstep(0.45, 0.75, q));
    if (s.r < sp.hub + 0.06)
        hubDetails(s, hub, 0.06 + sp.dish, emblem, &on);
    if (sd < -aa)
        return on;
    // Share of the point covered by the face: 1 at -aa, one half on the edge, 0 at aa. Height,
    // material and occlusion are all mixed by it over a band two samples wide, which softens the
    // outline.
    const double c = smoothstep(aa, -aa, sd);
    Surface out;
    out.height = mix(hole.height, on.height, c);
    out.material = mixMaterials(hole.material, on.material, c);
    out.occlusion = mix(hole.occlusion, on.occlusion, c);
    return out;
}

struct SteelDisc
{
    int holes = 8;
    double holeAt = 0.58;
    double holeRadius = 0.065;
    bool oblong = false;          // oblong slots along the circle instead of round holes
    // Measured along the arc from the slot's centre, without the rounded ends: holeRadius adds to
    // it and is also half the slot's width. The slot mag's 0.13 and 0.07 give 0.20 to either side.
    double slotHalfLength = 0.10;
    double holePhase = -Pi / 2;
};

// A pressed steel face: a trough inside the barrel, a dished disc with a
// pressed ring and vent holes, the hub in the middle.
Surface steelFace(const Spot &s, const SteelDisc &disc, const Material &paint, const Hub &hub, const Layer *emblem,
                  double aa)
{
    const double r = s.r;
    double h;
    // The three pieces of the profile have to meet: 0.03 at radius 0.70, -0.07 at 0.80, and 0.045
    // at LipInner, where the lip takes over. Change a value at a joint on both sides of it.
    if (r < 0.70) {
        h = 0.03 + 0.10 * (1.0 - r / 0.70);
        // Position across the pressed ring, a bump 0.022 high centred on radius 0.44 that fades
        // out within a few hundredths.
        const double ridge = (r - 0.44) / 0.03;
        h += 0.022 * std::exp(-ridge * ridge);
        h += 0.03 * smoothstep(0.30, 0.24, r);
    } else if (r < 0.80) {
        h = mix(0.03, -0.07, smoothstep(0.70, 0.80, r));
    } else {
        h = mix(-0.07, 0.045, smoothstep(0.80, LipInner, r));
    }
    Surface on{h, paint, 1.0};
    // the trough between disc and barrel lies in shadow
    on.occlusion = 1.0 - 0.35 * std::exp(-((r - 0.79) / 0.04) * ((r - 0.79) / 0.04));

    // Also keeps the division below away from zero for a disc without holes.
    if (disc.holes > 0) {
        const double period = 2 * Pi / disc.holes;
        const double a = centred(s.phi - disc.holePhase, period);
        double d;
        if (disc.oblong) {
            // Distance to a rounded slot: zero along the straight middle part, then counted from
            // its end. Using arc length bends the slot to follow the circle.
            const double alongArc = std::max(0.0, std::fabs(a) * r - disc.slotHalfLength);
            const double across = r - disc.holeAt;
            d = std::sqrt(alongArc * alongArc + across * across) - disc.holeRadius;
        } else {
            const double ox = r * std::cos(a) - disc.holeAt;
            const double oy = r * std::sin(a);
            d = std::sqrt(ox * ox + oy * oy) - disc.holeRadius;
        }
        // a rolled edge round every hole
        on.height += 0.018 * std::exp(-(d / 0.025) * (d / 0.025)) - 0.01 * smoothstep(0.02, -0.005, d);
        if (d < aa) {
            // d is negative inside the hole, so -d is the distance from its edge. The added 0.01
            // makes the rim of the hole start at about 0.56 of the light instead of 0.45.
            const Surface hole = cavity(s, -d + 0.01, false);
            // Runs the opposite way from the blend in spokedFace, as d is positive on the metal
            // here: 1 means all metal.
            const double c = smoothstep(-aa, aa, d);
            on.height = mix(hole.height, on.height, c);
            on.material = mixMaterials(hole.material, on.material, c);
            on.occlusion = mix(hole.occlusion, on.occlusion, c);
            return on;
        }
    }
    // Takes the plain profile h as its base, not on.height, so the raised edge of a vent hole does
    // not lift the hub parts.
    hubDetails(s, hub, h, emblem, &on);
    return on;
}

// Plain and Novelty share the same shape in coverFace; what sets the novelty cover apart is the
// decal laid over it.
enum class CoverKind { Slotted, FakeSpokes, Plain, Novelty };

// A wheel cover pressed onto a black steel wheel.
Surface coverFace(const Spot &s, CoverKind kind, const Material &paint, const Layer *decal, const Layer *emblem,
                  double aa)
{
    const double r = s.r;
    const double edge = 0.885;
    if (r > edge) {
        // the steel wheel's rim between cover and lip
        Surface gap{mix(-0.02, 0.045, smoothstep(edge, LipInner, r)), finish(Finish::BlackMatte), 0.6};
        return gap;
    }
    const double t = r / edge;
    // A dome 0.18 high in the centre and 0.06 at the edge, before the edge is rolled down. The
    // max() keeps the base of pow() from going negative, which would give NaN with a fractional
    // exponent.
    double h = 0.06 + 0.12 * std::pow(std::max(0.0, 1.0 - t * t), 0.8);
    // rolled outer edge
    h -= 0.03 * smoothstep(0.93, 1.0, t);
    const double ring = (r - 0.80) / 0.02;
    h += 0.012 * std::exp(-ring * ring);
    Surface out{h, paint, 1.0};
    if (kind == CoverKind::Slotted) {
        // Ten slots, the first at the top, since phi + Pi / 2 is zero there.
        const double a = centred(s.phi + Pi / 2, 2 * Pi / 10);
        // The slots run along the radius: a straight part from 0.55 to 0.77, plus rounded ends of
        // 0.032.
        const double along = std::max(0.0, std::fabs(r - 0.66) - 0.11);
        const double across = std::fabs(a) * r;
        const double d = std::sqrt(along * along + across * across) - 0.032;
        out.height += 0.015 * std::exp(-(d / 0.02) * (d / 0.02));
        if (d < aa) {
            const double c = smoothstep(-aa, aa, d);
            out.height = mix(h - 0.12, out.height, c);
            out.material = mixMaterials(Materials::darkCavity(), paint, c);
            out.occlusion = mix(0.5, 1.0, c);
        }
        const double inner = (r - 0.42) / 0.018;
        out.height += 0.012 * std::exp(-inner * inner);
    } else if (kind == CoverKind::FakeSpokes) {
        Spokes sp;
        sp.count = 8;
        sp.hub = 0.28;
        sp.rim = 0.76;
        sp.widthHub = 0.13;
        sp.widthRim = 0.10;
        double along;
        // The same distance function that cuts real openings serves here as a relief map: negative
        // means a raised spoke, positive a painted recess.
        const double sd = spokeDistance(sp, r, s.phi, &along);
        const double raised = smoothstep(0.012, -0.012, sd);
        // Spokes rise by 0.03 and recesses sink by 0.02. The last factor fades the sinking out
        // between radius 0.70 and 0.76, so the recess runs up smoothly to the outer ring.
        out.height += 0.03 * raised - 0.02 * (1.0 - raised) * smoothstep(0.76, 0.70, r);
        Material recess = finish(Finish::Gunmetal);
        recess.albedo = grey(0.16);
        out.material = mixMaterials(recess, paint, raised);
        // imitation bolts
        Hub bolts;
        bolts.lugs = 8;
        bolts.lugCircle = 0.70;
        bolts.nutRadius = 0.025;
        bolts.capRadius = 0.0;
        // Half a spacing off the spokes' phase, which puts each bolt midway between two spokes.
        bolts.phase = -Pi / 2 + Pi / 8;
        bolts.bore = true;
        // Limits the call to a band round the bolts, whose pockets reach 0.025 * 1.55, about
        // 0.039. The height goes in by value, so hubDetails can overwrite out without disturbing
        // its own base.
        if (std::fabs(r - 0.70) < 0.05)
            hubDetails(s, bolts, out.height, nullptr, &out);
    } else {
        const double ridge = (r - 0.58) / 0.02;
        out.height += 0.01 * std::exp(-ridge * ridge);
    }
    if (decal) {
        const Layer::Value v = decal->at(s.x, s.y);
        if (v.alpha > 0.0) {
            // Starting from the cover's paint keeps its gloss, and the picture changes the colour
            // alone.
            Material ink = paint;
            ink.albedo = v.colour;
            out.material = mixMaterials(out.material, ink, v.alpha);
        }
    }
    if (emblem && r < 0.14) {
        const double cap = (r - 0.13) / 0.012;
        out.occlusion *= 1.0 - 0.4 * std::exp(-cap * cap);
        const Layer::Value v = emblem->at(s.x, s.y);
        if (v.alpha > 0.0) {
            Material red = Materials::redPaint();
            red.albedo = v.colour;
            out.material = mixMaterials(out.material, red, v.alpha);
        }
    }
    return out;
}

// The brand's emblem: a red R on the centre cap.
std::unique_ptr<Layer> makeEmblem(double capRadius, QColor colour = QColor(200, 16, 16))
{
    auto layer = std::make_unique<Layer>(256, 0.2);
    QPainter *p = layer->begin();
    const QFont font = pixelFont(QStringLiteral("Liberation Sans"), 100, true);
    QPainterPath glyph = textPath(QStringLiteral("R"), font);
    const QRectF b = glyph.boundingRect();
    // Makes the letter 1.05 times the cap's radius tall, whatever size the font has: 0.126 for a
    // radius of 0.12.
    const double scale = capRadius * 1.05 / b.height();
    QTransform t;
    t.scale(scale, scale);
    // QTransform applies the latest operation first, so the glyph is centred on the origin in font
    // units and then scaled. Swapping the two calls would shift it by unscaled amounts.
    t.translate(-b.center().x(), -b.center().y());
    p->setPen(Qt::NoPen);
    p->setBrush(colour);
    p->drawPath(t.map(glyph));
    layer->finish();
    return layer;
}

// The novelty cover's picture: a cartoon face in a red ring, and for the
// marked cover a red painted cross over it.
std::unique_ptr<Layer> makeNoveltyDecal(bool crossedOut)
{
    auto layer = std::make_unique<Layer>(1024, 1.0);
    QPainter *p = layer->begin();
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(198, 24, 24));
    // Two circles in one path leave a ring, because QPainterPath fills by the odd-even rule unless
    // told otherwise.
    QPainterPath ring;
    ring.addEllipse(QPointF(0, 0), 0.86, 0.86);
    ring.addEllipse(QPointF(0, 0), 0.76, 0.76);
    p->drawPath(ring);
    // white dots round the ring
    p->setBrush(QColor(245, 240, 228));
    for (int i = 0; i < 24; ++i) {
        const double a = 2 * Pi * i / 24;
        p->drawEllipse(QPointF(0.81 * std::cos(a), 0.81 * std::sin(a)), 0.018, 0.018);
    }
    paintCartoonFace(p, QRectF(-0.66, -0.62, 1.32, 1.24));
    if (crossedOut) {
        // A fixed seed, shared by both strokes and their drips. An extra draw anywhere shifts the
        // values for all that is painted after it.
        Random random(1618);
        auto stroke = [&](QPointF a, QPointF b, double width) {
            // a brush stroke with a ragged edge
            const QPointF dir = (b - a) / std::hypot(b.x() - a.x(), b.y() - a.y());
            // Unit normal to the stroke. The two ends must differ, as the direction is divided by
            // their distance.
            const QPointF n(-dir.y(), dir.x());
            QPainterPath path;
            const int steps = 24;
            QList<QPointF> left, right;
            for (int i = 0; i <= steps; ++i) {
                const double t = double(i) / steps;
                const QPointF c = a + (b - a) * t;
                // Width factor along the stroke: 0.55 at the start, full at about t = 0.42, and
                // 0.55 again from t = 0.83 to the end.
                const double taper = 0.55 + 0.45 * std::sin(Pi * std::min(1.0, t * 1.2));
                left.append(c + n * (width * taper * (1.0 + 0.12 * random.gaussian())));
                right.append(c - n * (width * taper * (1.0 + 0.12 * random.gaussian())));
            }
            path.moveTo(left.first());
            for (const QPointF &pt : left)
                path.lineTo(pt);
            // Goes back along the other side, so the outline closes without crossing itself at the
            // ends. The signed index lets the loop stop below 0.
            for (int i = right.size() - 1; i >= 0; --i)
                path.lineTo(right[i]);
            path.closeSubpath();
            p->drawPath(path);
            // drips
            for (int i = 0; i < 3; ++i) {
                const double t = random.range(0.25, 0.85);
                // A drip starts on the stroke's centre line, between 25 and 85 percent of the way,
                // and hangs straight down because y grows downwards.
                const QPointF c = a + (b - a) * t;
                const double len = random.range(0.06, 0.16);
                const double w = width * random.range(0.18, 0.3);
                QPainterPath drip;
                drip.addRoundedRect(QRectF(c.x() - w / 2, c.y(), w, len), w / 2, w / 2);
                drip.addEllipse(QPointF(c.x(), c.y() + len), w * 0.75, w * 0.75);
                p->drawPath(drip);
            }
        };
        p->setBrush(QColor(214, 10, 10));
        stroke(QPointF(-0.62, -0.58), QPointF(0.60, 0.62), 0.075);
        stroke(QPointF(0.62, -0.60), QPointF(-0.58, 0.60), 0.07);
    }
    layer->finish();
    return layer;
}

} // namespace

// -1 matches no case in drawWheel, so the defaults set up there are the main wheel. A gallery
// index outside 0 to 20 gives the same wheel.
WheelDesign mainWheelDesign() { return WheelDesign{-1}; }
WheelDesign galleryWheelDesign(int index) { return WheelDesign{index}; }

QImage drawWheel(int width, int height, const WheelDesign &design, int density)
{
    const int k = 3;
    // Sets the width of soft edges and the step for measuring slopes. A width of 200 at density 1
    // gives 1 / 300.
    const double aa = 1.0 / (k * width * density / 2.0);  // one sample, in wheel radii

    // defaults: silver five-spoke alloy with a red R on its cap
    Spokes spokes;
    Hub hub;
    Material face = finish(Finish::Silver);
    Material lipMaterial = finish(Finish::Machined);
    // Null means spokes of a single material. When set, it points at edgeMaterial below, a local
    // that lives until rendering is done.
    const Material *edges = nullptr;
    Material edgeMaterial;
    bool brake = true;
    bool pinstripe = false;
    enum class Kind { Spoked, Steel, Cover } kind = Kind::Spoked;
    SteelDisc disc;
    CoverKind cover = CoverKind::Plain;
    std::unique_ptr<Layer> decal;
    bool emblemOnCap = true;
    QColor emblemColour(200, 16, 16);

    // Each case states just its departures from the defaults above, so changing a default alters
    // every design that does not override it.
    switch (design.index) {
    case 0:  // silver steel wheel, round holes, small chrome cap
        kind = Kind::Steel;
        face = lipMaterial = finish(Finish::Silver);
        disc.holes = 8;
        hub.cap = Finish::Chrome;
        hub.capRadius = 0.13;
        emblemOnCap = false;
        break;
    case 1:  // chrome five-point star
        face = lipMaterial = finish(Finish::Chrome);
        spokes.widthHub = 0.27;
        spokes.widthRim = 0.21;
        spokes.dish = 0.14;
        brake = false;
        hub.cap = Finish::Chrome;
        break;
    case 2:  // slotted hubcap
        kind = Kind::Cover;
        cover = CoverKind::Slotted;
        face = finish(Finish::Silver);
        lipMaterial = finish(Finish::BlackMatte);
        break;
    case 3:  // black six-spoke off-road wheel with a machined lip
        face = finish(Finish::BlackMatte);
        lipMaterial = finish(Finish::Machined);
        spokes.count = 6;
        spokes.widthHub = 0.21;
        spokes.widthRim = 0.17;
        spokes.dish = 0.06;
        hub.lugs = 6;
        hub.cap = Finish::BlackGloss;
        emblemColour = QColor(200, 200, 204);
        break;
    case 4:  // silver double five-spoke
        spokes.split = true;
        spokes.widthHub = 0.20;
        spokes.widthRim = 0.19;
        spokes.splitGap = 0.035;
        break;
    case 5:  // gold twelve-spoke with a polished lip
        face = finish(Finish::Gold);
        lipMaterial = finish(Finish::Chrome);
        spokes.count = 12;
        spokes.hub = 0.27;
        spokes.widthHub = 0.075;
        spokes.widthRim = 0.055;
        spokes.dish = 0.07;
        hub.cap = Finish::Gold;
        hub.radius = 0.27;
        break;
    case 6:  // chrome slot mag
        kind = Kind::Steel;
        face = lipMaterial = finish(Finish::Chrome);
        disc.holes = 5;
        disc.oblong = true;
        disc.holeAt = 0.57;
        disc.holeRadius = 0.07;
        disc.slotHalfLength = 0.13;
        // Half a slot spacing away from the top, which leaves solid metal there between two slots.
        disc.holePhase = -Pi / 2 + Pi / 5;
        hub.cap = Finish::Chrome;
        break;
    case 7:  // gunmetal ten-spoke
        face = finish(Finish::Gunmetal);
        spokes.count = 10;
        spokes.widthHub = 0.10;
        spokes.widthRim = 0.075;
        spokes.dish = 0.08;
        hub.cap = Finish::Gunmetal;
        break;
    case 8:  // white steel wheel with a chrome cap
        kind = Kind::Steel;
        face = lipMaterial = finish(Finish::White);
        disc.holes = 6;
        disc.holeRadius = 0.075;
        hub.cap = Finish::Chrome;
        hub.capRadius = 0.2;
        // Zero for both removes the nuts, leaving the large cap alone on the hub.
        hub.lugCircle = 0.0;
        hub.nutRadius = 0.0;
        emblemOnCap = false;
        break;
    case 9:  // black steel wheel with oblong slots
        kind = Kind::Steel;
        face = lipMaterial = finish(Finish::BlackGloss);
        disc.holes = 5;
        disc.oblong = true;
        disc.holeRadius = 0.045;
        disc.slotHalfLength = 0.09;
        disc.holeAt = 0.60;
        hub.cap = Finish::BlackGloss;
        emblemColour = QColor(190, 190, 196);
        break;
    case 10:  // hubcap imitating eight spokes
        kind = Kind::Cover;
        cover = CoverKind::FakeSpokes;
        face = finish(Finish::Silver);
        lipMaterial = finish(Finish::BlackMatte);
        break;
    case 11:  // polished six Y-spoke
        face = finish(Finish::Machined);
        spokes.count = 6;
        spokes.split = true;
        spokes.forkAt = 0.35;
        spokes.widthHub = 0.15;
        spokes.widthRim = 0.20;
        spokes.splitGap = 0.05;
        hub.lugs = 6;
        break;
    case 12:  // gloss black five-spoke with a red pinstripe
        face = finish(Finish::BlackGloss);
        lipMaterial = finish(Finish::BlackGloss);
        pinstripe = true;
        spokes.widthHub = 0.19;
        spokes.widthRim = 0.12;
        spokes.dish = 0.12;
        hub.cap = Finish::BlackGloss;
        break;
    case 13:  // silver cross-spoke mesh
        face = finish(Finish::Silver);
        lipMaterial = finish(Finish::Chrome);
        spokes.count = 10;
        spokes.mesh = true;
        spokes.twist = 0.55;
        spokes.hub = 0.27;
        spokes.widthHub = 0.06;
        spokes.widthRim = 0.05;
        spokes.dish = 0.06;
        brake = false;
        break;
    case 14:  // chrome eight-spoke
        face = lipMaterial = finish(Finish::Chrome);
        spokes.count = 8;
        spokes.widthHub = 0.14;
        spokes.widthRim = 0.12;
        spokes.dish = 0.12;
        hub.cap = Finish::Chrome;
        brake = false;
        break;
    case 15:  // two-tone ten-spoke: machined faces, dark sides
        face = finish(Finish::Machined);
        edgeMaterial = finish(Finish::Anthracite);
        edges = &edgeMaterial;
        spokes.count = 10;
        spokes.widthHub = 0.12;
        spokes.widthRim = 0.09;
        hub.cap = Finish::Anthracite;
        break;
    case 16:  // the novelty cover, painted over in red
    case 18:  // the novelty cover
        kind = Kind::Cover;
        cover = CoverKind::Novelty;
        face = finish(Finish::Cream);
        lipMaterial = finish(Finish::Chrome);
        // The two novelty covers differ in nothing but the red cross, painted for index 16.
        decal = makeNoveltyDecal(design.index == 16);
        emblemOnCap = false;
        break;
    case 17:  // swirl
        face = finish(Finish::Machined);
        spokes.count = 6;
        spokes.twist = 1.15;
        spokes.widthHub = 0.17;
        spokes.widthRim = 0.085;
        spokes.dish = 0.12;
        hub.lugs = 5;
        break;
    case 19:  // plain hubcap
        kind = Kind::Cover;
        cover = CoverKind::Plain;
        face = finish(Finish::Chrome);
        lipMaterial = finish(Finish::BlackMatte);
        emblemColour = QColor(40, 40, 44);
        break;
    case 20:  // plain steel wheel
        kind = Kind::Steel;
        face = lipMaterial = finish(Finish::Steel);
        disc.holes = 4;
        disc.holeRadius = 0.045;
        disc.holeAt = 0.56;
        disc.holePhase = -Pi / 4;
        hub.bore = true;
        hub.capRadius = 0.09;
        emblemOnCap = false;
        break;
    default:
        break;
    }
    hub.radius = spokes.hub;
    std::unique_ptr<Layer> emblem;
    // Covers have no hub cap, so their letter uses a fixed 0.12 that fits the ring coverFace
    // darkens at 0.13. Without an emblem the pointer stays null, which the face functions test
    // for.
    if (emblemOnCap)
        emblem = makeEmblem(kind == Kind::Cover ? 0.12 : hub.capRadius, emblemColour);

    auto surfaceAt = [&](double x, double y) -> Surface {
        Spot s{x, y, std::sqrt(x * x + y * y), std::atan2(y, x)};
        // Tested first, so the face functions are called just for radii below LipInner.
        if (s.r >= LipInner) {
            Surface out = lip(s, lipMaterial);
            if (pinstripe) {
                // Full red within 0.006 of radius 0.918, fading out by 0.012.
                const double w = smoothstep(0.012, 0.006, std::fabs(s.r - 0.918));
                out.material = mixMaterials(out.material, Materials::redPaint(), w);
            }
            return out;
        }
        switch (kind) {
        case Kind::Steel: return steelFace(s, disc, face, hub, emblem.get(), aa);
        case Kind::Cover: return coverFace(s, cover, face, decal.get(), emblem.get(), aa);
        case Kind::Spoked: break;
        }
        return spokedFace(s, spokes, face, edges, brake, hub, emblem.get(), aa);
    };

    // Each axis is scaled by its own half size, so a picture that is not square shows the wheel as
    // an ellipse filling it.
    const double sx = width / 2.0;
    const double sy = height / 2.0;
    return renderSupersampled(width, height, k, [&](double px, double py) -> Pixel {
        const double x = (px - sx) / sx;
        const double y = (py - sy) / sy;
        if (x * x + y * y > 1.0)
            return {{}, 0.0};
        const double e = aa;
        const Surface c = surfaceAt(x, y);
        // Slope by central difference, one sample to each side. Together with the centre point,
        // every visible sample evaluates the surface five times, so work added to surfaceAt counts
        // fivefold.
        const double dx = (surfaceAt(x + e, y).height - surfaceAt(x - e, y).height) / (2 * e);
        const double dy = (surfaceAt(x, y + e).height - surfaceAt(x, y - e).height) / (2 * e);
        // The normal leans away from rising ground: a flat spot gives (0, 0, 1), straight at the
        // viewer, and a slope of 1 in x tilts it 45 degrees to the left.
        return {shade(c.material, Vec3(-dx, -dy, 1.0).normalized(), c.occlusion), 1.0};
    }, density);
}

} // namespace Artgen
