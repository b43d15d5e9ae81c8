// SPDX-License-Identifier: GPL-3.0-or-later
#include "emblems.h"

#include "render.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainterPath>

namespace Artgen {

namespace {

// Draws the program's lettering, arrows, sign cards, logo, icons and cartoon face. Captions and
// signs are painted straight at the output resolution, while the title, arrows, logo streaks and
// face are painted on a canvas k times larger and reduced with downsample(). The logo's wheel is
// instead computed point by point from a height profile and shaded; drawLogo() and drawIcon()
// share it. Layout is in picture pixels throughout, and the density multiplies it either through
// the painter's scale or in the numbers themselves.
QImage transparentImage(int w, int h)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so it must be filled before anything is blended onto
    // it.
    image.fill(Qt::transparent);
    return image;
}

// White caption text as the size panel shows it on the dark tread strip:
// hinted at picture resolution for crisp small letters, over a soft shadow.
struct CaptionLine
{
    QString text;
    bool small;
    double centreY;  // where the middle of the capitals (or of the x-height) lies
};

QImage drawCaption(int width, int height, const QList<CaptionLine> &lines, int density)
{
    // At a higher density the letters are set in a larger font, so that they
    // are hinted at the resolution they are drawn at.
    QImage image = transparentImage(width * density, height * density);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont big(QStringLiteral("Liberation Sans"));
    big.setPixelSize(12 * density);
    big.setBold(true);
    QFont small(QStringLiteral("Liberation Sans"));
    small.setPixelSize(9 * density);
    small.setItalic(true);
    for (const CaptionLine &line : lines) {
        const QFont &font = line.small ? small : big;
        const QFontMetricsF fm(font);
        // Text is placed by its baseline, so half the letter height is added to get there from the
        // wanted middle. Rounding then puts the baseline on a whole image pixel: centre 5.5 at
        // density 1 with capitals 8 high gives 9.5, drawn at 10.
        const double middle = line.small ? fm.xHeight() / 2.0 : fm.capHeight() / 2.0;
        const double baseline = std::round(line.centreY * density + middle);
        p.setFont(font);
        p.setPen(QColor(0, 0, 0, 150));
        // The shadow goes down first, one picture pixel right of and below the letters, so that
        // the text covers it.
        p.drawText(QPointF(2 * density, baseline + density), line.text);
        p.setPen(line.small ? QColor(230, 230, 230) : Qt::white);
        p.drawText(QPointF(density, baseline), line.text);
    }
    return image;
}

// The logo's wheel: a black tire with tread notches on a five-spoke silver
// rim, and the red centre cap with a white R. Coordinates are normalised to
// the tire's radius. The disc is size picture pixels across.
QImage drawLogoDisc(int size, int density)
{
    // Small discs get the higher sampling factor: the logo's 46-pixel disc uses 6, a 128-pixel
    // icon 4.
    const int k = size < 64 ? 6 : 4;
    // The R is drawn once into a layer, which surface() then looks up at each point of the cap;
    // finish() therefore has to come before the first lookup.
    Layer letter(512, 0.4);
    {
        QPainter *p = letter.begin();
        const QFont font = pixelFont(QStringLiteral("Liberation Sans"), 100, true);
        QPainterPath glyph = textPath(QStringLiteral("R"), font);
        const QRectF b = glyph.boundingRect();
        // Makes the R 0.36 of the tire's radius high, so it reaches 0.18 above and below the
        // centre, inside the cap's radius of 0.34.
        const double scale = 0.36 / b.height();
        QTransform t;
        t.scale(scale, scale);
        // Called after scale(), the translation is applied to the points first, so it is in
        // unscaled glyph units. The extra 0.04 of the width moves the letter slightly right of
        // centre.
        t.translate(-b.center().x() + b.width() * 0.04, -b.center().y());
        p->setPen(Qt::NoPen);
        p->setBrush(QColor(250, 250, 250));
        p->drawPath(t.map(glyph));
        letter.finish();
    }
    const Material rubber = Materials::rubber();
    const Material silver = Materials::silverPaint();
    const Material chrome = Materials::chrome();
    const Material cavity = Materials::darkCavity();
    const Material red = Materials::redPaint();
    // Leaves a margin of at least half a pixel around the tire: size 32 gives radius 15.5, size
    // 256 gives 124.16.
    const double radius = size / 2.0 - std::max(0.5, size * 0.015);

    // Returns the height of the wheel at a normalised point and sets the material there. The zones
    // are tested in order, so the spoke code at the end can rely on r lying from 0.34 up to 0.54.
    auto surface = [&](double x, double y, Material *material) -> double {
        const double r = std::sqrt(x * x + y * y);
        const double phi = std::atan2(y, x);
        if (r >= 0.62) {
            // t runs from -1 at r = 0.62 to 1 at the tire's edge, giving a rounded profile that
            // peaks at 0.30 where r = 0.81. The max() keeps the root real when the slope steps
            // below reach just past the edge.
            const double t = (r - 0.81) / 0.19;
            double h = 0.30 * std::sqrt(std::max(0.0, 1.0 - t * t));
            // Multiplying the angle by r turns it into a distance along the arc, so the 22 notches
            // keep their width instead of widening outwards. They reach full depth at r = 0.95 and
            // fade out sideways between 0.03 and 0.045.
            const double notch = std::fabs(centred(phi, 2 * Pi / 22)) * r;
            h -= 0.07 * smoothstep(0.88, 0.95, r) * smoothstep(0.045, 0.03, notch);
            *material = rubber;
            return h;
        }
        if (r >= 0.54) {
            const double t = (r - 0.58) / 0.04;
            *material = chrome;
            return 0.10 + 0.04 * std::sqrt(std::max(0.0, 1.0 - t * t));
        }
        if (r < 0.34) {
            const double t = r / 0.34;
            *material = red;
            // The letter alters the material but not the height, so it follows the dome of the
            // cap. Blending by alpha keeps its edges smooth.
            const Layer::Value v = letter.at(x, y);
            if (v.alpha > 0.0) {
                Material white = Materials::whitePaint();
                *material = mixMaterials(red, white, v.alpha);
            }
            return 0.14 + 0.06 * std::sqrt(std::max(0.0, 1.0 - t * t));
        }
        // With y pointing down, the top of the wheel is at angle -Pi/2; adding Pi/2 centres one of
        // the five spokes there.
        const double a = std::fabs(centred(phi + Pi / 2, 2 * Pi / 5)) * r;
        // The spokes narrow outwards, from a half width of 0.075 at the cap to 0.055 at the chrome
        // ring.
        const double halfWidth = mix(0.075, 0.055, (r - 0.34) / 0.20);
        if (a < halfWidth) {
            *material = silver;
            return 0.12 - 0.03 * smoothstep(halfWidth * 0.5, halfWidth, a);
        }
        *material = cavity;
        return -0.1;
    };

    return renderSupersampled(size, size, k, [&](double px, double py) -> Pixel {
        const double x = (px - size / 2.0) / radius;
        const double y = (py - size / 2.0) / radius;
        if (x * x + y * y > 1.0)
            return {{}, 0.0};
        // Half the distance between samples, in units of the radius. The 46-pixel disc at density
        // 1 has radius 22.31 and k = 6, so e is about 0.0037.
        const double e = 0.5 / (k * radius * density);
        Material m, unused;
        surface(x, y, &m);
        // The slope is measured across the point from both sides. These calls write their material
        // to unused, so that m keeps the one found at the point itself.
        const double dx = (surface(x + e, y, &unused) - surface(x - e, y, &unused)) / (2 * e);
        const double dy = (surface(x, y + e, &unused) - surface(x, y - e, &unused)) / (2 * e);
        return {shade(m, Vec3(-dx, -dy, 1.0).normalized(), 1.0), 1.0};
    }, density);
}

} // namespace

QImage drawTitle(int width, int height, int density)
{
    const int k = 4;
    // u: canvas pixels per picture pixel
    const double u = k * density;
    QImage hi = hiResCanvas(width * density, height * density, k);
    // RIMWISE in small capitals: a full-size R, the rest smaller, slightly
    // extended and spaced like the maker's name on an instrument.
    const double capBig = 27.0 * u;
    const double capSmall = 19.5 * u;
    const double extend = 1.18;
    QFont font = pixelFont(QStringLiteral("Liberation Sans"), 100, true, true);
    const QFontMetricsF fm(font);
    // The outlines are taken from a 100-pixel font and scaled by its measured capital height, so
    // the letters come out at capBig and capSmall exactly.
    const double bigScale = capBig / fm.capHeight();
    const double smallScale = capSmall / fm.capHeight();
    const QString word = QStringLiteral("RIMWISE");
    const double tracking = 4.2 * u;
    const double baseline = 29.0 * u;
    QPainterPath path;
    double x = 3.0 * u;
    double smallStart = 0.0;
    for (int i = 0; i < word.size(); ++i) {
        const double scale = i == 0 ? bigScale : smallScale;
        if (i == 1)
            smallStart = x;
        QPainterPath glyph;
        glyph.addText(0, 0, font, QString(word[i]));
        QTransform t;
        // The scale acts on the glyph first and the translation afterwards, so x and baseline stay
        // in canvas pixels. Only the width is stretched by extend.
        t.translate(x, baseline);
        t.scale(scale * extend, scale);
        path.addPath(t.map(glyph));
        // The advance is scaled like the glyph. The gap after the R is 40% of the usual tracking,
        // 1.68 instead of 4.2 picture pixels.
        x += fm.horizontalAdvance(word[i]) * scale * extend + (i == 0 ? tracking * 0.4 : tracking);
    }
    // a red rule under the small capitals, running out to the right
    QPainterPath rule;
    // The rule runs from 31.4 to 33.1 picture pixels down, so it fits the 36-pixel title. Its
    // coordinates are fixed to the baseline, not to the height passed in.
    const double ruleTop = baseline + 2.4 * u;
    rule.addPolygon(QPolygonF({QPointF(smallStart - 1.0 * u, ruleTop), QPointF((width - 2.0) * u, ruleTop),
                               QPointF((width - 2.6) * u, ruleTop + 1.7 * u), QPointF(smallStart - 1.3 * u, ruleTop + 1.7 * u)}));
    QLinearGradient ruleFade(smallStart, 0, (width - 2.0) * u, 0);
    ruleFade.setColorAt(0.0, QColor(208, 0, 0));
    ruleFade.setColorAt(0.55, QColor(208, 0, 0));
    ruleFade.setColorAt(1.0, QColor(208, 0, 0, 0));

    // drop shadow
    {
        // The shadow has a canvas of its own so that the blur softens it alone and leaves the
        // lettering sharp.
        QImage shadow = hiResCanvas(width * density, height * density, k);
        QPainter sp(&shadow);
        sp.setRenderHint(QPainter::Antialiasing);
        sp.translate(2.0 * u, 2.0 * u);
        sp.fillPath(path, QColor(0, 0, 0, 220));
        QLinearGradient shadowFade(smallStart, 0, (width - 2.0) * u, 0);
        shadowFade.setColorAt(0.0, QColor(0, 0, 0, 150));
        shadowFade.setColorAt(1.0, QColor(0, 0, 0, 0));
        sp.fillPath(rule, shadowFade);
        // Painting must end before the image is blurred and replaced.
        sp.end();
        shadow = blurred(shadow, int(0.8 * u), 3);
        QPainter hp(&hi);
        hp.drawImage(0, 0, shadow);
    }
    // The block above has already destroyed hp; a QImage can have only one active painter at a
    // time.
    QPainter p(&hi);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient spans the height of the big R, and the small capitals share it, starting about
    // 28% of the way down. All letters thus change tone at the same level.
    QLinearGradient metal(0, baseline - capBig, 0, baseline);
    metal.setColorAt(0.0, QColor(252, 252, 252));
    metal.setColorAt(0.45, QColor(228, 228, 230));
    metal.setColorAt(0.56, QColor(196, 196, 200));
    metal.setColorAt(1.0, QColor(226, 226, 228));
    p.fillPath(path, metal);
    p.strokePath(path, QPen(QColor(60, 60, 64, 170), 0.6 * u));
    p.fillPath(rule, ruleFade);
    p.end();
    return downsample(hi, k);
}

// The centres of LT and FLT are the lamp tops plus half the lamp height: 20 + 7.5 = 27.5 and 40 +
// 7.5 = 47.5. Moving the lamps means moving these too.
QImage drawKindCaption(int width, int height, int density)
{
    // The kind words stand beside their lamps (at 1, 20 and 40 pixels, 15 high).
    return drawCaption(width, height,
                       {{QStringLiteral("P"), false, 8.0},
                        {QStringLiteral("or"), true, 18.0},
                        {QStringLiteral("LT"), false, 27.5},
                        {QStringLiteral("or"), true, 37.5},
                        {QStringLiteral("FLT"), false, 47.5}},
                       density);
}

QImage drawTreadCaption(int width, int height, int density)
{
    return drawCaption(width, height, {{QStringLiteral("TREAD:"), false, 5.5}}, density);
}

QImage drawHighwayTractionCaption(int width, int height, int density)
{
    // HWY and TRAC beside the two tread lamps.
    return drawCaption(width, height,
                       {{QStringLiteral("HWY"), false, 5.5},
                        {QStringLiteral("or"), true, 15.5},
                        {QStringLiteral("TRAC"), false, 25.5}},
                       density);
}

QImage drawArrow(int width, int height, bool up, bool pressed, int density)
{
    const int k = 8;
    // The canvas is filled with opaque grey, so the arrow picture has no transparent parts.
    QImage hi = hiResCanvas(width * density, height * density, k, QColor(0xC0, 0xC0, 0xC0));
    QPainter p(&hi);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(k * density, k * density);
    // Pressing shifts the arrow half a pixel right and down. Unpressed, an up arrow spans 3.0 to
    // 9.5 and a down arrow 3.5 to 10.0 of the height.
    const double cx = width / 2.0 + (pressed ? 0.5 : 0.0);
    const double top = (up ? 3.0 : 3.5) + (pressed ? 0.5 : 0.0);
    const double bottom = top + 6.5;
    QPolygonF triangle;
    if (up)
        triangle << QPointF(cx, top) << QPointF(cx + 5.5, bottom) << QPointF(cx - 5.5, bottom);
    else
        triangle << QPointF(cx - 5.5, top) << QPointF(cx + 5.5, top) << QPointF(cx, bottom);
    // a light edge below and right, as if pressed into the panel
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 150));
    // Drawn before the arrow itself, so that only the offset rim of this copy stays visible.
    p.drawPolygon(triangle.translated(0.6, 0.8));
    p.setBrush(pressed ? QColor(0xFF, 0, 0) : QColor(0, 0, 0));
    p.setPen(QPen(pressed ? QColor(0x90, 0, 0) : QColor(0, 0, 0), 0.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPolygon(triangle);
    p.end();
    return downsample(hi, k);
}

namespace {

// A word in red capitals on white paper inside a black frame, centred; the
// layout is in picture pixels and the painter draws it at the density.
QImage drawSignCard(int width, int height, const QString &word, int letterPixels, int density)
{
    QImage image(width * density, height * density, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    if (density != 1)
        p.scale(density, density);
    // The paper stops two pixels short of each side, and the black fill left around it forms the
    // frame.
    const QRect inside(2, 2, width - 4, height - 4);
    QLinearGradient paper(0, inside.top(), 0, inside.bottom());
    paper.setColorAt(0.0, QColor(255, 255, 255));
    paper.setColorAt(1.0, QColor(232, 232, 232));
    p.fillRect(inside, paper);
    p.setPen(QColor(150, 150, 150));
    p.drawRect(QRectF(inside).adjusted(0.5, 0.5, -0.5, -0.5).toRect().adjusted(0, 0, -1, -1));
    if (!word.isEmpty()) {
        // Family, spacing and colour come from the shared Rimwise definitions, so a change there
        // also changes the words drawn into these pictures.
        QFont font(Rimwise::signWordFamily());
        font.setPixelSize(letterPixels);
        font.setBold(true);
        font.setLetterSpacing(QFont::AbsoluteSpacing, Rimwise::SignLetterSpacing);
        p.setFont(font);
        p.setPen(QColor::fromRgb(Rimwise::SignWordColour));
        p.drawText(QRectF(0, 0, width + 0.5, height), Qt::AlignCenter, word);
    }
    p.end();
    return image;
}

} // namespace

QImage drawSign(const Rimwise::SignWord &sign, bool withWord, int density)
{
    return drawSignCard(sign.width, sign.height, withWord ? QLatin1String(sign.text) : QString(), sign.letterPixels,
                        density);
}

QImage drawLogo(int width, int height, int density)
{
    const int k = 4;
    // At 69 x 54 the disc is 46 across and centred at (45, 27), leaving one pixel free at the
    // right.
    const int disc = height - 8;
    const double cx = width - disc / 2.0 - 1.0;
    const double cy = height / 2.0;
    QImage hi = hiResCanvas(width * density, height * density, k);
    QPainter p(&hi);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(k * density, k * density);
    // speed streaks trailing to the left
    struct Streak { double dy; double length; double thickness; };
    // Measuring the streaks back from cx fixes their left ends whatever the width: the middle one
    // starts at 3.5, the outer two at 9.
    const double tail = cx - 3.0;
    for (const Streak &s : {Streak{-10.5, tail - 6.0, 3.2}, Streak{0.0, tail - 0.5, 4.2}, Streak{10.5, tail - 6.0, 3.2}}) {
        // The streaks run on to the disc's centre line, where the disc drawn later hides their
        // ends. Their colour reaches full strength at the disc's left edge.
        const double right = cx;
        const double left = right - s.length;
        QLinearGradient g(left, 0, right - disc / 2.0, 0);
        g.setColorAt(0.0, QColor(208, 0, 0, 0));
        g.setColorAt(0.6, QColor(208, 0, 0, 200));
        g.setColorAt(1.0, QColor(208, 0, 0, 255));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        const double y = cy + s.dy;
        // slanted ends give the streaks some speed
        QPolygonF bar;
        bar << QPointF(left + 2.0, y - s.thickness / 2) << QPointF(right, y - s.thickness / 2)
            << QPointF(right, y + s.thickness / 2) << QPointF(left, y + s.thickness / 2);
        p.drawPolygon(bar);
    }
    p.end();
    QImage image = downsample(hi, k);
    QPainter q(&image);
    // The disc is added after the reduction because it is already rendered at output resolution.
    // This painter has no scale, so the position is multiplied by the density: (22, 4) becomes
    // (44, 8) at density 2.
    q.drawImage(QPointF((cx - disc / 2.0) * density, (cy - disc / 2.0) * density), drawLogoDisc(disc, density));
    q.end();
    return image;
}

QImage drawIcon(int size) { return drawLogoDisc(size, 1); }

// Draws the face in a unit square stretched over box, so pen widths are fractions of the box as
// well. Parts are painted from back to front, each covering the one before, and the painter's
// state is restored at the end.
void paintCartoonFace(QPainter *p, const QRectF &box)
{
    p->save();
    p->translate(box.topLeft());
    p->scale(box.width(), box.height());
    const QColor skin(246, 198, 146);
    const QColor ink(74, 40, 18);
    const QColor hair(120, 62, 22);
    const QPen outline(ink, 0.035, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p->setRenderHint(QPainter::Antialiasing);

    // ears
    p->setPen(outline);
    p->setBrush(skin);
    // The ears come before the head, which covers their inner halves.
    p->drawEllipse(QPointF(0.075, 0.56), 0.075, 0.10);
    p->drawEllipse(QPointF(0.925, 0.56), 0.075, 0.10);
    // head
    p->drawEllipse(QPointF(0.5, 0.54), 0.43, 0.44);
    // hair: a cap of hair with a fringe and a cowlick
    QPainterPath top;
    top.moveTo(0.09, 0.46);
    top.cubicTo(0.08, 0.10, 0.92, 0.10, 0.91, 0.46);
    top.quadTo(0.82, 0.30, 0.70, 0.33);
    top.quadTo(0.60, 0.24, 0.50, 0.32);
    top.quadTo(0.40, 0.24, 0.30, 0.33);
    top.quadTo(0.18, 0.30, 0.09, 0.46);
    top.closeSubpath();
    QPainterPath curl;
    curl.moveTo(0.46, 0.14);
    curl.quadTo(0.50, 0.00, 0.60, 0.03);
    curl.quadTo(0.53, 0.06, 0.55, 0.15);
    curl.closeSubpath();
    p->setBrush(hair);
    // The curl goes first so that the cap of hair hides its base.
    p->drawPath(curl);
    p->drawPath(top);
    // cheeks
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(255, 120, 110, 120));
    p->drawEllipse(QPointF(0.23, 0.68), 0.075, 0.05);
    p->drawEllipse(QPointF(0.77, 0.68), 0.075, 0.05);
    // eyes
    p->setPen(QPen(ink, 0.028));
    p->setBrush(Qt::white);
    p->drawEllipse(QPointF(0.36, 0.50), 0.085, 0.105);
    p->drawEllipse(QPointF(0.64, 0.50), 0.085, 0.105);
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(30, 20, 14));
    p->drawEllipse(QPointF(0.38, 0.52), 0.048, 0.06);
    p->drawEllipse(QPointF(0.66, 0.52), 0.048, 0.06);
    p->setBrush(Qt::white);
    p->drawEllipse(QPointF(0.395, 0.50), 0.017, 0.02);
    p->drawEllipse(QPointF(0.675, 0.50), 0.017, 0.02);
    // eyebrows
    p->setPen(QPen(hair.darker(130), 0.035, Qt::SolidLine, Qt::RoundCap));
    p->setBrush(Qt::NoBrush);
    QPainterPath brows;
    brows.moveTo(0.27, 0.37);
    brows.quadTo(0.35, 0.32, 0.43, 0.36);
    brows.moveTo(0.57, 0.36);
    brows.quadTo(0.65, 0.32, 0.73, 0.37);
    p->drawPath(brows);
    // nose
    p->setPen(QPen(ink, 0.028, Qt::SolidLine, Qt::RoundCap));
    QPainterPath nose;
    nose.moveTo(0.49, 0.58);
    nose.quadTo(0.54, 0.64, 0.49, 0.65);
    p->drawPath(nose);
    // a wide open smile with teeth and tongue
    QPainterPath mouth;
    mouth.moveTo(0.25, 0.70);
    mouth.quadTo(0.50, 0.77, 0.75, 0.70);
    mouth.quadTo(0.70, 0.95, 0.50, 0.95);
    mouth.quadTo(0.30, 0.95, 0.25, 0.70);
    mouth.closeSubpath();
    p->setPen(Qt::NoPen);
    p->setBrush(QColor(120, 18, 20));
    p->drawPath(mouth);
    p->save();
    // The clip cuts the teeth and tongue to the shape of the mouth. It is lifted again before the
    // outline, which would otherwise lose the outer half of its stroke.
    p->setClipPath(mouth);
    p->setBrush(Qt::white);
    p->drawRect(QRectF(0.2, 0.66, 0.6, 0.095));
    p->setBrush(QColor(236, 104, 110));
    p->drawEllipse(QPointF(0.52, 0.96), 0.14, 0.08);
    p->restore();
    p->setPen(outline);
    p->setBrush(Qt::NoBrush);
    p->drawPath(mouth);
    p->restore();
}

QImage drawFace(int width, int height, int density)
{
    const int k = 8;
    QImage hi = hiResCanvas(width * density, height * density, k);
    QPainter p(&hi);
    p.scale(k * density, k * density);
    // The margins leave room for the outlines: a 31 x 27 picture gives a face box of 29.4 x 25.8.
    paintCartoonFace(&p, QRectF(0.8, 0.6, width - 1.6, height - 1.2));
    p.end();
    return downsample(hi, k);
}

} // namespace Artgen
