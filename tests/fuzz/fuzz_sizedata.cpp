// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the size data reader: any bytes may stand in sizing.txt.
//
// Beyond "no crash, no sanitizer report", every result must hang together,
// and a file that loads must load again, to the same tables, after it is
// written out in the usual layout.

#include "sizes/sizedata.h"

#include <QByteArray>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Rimwise;

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "size data reader: %s\n", what);
        std::abort();
    }
}

bool isAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

// The file in its usual layout: one comma-separated row per width, "--", one
// fixed-column line per size and the end line.
QByteArray writeSizeData(const SizeData &data)
{
    static const int seriesSlotsInFileOrder[12] = {17, 16, 15, 14, 13, 12, 11, 10, 9, 8, 7, 6};
    QByteArray file;
    for (int width = 145; width <= 395; width += 10) {
        file += QByteArray::number(width);
        for (int seriesSlot : seriesSlotsInFileOrder)
            file += ", " + QByteArray::number(data.SectionWidthTable.at(width / 5, seriesSlot));
        file += "\r\n";
    }
    file += "--\r\n";
    for (int i = 0; i < data.FlotationNames.size(); ++i) {
        const FlotationSize &size = data.FlotationSizes[size_t(i)];
        // The diameter in columns 19-21, or in 19-22 (the last column a digit)
        // when it needs four characters.
        const QByteArray diameter = QByteArray::number(size.DiameterMm);
        file += data.FlotationNames[i].toLatin1()
            + QByteArray::number(size.WidthMm).rightJustified(4, ' ')
            + " " + diameter.rightJustified(diameter.size() > 3 ? 4 : 3, ' ') + "\r\n";
    }
    file += "--\r\n";
    if (data.Made.isKnown()) {
        for (int series = 30; series <= 85; series += 5) {
            for (int rim = MadeSizes::FirstRim; rim <= MadeSizes::LastRim; ++rim) {
                const auto [narrowest, widest] = data.Made.range(series, rim);
                if (narrowest > 0)
                    file += QByteArray::number(series) + ", " + QByteArray::number(rim) + ", "
                        + QByteArray::number(narrowest) + ", " + QByteArray::number(widest) + "\r\n";
            }
        }
        file += "--\r\n";
    }
    return file;
}

void requireSameData(const SizeData &a, const SizeData &b)
{
    for (int w = SectionWidthSlots::FirstWidthSlot; w <= SectionWidthSlots::LastWidthSlot; ++w) {
        for (int s = SectionWidthSlots::FirstSeriesSlot; s <= SectionWidthSlots::LastSeriesSlot; ++s)
            require(a.SectionWidthTable.at(w, s) == b.SectionWidthTable.at(w, s),
                    "a section width changed when the file was written out and read again");
    }
    for (size_t i = 0; i < a.FlotationSizes.size(); ++i) {
        const FlotationSize &x = a.FlotationSizes[i];
        const FlotationSize &y = b.FlotationSizes[i];
        require(x.WidthMm == y.WidthMm && x.DiameterMm == y.DiameterMm && x.RimInches == y.RimInches,
                "a flotation size changed when the file was written out and read again");
    }
    require(a.FlotationNames == b.FlotationNames,
            "the flotation names changed when the file was written out and read again");
    require(a.Made.isKnown() == b.Made.isKnown(), "the made sizes came or went when the file was written out");
    for (int series = 30; series <= 85; series += 5) {
        for (int rim = MadeSizes::FirstRim; rim <= MadeSizes::LastRim; ++rim)
            require(a.Made.range(series, rim) == b.Made.range(series, rim),
                    "a made range changed when the file was written out and read again");
    }
}

void checkResult(const SizeDataResult &result)
{
    const SizeData &data = result.data;
    const bool failed = !result.ok();
    require(failed == !sizeDataMessage(result, QStringLiteral("/opt/rimwise")).isEmpty(),
            "a message must be shown exactly when loading fails");
    require(failed == !sizeDataTitle(result).isEmpty(),
            "a message title must be given exactly when loading fails");
    require((result.failure == SizeDataFailure::ReadError) == !result.description.isEmpty(),
            "only a read error carries a description");

    // Without the made-sizes table every size counts as made; with it, a range
    // has its ends in order.
    for (int series = 30; series <= 85; series += 5) {
        for (int rim = MadeSizes::FirstRim; rim <= MadeSizes::LastRim; ++rim) {
            const auto [narrowest, widest] = data.Made.range(series, rim);
            require(narrowest <= widest, "a made range has its ends in order");
            require(data.Made.isKnown() || data.Made.isMade(195, series, rim),
                    "without the table every size is made");
            require(!data.Made.isKnown() || narrowest == 0 || data.Made.isMade(narrowest, series, rim),
                    "the narrowest width of a range is made");
        }
    }
    switch (result.failure) {
    case SizeDataFailure::WrongRowWidth:
    case SizeDataFailure::BadSeparator:
        require(!result.tableComplete, "errors #1 and #2 come before the table is complete");
        break;
    case SizeDataFailure::None:
        require(result.tableComplete, "a loaded file has a complete table");
        require(!data.FlotationNames.isEmpty(), "a loaded file has at least one flotation size");
        break;
    case SizeDataFailure::ReadError:
        break;
    }

    require(data.FlotationNames.size() <= FlotationSlotCount, "at most 41 flotation sizes are read");
    if (!result.tableComplete)
        require(data.FlotationNames.isEmpty(), "no flotation size is read before the separator");
    for (const QString &name : data.FlotationNames)
        require(name.size() <= 13, "a flotation name is at most 13 characters");
    for (size_t i = size_t(data.FlotationNames.size()); i < data.FlotationSizes.size(); ++i) {
        const FlotationSize &size = data.FlotationSizes[i];
        require(size.WidthMm == 0 && size.DiameterMm == 0 && size.RimInches == 0,
                "flotation slots beyond the last size read stay empty");
    }
    // Only the widths that end in 5 are in the file (odd slots); the others stay 0.
    for (int w = SectionWidthSlots::FirstWidthSlot + 1; w <= SectionWidthSlots::LastWidthSlot; w += 2) {
        for (int s = SectionWidthSlots::FirstSeriesSlot; s <= SectionWidthSlots::LastSeriesSlot; ++s)
            require(data.SectionWidthTable.at(w, s) == 0, "a width that ends in 0 got a section width");
    }

    if (result.ok()) {
        bool asciiNames = true;
        for (const QString &name : data.FlotationNames)
            asciiNames = asciiNames && isAscii(name);
        // A loaded file has every size line at least 19 characters long, so each
        // name is a full 13 characters; other bytes than ASCII do not survive
        // the text conversion unchanged, so those files are not rewritten.
        if (asciiNames) {
            for (const QString &name : data.FlotationNames)
                require(name.size() == 13, "the name of a loaded size is 13 characters");
            const SizeDataResult again = parseSizeData(writeSizeData(data));
            require(again.ok(), "a loaded file, written out in the usual layout, fails to load");
            requireSameData(data, again.data);
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    // No copy: a read past the input's end is seen by AddressSanitizer.
    const QByteArray file = QByteArray::fromRawData(reinterpret_cast<const char *>(bytes), qsizetype(size));
    checkResult(parseSizeData(file));
    return 0;
}
