// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "units.h"

#include "sizes/tiredimensions.h"

#include <QString>
#include <QtGlobal>

namespace Rimwise {

// A picture control's rectangle in twips, as the window stores it.
struct TwipsRect
{
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;

    friend bool operator==(const TwipsRect &a, const TwipsRect &b)
    {
        return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
    }
    friend bool operator!=(const TwipsRect &a, const TwipsRect &b) { return !(a == b); }
};

// Colours of the diameter caption, in the 0xAARRGGBB encoding of QRgb (the core
// library has no QtGui): dark red when the tire picture had to be clamped.
constexpr quint32 CaptionBlack = 0xff000000u;
constexpr quint32 CaptionClampedRed = 0xffc00000u; // red 192, green 0, blue 0

// Heights of the two graph papers in inches.
constexpr float SmallPaperInches = 28.0f;
constexpr float LargePaperInches = 34.0f;

// One panel (original or new) as it stands before the update: its tire, its
// flotation lamp and the four picture rectangles as currently stored.
struct PanelInput
{
    TireDimensions dimensions;
    bool flotation = false;
    TwipsRect wheel;
    TwipsRect tire;
    TwipsRect width;
    TwipsRect tread;
};

struct WheelImagesInput
{
    PanelInput oldPanel;
    PanelInput newPanel;
    // Centres of the side views left by the previous update (0 before the first).
    qint16 oldCenterX = 0;
    qint16 oldCenterY = 0;
    qint16 newCenterX = 0;
    qint16 newCenterY = 0;
    // The captions' lengths: inches, or whole millimetres.
    UnitSystem units = UnitSystem::Imperial;
};

// What the update makes of one panel. While the tire is unknown the pictures are
// hidden, their rectangles are handed back unchanged and the captions are empty
// (the caption colour is then black, though nothing shows it).
struct PanelOutput
{
    bool picturesVisible = false;  // tire, wheel and width pictures
    TwipsRect tire;
    TwipsRect wheel;
    TwipsRect width;
    TwipsRect tread;
    bool treadVisible = false;
    bool clamped = false;          // the tire picture was limited to the paper's height
    QString diameterCaption;
    QString widthCaption;
    QString treadCaption;
    quint32 diameterColour = CaptionBlack;
};

struct WheelImagesResult
{
    float gridScale = SmallPaperInches;  // GridScale: height of the paper in inches
    double pictureScale = 0;             // PictureScale: twips per millimetre
    bool paper34 = false;                // the 34-inch paper is shown on both panels
    qint16 oldCenterX = 0;
    qint16 oldCenterY = 0;
    qint16 newCenterX = 0;
    qint16 newCenterY = 0;
    PanelOutput oldPanel;
    PanelOutput newPanel;
};

// Everything the picture update computes: the paper, the scale, the centres of
// the side views, every picture rectangle and the three captions of each panel.
// The centres and the width pictures' Left are taken afresh only when the
// original tire is known; otherwise the new panel is drawn around the previous
// centres with the width picture's Left it had.
WheelImagesResult computeWheelImages(const WheelImagesInput &in);

// The paper the two tires need: 34 inches when either diameter exceeds 28 inches
// (711.2 mm) or either section width exceeds 300 mm, else 28.
float gridScaleFor(const TireDimensions &oldTire, const TireDimensions &newTire);

// Twips per millimetre on the given paper: 153.95 / gridScale.
double pictureScaleFor(float gridScale);

// 16-bit arithmetic of the centres and edges, saturating at the ends of the
// 16-bit range instead of overflowing.
qint16 add16(int a, int b);
qint16 sub16(int a, int b);

} // namespace Rimwise
