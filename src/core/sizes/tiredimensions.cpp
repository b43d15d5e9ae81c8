/*
 * Turns a size into millimetre dimensions held in single precision. computeTireDimensions takes
 * one side's entry down the flotation or the metric path and adds the traction allowance last, so
 * the helpers' results stay free of it. The metric path reads both widths from the table but gets
 * its heights from arithmetic alone, which lets metricDiameter share that step.
 */
#include "tiredimensions.h"

#include "numeric.h"
#include "sizes/sectionwidth.h"

namespace Rimwise {
namespace {

// A number written by the program itself into a list item or a label.
double numberFromText(const QString &text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    // Empty or malformed text gives 0, not an error.
    return ok ? value : 0.0;
}

// The heights of a metric size, each stored in single precision.
void setMetricHeights(TireDimensions &tire, double width, double series, double rim)
{
    tire.RimDiameter = single(rim * MmPerInch);
    tire.SectionHeight = single(width * (series / 100.0));
    // Built from the two rounded members, so it must come last: 195/60R15 has rim 381 and height
    // 117, giving 117 x 2 + 381 = 615.
    tire.Diameter = single(double(tire.SectionHeight) * 2 + double(tire.RimDiameter));
}

} // namespace

TireDimensions metricDimensions(double width, double series, double rim, const SizeData &data)
{
    TireDimensions tire;
    LookupSectionWidth(roundToInt16(series), roundToInt16(width), tire.SectionWidth, tire.TreadWidth,
                       data.SectionWidthTable);
    setMetricHeights(tire, width, series, rim);
    return tire;
}

float metricDiameter(double width, double series, double rim)
{
    TireDimensions tire;
    setMetricHeights(tire, width, series, rim);
    return tire.Diameter;
}

TireDimensions flotationDimensions(int index, const TireDimensions &previous, const SizeData &data)
{
    // The copy carries SectionHeight through; the four other fields are overwritten below.
    TireDimensions tire = previous;
    const FlotationSize size = (index >= 0 && index < FlotationSlotCount)
        ? data.FlotationSizes[size_t(index)] : FlotationSize{};
    tire.SectionWidth = single(size.WidthMm);
    tire.TreadWidth = tire.SectionWidth;
    tire.RimDiameter = single(size.RimInches * MmPerInch);
    tire.Diameter = single(size.DiameterMm);
    return tire;
}

TireDimensions computeTireDimensions(const SizeEntry &entry, const TireDimensions &previous,
                                     const SizeData &data)
{
    TireDimensions tire = entry.flotation
        ? flotationDimensions(entry.flotationIndex, previous, data)
        : metricDimensions(numberFromText(entry.widthText), numberFromText(entry.seriesText),
                           numberFromText(entry.rimText), data);
    if (entry.traction)
        tire.Diameter = single(double(tire.Diameter) + TractionAllowanceMm);
    return tire;
}

} // namespace Rimwise
