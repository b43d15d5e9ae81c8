// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the size-name reader: any text may be typed or pasted as a
// size. Beyond "no crash, no hang, no sanitizer report":
// - a name that is read is a size the window can select, with a known section
//   width, and its full canonical name reads back to the same size, service
//   description and load range;
// - a load range is one of C to F and belongs to a light-truck or flotation size;
// - every failure says what is wrong, quoting the name;
// - whether a name is a syntax error does not depend on the size data (the
//   command line finds usage errors before it reads sizing.txt);
// - letters are read in any case.
// The same text is fed to the wheel reader and the wheel fields: a wheel that
// is read lies in range, on the tire's rim diameter, and its name reads back to
// it; a field gives a number in its range or nothing.

#include "fitment/wheel.h"
#include "sizes/sizename.h"

#include <QString>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Rimwise;

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "size-name reader: %s\n", what);
        std::abort();
    }
}

// Every metric slot known but a few, and flotation names as sizing.txt writes
// them, a blank before a one-digit width included.
SizeData fixtureData()
{
    SizeData data;
    for (int w = SectionWidthSlots::FirstWidthSlot; w <= SectionWidthSlots::LastWidthSlot; ++w) {
        for (int s = SectionWidthSlots::FirstSeriesSlot; s <= SectionWidthSlots::LastSeriesSlot; ++s) {
            if ((w + s) % 7 != 0)
                data.SectionWidthTable.set(w, s, qint16(w * 5 + s));
        }
    }
    const struct { const char *name; qint16 width, diameter, rim; } flotation[] = {
        {"27x 8.50R14LT", 216, 686, 14}, {"31x10.50R15LT", 267, 787, 15}, {"33x12.50R15LT", 318, 838, 15},
        {"33x12.50R15  ", 318, 838, 15}, {"35x12.50R17LT", 318, 889, 17}, {"37x12.50R17LT", 318, 940, 17},
        {"35.5x12.50R20", 318, 902, 20},
    };
    int index = 0;
    for (const auto &entry : flotation) {
        data.FlotationSizes[size_t(index++)] = {entry.width, entry.diameter, entry.rim};
        data.FlotationNames << QString::fromLatin1(entry.name);
    }
    return data;
}

bool sameService(const std::optional<ServiceDescription> &a, const std::optional<ServiceDescription> &b)
{
    if (a.has_value() != b.has_value())
        return false;
    return !a || (a->loadIndex == b->loadIndex && a->dualLoadIndex == b->dualLoadIndex
                  && a->speedSymbol == b->speedSymbol);
}

bool sameReading(const SizeNameResult &a, const SizeNameResult &b)
{
    return a.error == b.error
        && (a.error == SizeNameError::Syntax
            || (a.size == b.size && sameService(a.service, b.service) && a.loadRange == b.loadRange));
}

bool isAscii(const QString &text)
{
    for (const QChar c : text) {
        if (c.unicode() >= 0x80)
            return false;
    }
    return true;
}

void check(const QString &text, const SizeData &data)
{
    const SizeNameResult result = parseSizeName(text, data);
    require(result.ok() == (result.error == SizeNameError::None), "ok() agrees with the error");
    require(result.ok() == result.message.isEmpty(), "a message is given exactly on failure");
    if (!result.ok()) {
        require(result.message.startsWith(QLatin1Char('"')), "a failure quotes the name");
    } else {
        require(isSelectable(result.size, data), "a name that is read is a size the window can select");
        require(tireDimensions(result.size, data).isKnown(), "a name that is read has a known section width");
        require(!(result.size.kind == TireKind::Passenger && result.size.isTraction()),
                "a passenger size has highway tread");
        if (result.service) {
            require(result.service->hasSpeed(), "a service description has a speed symbol");
            require(!result.service->hasLoad() || loadRating(result.service->loadIndex).has_value(),
                    "a load index is one of the table");
            require(speedRating(result.service->speedSymbol).has_value(), "a speed symbol is one of the table");
        }
        if (!result.loadRange.isEmpty()) {
            require(result.loadRange.size() == 1 && result.loadRange.at(0) >= QLatin1Char('C')
                        && result.loadRange.at(0) <= QLatin1Char('F'),
                    "a load range is one of C to F");
            require(result.size.kind != TireKind::Passenger, "a load range belongs to a light-truck or flotation size");
        }
        const QString full = fullSizeName(result.size, result.service, data, result.loadRange);
        const SizeNameResult again = parseSizeName(full, data);
        require(again.ok(), "the full canonical name reads");
        require(again.size == result.size, "the full canonical name reads back to the same size");
        require(sameService(again.service, result.service), "the full canonical name keeps the service description");
        require(again.loadRange == result.loadRange, "the full canonical name keeps the load range");
        require(fullSizeName(again.size, again.service, data, again.loadRange) == full, "the canonical name is stable");
    }

    const bool syntaxAlone = parseSizeName(text, SizeData()).error == SizeNameError::Syntax;
    require(syntaxAlone == (result.error == SizeNameError::Syntax), "a syntax error does not depend on the data");

    if (isAscii(text)) {
        require(sameReading(parseSizeName(text.toUpper(), data), result), "upper case reads the same");
        require(sameReading(parseSizeName(text.toLower(), data), result), "lower case reads the same");
    }
}

void checkWheel(const QString &text)
{
    for (const double rim : {15.0, 17.0}) {
        const WheelReading reading = readWheel(text, rim);
        require(reading.wheel.has_value() == reading.message.isEmpty(), "a wheel message is given exactly on failure");
        if (!reading.wheel)
            continue;
        const Wheel &wheel = *reading.wheel;
        require(wheel.rimDiameterIn == rim, "a wheel that is read is on the tire's rim diameter");
        require(isRimWidthInRange(wheel.rimWidthIn), "a wheel's rim width is in range");
        require(isOffsetInRange(wheel.offsetMm), "a wheel's offset is in range");
        require(std::isfinite(backspacingIn(wheel)) && backspacingIn(wheel) >= 0, "a backspacing is a length");
        require(frontSpacingIn(wheel) >= 0, "a front spacing is a length");
        const WheelReading again = readWheel(wheelName(wheel), rim);
        require(again.wheel.has_value(), "a wheel's name reads");
        require(again.wheel && again.wheel->rimWidthIn == wheel.rimWidthIn
                    && std::abs(again.wheel->offsetMm - wheel.offsetMm) <= 0.05 + 1e-9,
                "a wheel's name reads back to the wheel");
    }
    if (const auto width = readRimWidthField(text))
        require(isRimWidthInRange(*width), "a rim width field reads in range");
    if (const auto offset = readOffsetField(text))
        require(isOffsetInRange(*offset), "an offset field reads in range");
    for (const double width : {3.5, 7.0}) {
        if (const auto offset = readBackspacingField(text, width)) {
            require(isOffsetPossible(width, *offset), "a backspacing field gives an offset in range");
            require(backspacingIn(Wheel{width, 15, *offset}) >= -1e-9, "a backspacing read is a length");
        }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    static const SizeData data = fixtureData();
    // Names are short; a long input only slows the search down.
    if (size > 256)
        return 0;
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(bytes), qsizetype(size));
    check(text, data);
    checkWheel(text);
    return 0;
}
