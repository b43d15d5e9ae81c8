// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sizes/sizedata.h"
#include "state/candidates.h"
#include "state/comparisonstate.h"

#include <QByteArray>
#include <QString>

#include <optional>

namespace Rimwise {

// The vehicle file (.rimwise): one vehicle's sizes and gearing as JSON, so the
// buyer can come back to them.
//
//   {
//     "format": "rimwise-vehicle",
//     "version": 1,
//     "name": "Truck",
//     "original": "LT265/70R17 121/118S",
//     "new": "LT285/70R17 121/118S",
//     "final_drive": "3.73",
//     "new_final_drive": "",
//     "top_gear": 1.0,
//     "gears": "4.17 2.34 1.52 1.14 0.87 0.69",
//     "low_range": "2.72",
//     "measured": {"original": {"text": "31.4", "size": "LT265/70R17"}, "new": null},
//     "wheels": {"in_use": true, "original": {"rim_width_in": 7.5, "offset_mm": 0},
//                "new": {"rim_width_in": 0, "offset_mm": 0}},
//     "candidates": ["LT285/70R17", "LT275/70R17 121/118S", "35x12.50R17LT"],
//     "note": "spare on the tailgate"
//   }
//
// Sizes are names as the command line reads them (service description, load
// range and tread word included). Only "format", "version" and "original" must
// be there; any other key may be left out, and keys this version does not know
// are passed over.

constexpr int VehicleFileVersion = 1;
inline QString vehicleFileFormat() { return QStringLiteral("rimwise-vehicle"); }
inline QString vehicleFileSuffix() { return QStringLiteral("rimwise"); }
// A vehicle file is small: anything larger is refused unread.
constexpr qint64 LargestVehicleFile = 1024 * 1024;
// The longest name, note, ratio text and measured text kept.
constexpr int LongestVehicleName = 200;
constexpr int LongestVehicleNote = 20000;
constexpr int LongestVehicleText = 64;
// The longest gear list kept: ten ratios, however spaced.
constexpr int LongestGearsText = 200;
// The wheels a file may describe.
constexpr double LargestRimWidthIn = 20;
constexpr double LargestOffsetMm = 250;

struct Vehicle
{
    QString name;
    Candidate original;
    // The new side shown when the vehicle was saved; the original when none.
    std::optional<Candidate> newSide;
    QString ratioText;     // the final drive boxes' texts, as typed
    QString newRatioText;
    double topGear = 1.0;
    QString gearsText;     // the details window's gear ratios and low range, as typed
    QString lowRangeText;
    MeasuredEntry originalMeasured;  // empty text for none
    MeasuredEntry newMeasured;
    WheelEntry originalWheel;
    WheelEntry newWheel;
    bool wheelsInUse = false;
    CandidateList candidates;
    QString note;
};

bool operator==(const Vehicle &a, const Vehicle &b);

// The file's bytes: indented JSON, UTF-8.
QByteArray writeVehicle(const Vehicle &vehicle, const SizeData &data);

// A file read whole: the vehicle, or what is wrong with it (one sentence
// fragment, "it was written by a newer Rimwise (format version 2)", ready to
// follow the file's name). Nothing is taken from a file with any fault.
struct VehicleReading
{
    std::optional<Vehicle> vehicle;
    QString error;

    bool ok() const { return vehicle.has_value(); }
};
VehicleReading readVehicle(const QByteArray &bytes, const SizeData &data);

// The message shown when a file cannot be opened or saved.
QString vehicleOpenMessage(const QString &fileName, const QString &fault);
QString vehicleSaveMessage(const QString &fileName, const QString &fault);

} // namespace Rimwise
