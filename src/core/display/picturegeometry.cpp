// SPDX-License-Identifier: GPL-3.0-or-later
#include "picturegeometry.h"

#include "sizes/numeric.h"
#include "table/numberformat.h"
#include "units.h"

#include <QCoreApplication>

#include <limits>

namespace Rimwise {

namespace {

// The small paper takes tires up to its own height (711.2 mm).
constexpr float LargestSmallPaperDiameterMm = float(SmallPaperInches * MmPerInch);
constexpr float LargestSmallPaperWidthMm = 300.0f;
// The full height of the paper in twips is GridScale × MmPerInch × PictureScale.
constexpr double PaperTwipsFactor = 153.95;
// The tire picture is drawn 1 % larger than the tire so that its disc, which
// nearly fills the picture, has the tire's diameter.
constexpr double TirePictureOversize = 1.01;
// The wheel picture is one inch larger in diameter than the rim.
constexpr double WheelOversizeMm = MmPerInch;
// The front view starts a gap to the right of the side view's square: the
// paper's height split into 17 squares, times 1.3.
constexpr double GapDivisor = 17.0;
constexpr double GapFactor = 1.3;

qint16 saturate16(int value)
{
    if (value < std::numeric_limits<qint16>::min())
        return std::numeric_limits<qint16>::min();
    if (value > std::numeric_limits<qint16>::max())
        return std::numeric_limits<qint16>::max();
    return static_cast<qint16>(value);
}

struct Centre
{
    qint16 x = 0;
    qint16 y = 0;
};

// The centre of a side view, taken from where its wheel picture stands.
Centre centreOf(const TwipsRect &wheel)
{
    return { roundToInt16(wheel.width / 2 + wheel.left), roundToInt16(wheel.height / 2 + wheel.top) };
}

// Left edge of the front view of the panel whose side view is centred at x.
double widthPictureLeft(qint16 centreX, float gridScale, double pictureScale)
{
    const qint16 squareLeft = roundToInt16(centreX - double(gridScale) / 2 * MmPerInch * pictureScale);
    const qint16 extent = roundToInt16(double(gridScale) * MmPerInch * pictureScale);
    const double gap = double(single(extent / GapDivisor)) * GapFactor;
    return single(gap + add16(squareLeft, extent));
}

PanelOutput drawnPanel(const PanelInput &panel, Centre centre, double widthLeft, float gridScale,
                       double pictureScale, bool isOriginal, UnitSystem units)
{
    const TireDimensions &tire = panel.dimensions;
    PanelOutput out;
    out.tire = panel.tire;
    out.wheel = panel.wheel;
    out.width = panel.width;
    out.tread = panel.tread;

    if (!(tire.SectionWidth > 0))
        return out; // unknown size: pictures hidden, captions empty

    // Side view: the tire, limited to the height of the paper.
    const float capacity = single(double(gridScale) * MmPerInch);
    out.clamped = tire.Diameter > capacity;
    const float side = single(double(out.clamped ? capacity : tire.Diameter) * pictureScale
                              * TirePictureOversize);
    const qint16 half = roundToInt16(side / 2.0);
    out.tire = { double(sub16(centre.x, half)), double(sub16(centre.y, half)), double(side), double(side) };

    // The wheel, centred on the same point.
    const float wheel = single((double(tire.RimDiameter) + WheelOversizeMm) * pictureScale);
    const qint16 wheelHalf = roundToInt16(wheel / 2.0);
    out.wheel = { double(sub16(centre.x, wheelHalf)), double(sub16(centre.y, wheelHalf)), double(wheel),
                  double(wheel) };

    // Front view: as tall as the side view.
    out.width.left = widthLeft;
    out.width.width = double(tire.SectionWidth) * pictureScale;
    out.width.top = out.tire.top;
    out.width.height = out.tire.height;

    // The tread band, centred under the front view; its Top and Height stay.
    out.tread.width = double(tire.TreadWidth) * pictureScale;
    out.tread.left = out.width.left
        + (double(tire.SectionWidth) - double(tire.TreadWidth)) / 2 * pictureScale;

    out.picturesVisible = true;
    //: a picture's caption: the tire's overall diameter, as 24.21" Diameter
    out.diameterCaption = QCoreApplication::translate("Rimwise::Form1", "%1 Diameter")
                              .arg(lengthText(tire.Diameter, units));
    out.diameterColour = out.clamped ? CaptionClampedRed : CaptionBlack;
    //: a picture's caption: the tire's section width (its cross-section), as 7.68" Crossection
    const QString widthCaption = QCoreApplication::translate("Rimwise::Form1", "%1 Crossection")
                                     .arg(lengthText(tire.SectionWidth, units));
    if (panel.flotation) {
        out.widthCaption = widthCaption;
        out.treadVisible = false;
    } else {
        // The original panel's caption in inches has always ended in a blank; in
        // millimetres the label needs the room.
        out.widthCaption = isOriginal && units == UnitSystem::Imperial ? widthCaption + QLatin1Char(' ')
                                                                       : widthCaption;
        //: a picture's caption: the tread's width, as 6.14" Tread
        out.treadCaption = QCoreApplication::translate("Rimwise::Form1", "%1 Tread")
                               .arg(lengthText(tire.TreadWidth, units));
        out.treadVisible = true;
    }
    return out;
}

} // namespace

qint16 add16(int a, int b)
{
    return saturate16(a + b);
}

qint16 sub16(int a, int b)
{
    return saturate16(a - b);
}

float gridScaleFor(const TireDimensions &oldTire, const TireDimensions &newTire)
{
    const bool large = oldTire.Diameter > LargestSmallPaperDiameterMm
        || newTire.Diameter > LargestSmallPaperDiameterMm
        || oldTire.SectionWidth > LargestSmallPaperWidthMm
        || newTire.SectionWidth > LargestSmallPaperWidthMm;
    return large ? LargePaperInches : SmallPaperInches;
}

double pictureScaleFor(float gridScale)
{
    return PaperTwipsFactor / double(gridScale);
}

WheelImagesResult computeWheelImages(const WheelImagesInput &in)
{
    WheelImagesResult result;
    result.gridScale = gridScaleFor(in.oldPanel.dimensions, in.newPanel.dimensions);
    result.paper34 = result.gridScale == LargePaperInches;
    result.pictureScale = pictureScaleFor(result.gridScale);

    Centre oldCentre{ in.oldCenterX, in.oldCenterY };
    Centre newCentre{ in.newCenterX, in.newCenterY };
    double oldWidthLeft = in.oldPanel.width.left;
    double newWidthLeft = in.newPanel.width.left;

    // Only a known original tire places the panels afresh; an unknown one leaves
    // the new panel to be drawn where the last known one put it.
    if (in.oldPanel.dimensions.SectionWidth > 0) {
        oldCentre = centreOf(in.oldPanel.wheel);
        newCentre = centreOf(in.newPanel.wheel);
        oldWidthLeft = widthPictureLeft(oldCentre.x, result.gridScale, result.pictureScale);
        newWidthLeft = widthPictureLeft(newCentre.x, result.gridScale, result.pictureScale);
    }

    result.oldPanel = drawnPanel(in.oldPanel, oldCentre, oldWidthLeft, result.gridScale,
                                 result.pictureScale, true, in.units);
    result.newPanel = drawnPanel(in.newPanel, newCentre, newWidthLeft, result.gridScale,
                                 result.pictureScale, false, in.units);
    // The width pictures are placed even when their own tire is unknown.
    if (in.oldPanel.dimensions.SectionWidth > 0) {
        result.oldPanel.width.left = oldWidthLeft;
        result.newPanel.width.left = newWidthLeft;
    }
    result.oldCenterX = oldCentre.x;
    result.oldCenterY = oldCentre.y;
    result.newCenterX = newCentre.x;
    result.newCenterY = newCentre.y;
    return result;
}

} // namespace Rimwise
