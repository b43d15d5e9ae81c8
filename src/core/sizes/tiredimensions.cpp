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
    return ok ? value : 0.0;
}

qint16 wholeNumberFromText(const QString &text)
{
    return roundToInt16(numberFromText(text));
}

} // namespace

TireDimensions computeTireDimensions(const SizeEntry &entry, const TireDimensions &previous,
                                     const SizeData &data)
{
    TireDimensions tire = previous;
    if (entry.flotation) {
        // An index outside the list (no selection) reads as an empty entry: unknown size.
        const FlotationSize size = (entry.flotationIndex >= 0 && entry.flotationIndex < FlotationSlotCount)
            ? data.FlotationSizes[size_t(entry.flotationIndex)] : FlotationSize{};
        tire.SectionWidth = single(size.WidthMm);
        tire.TreadWidth = tire.SectionWidth;
        tire.RimDiameter = single(size.RimInches * MmPerInch);
        tire.Diameter = single(size.DiameterMm);
    } else {
        const qint16 width = wholeNumberFromText(entry.widthText);
        const qint16 series = wholeNumberFromText(entry.seriesText);
        LookupSectionWidth(series, width, tire.SectionWidth, tire.TreadWidth, data.SectionWidthTable);
        tire.RimDiameter = single(numberFromText(entry.rimText) * MmPerInch);
        tire.SectionHeight = single(numberFromText(entry.widthText) * (numberFromText(entry.seriesText) / 100.0));
        tire.Diameter = single(double(tire.SectionHeight) * 2 + double(tire.RimDiameter));
    }
    if (entry.traction)
        tire.Diameter = single(double(tire.Diameter) + TractionAllowanceMm);
    return tire;
}

} // namespace Rimwise
