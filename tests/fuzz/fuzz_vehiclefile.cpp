// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzz target for the vehicle file reader: a .rimwise file may come from
// anywhere. Beyond "no crash, no hang, no sanitizer report":
// - a file is either read whole or refused with a fault that says what is wrong;
// - a vehicle that is read names only sizes the window can select, at most the
//   largest number of candidates and none twice, a top gear and wheels within
//   their limits;
// - a vehicle written out reads back to the same vehicle, and writes the same
//   bytes again.

#include "io/vehiclefile.h"
#include "road/details.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

using namespace Rimwise;

namespace {

void require(bool condition, const char *what)
{
    if (!condition) {
        std::fprintf(stderr, "vehicle file reader: %s\n", what);
        std::abort();
    }
}

// The section widths of a few sizes and three flotation sizes.
SizeData fixtureData()
{
    SizeData data;
    for (int w = SectionWidthSlots::FirstWidthSlot; w <= SectionWidthSlots::LastWidthSlot; ++w) {
        for (int s = SectionWidthSlots::FirstSeriesSlot; s <= SectionWidthSlots::LastSeriesSlot; ++s) {
            if ((w + s) % 5 != 0)
                data.SectionWidthTable.set(w, s, qint16(w * 5 + s));
        }
    }
    const struct { const char *name; qint16 width, diameter, rim; } flotation[] = {
        {"31x10.50R15LT", 267, 787, 15}, {"33x12.50R15LT", 318, 838, 15}, {"35x12.50R17LT", 318, 889, 17},
    };
    int index = 0;
    for (const auto &entry : flotation) {
        data.FlotationSizes[size_t(index++)] = {entry.width, entry.diameter, entry.rim};
        data.FlotationNames << QString::fromLatin1(entry.name);
    }
    return data;
}

void checkSize(const TireSize &size, const SizeData &data)
{
    require(isSelectable(size, data), "every size read is one the window can select");
}

void check(const QByteArray &bytes, const SizeData &data)
{
    const VehicleReading reading = readVehicle(bytes, data);
    require(reading.ok() == reading.error.isEmpty(), "a fault is given exactly when the file is refused");
    if (!reading.ok())
        return;
    const Vehicle &vehicle = *reading.vehicle;
    checkSize(vehicle.original.size, data);
    if (vehicle.newSide)
        checkSize(vehicle.newSide->size, data);
    require(vehicle.candidates.count() <= MaxCandidates, "at most the largest number of candidates");
    for (int i = 0; i < vehicle.candidates.count(); ++i) {
        checkSize(vehicle.candidates.items().at(i).size, data);
        for (int j = 0; j < i; ++j)
            require(!sameTire(vehicle.candidates.items().at(i).size, vehicle.candidates.items().at(j).size),
                    "no candidate twice");
    }
    require(vehicle.topGear >= LowestTopGear && vehicle.topGear <= HighestTopGear, "the top gear within its limits");
    for (const WheelEntry &wheel : {vehicle.originalWheel, vehicle.newWheel}) {
        require(wheel.rimWidthIn >= 0 && wheel.rimWidthIn <= LargestRimWidthIn, "a rim width within its limits");
        require(wheel.offsetMm >= -LargestOffsetMm && wheel.offsetMm <= LargestOffsetMm, "an offset within its limits");
    }

    const QByteArray written = writeVehicle(vehicle, data);
    const VehicleReading again = readVehicle(written, data);
    require(again.ok(), "a vehicle written out reads again");
    require(*again.vehicle == vehicle, "a vehicle written out reads back the same");
    require(writeVehicle(*again.vehicle, data) == written, "writing is stable");
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *bytes, size_t size)
{
    static const SizeData data = fixtureData();
    check(QByteArray(reinterpret_cast<const char *>(bytes), qsizetype(size)), data);
    return 0;
}
