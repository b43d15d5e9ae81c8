// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Tires: one construction for every view. A tire is a section profile (crown,
// rounded shoulders, sidewall bulging to its widest point, bead) swept round
// the wheel axis, with a tread pattern cut into its surface. The side view,
// the front view, the tread band and the tread strip all sample the same
// profile and the same patterns, so a tire looks the same in each of them.

#include <QImage>
#include <QString>

namespace Artgen {

enum class Tread {
    Rib,              // highway: straight circumferential grooves, sipes
    DirectionalV,     // swept V grooves meeting at the centre
    DirectionalArrow, // centre groove, staggered angled grooves
    AllTerrainA,      // zigzag grooves, staggered blocks, long and short shoulder slots
    AllTerrainB,      // larger blocks, stepped grooves
    MudTerrain,       // big lugs, wide voids, open shoulders
};

enum class Sidewall {
    Plain,
    Whitewall,
    OutlinedLetters,
    SolidLetters,
    Stripes,          // red, white and blue rings
};

struct TireStyle
{
    Tread tread = Tread::Rib;
    Sidewall sidewall = Sidewall::Plain;
    QString upperText;        // lettering along the top of the sidewall
    QString lowerText;        // lettering along the bottom, reading upright
    QString fontFamily = QStringLiteral("Liberation Sans");
    bool italic = false;
    bool embossed = false;    // raised black lettering (no paint)
    bool ruggedShoulders = false;
    bool serrated = false;    // a band of fine ridges below the shoulder
    bool paintLines = false;  // a red and a blue line round the tread
    double letterHeight = 0.085; // in tire radii
    double letterRadius = 0.785; // foot of the upper lettering, in tire radii
    double letterSpacing = 1.12; // advance multiplier
};

// The tire seen from the side in a square picture; the tire's diameter is the
// picture's size / 1.01. Transparent outside the tire. A hollow tire has no
// rim well: its centre is transparent too.
QImage drawTireSide(int size, const TireStyle &style, bool hollow, int density);

// The tire seen from the front, tread towards the viewer: the picture's width
// is the section width, its height the side picture's height.
QImage drawTireFront(int width, int height, const TireStyle &style, int density);

// A close-up band of the highway tread, tinted dark red, as wide as the tread.
QImage drawTreadBand(int width, int height, int density);

// A horizontal strip of black tread, the tire running left to right.
QImage drawTreadStrip(int width, int height, int density);

// The styles of the tire gallery (0..8) and of the laid-out tire picture.
TireStyle galleryTireStyle(int index);
TireStyle mainTireStyle();

} // namespace Artgen
