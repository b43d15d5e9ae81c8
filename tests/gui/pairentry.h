// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Setting a pair of sizes up in the main window as a person does: the original
// with its lamps and lists, then the new side with its lamps and arrows, then
// the speedometer's arrows and the ratio boxes, in the order the window needs (a
// change of the original resets the new side and the ratios).

#include "form1invariants.h"

#include "instruments/sevensegmentdisplay.h"
#include "sizes/tiresize.h"

#include <QLineEdit>
#include <QTest>

namespace Rimwise::TestSupport {

// The kind lamp of a side: "OldP", "NewLTR", "OldFLT".
inline QByteArray kindLamp(const char *side, TireKind kind)
{
    switch (kind) {
    case TireKind::Passenger: return QByteArray(side) + "P";
    case TireKind::LightTruck: return QByteArray(side) + "LTR";
    case TireKind::Flotation: return QByteArray(side) + "FLT";
    }
    return QByteArray();
}

// Clicks an arrow until the new side's label shows the value.
inline void stepTo(const Window &w, const char *label, const char *up, const char *down, int value)
{
    for (int clicks = 0; clicks < 40 && w.caption(label).toInt() != value; ++clicks)
        w.click(w.caption(label).toInt() < value ? up : down);
    QCOMPARE(w.caption(label).toInt(), value);
}

// Both sizes, with their kinds and treads.
inline void enterSizes(const Window &w, const TireSize &original, const TireSize &newer)
{
    w.click(kindLamp("Old", original.kind));
    if (original.isFlotation()) {
        w.choose("OldFloatBox", original.flotationIndex);
    } else {
        w.choose("TireWidthOldbox", WidthRange.indexOf(original.width));
        w.choose("RatioOldBox", SeriesRange.indexOf(original.series));
        w.choose("WheelDiaOldBox", RimRange.indexOf(original.rim));
    }
    if (original.kind != TireKind::Passenger)
        w.click(original.isTraction() ? "OldTRAC" : "OldHWY");

    w.click(kindLamp("New", newer.kind));
    if (newer.isFlotation()) {
        w.choose("NewFloatBox", newer.flotationIndex);
    } else {
        stepTo(w, "TireWidthNewBox", "NewTWU", "NewTWD", newer.width);
        stepTo(w, "RatioNewBox", "NewRU", "NewRD", newer.series);
        stepTo(w, "WheelDiaNewBox", "NewWDU", "NewWDD", newer.rim);
    }
    if (newer.kind != TireKind::Passenger)
        w.click(newer.isTraction() ? "NewTRAC" : "NewHWY");
}

// The speedometer's arrows until it shows the speed.
inline void enterSpeed(const Window &w, int mph)
{
    auto *speed = w.get<SevenSegmentDisplay>("OldSpeedBox");
    for (int clicks = 0; clicks < 30 && speed->value() != mph; ++clicks)
        w.click(speed->value() < mph ? "SpedoUp" : "SpedoDown");
    QCOMPARE(speed->value(), mph);
}

// Types into the original's ratio box (which the new one follows); then, when
// given, over the new ratio box. Empty texts type nothing.
inline void enterRatios(const Window &w, const QString &ratio, const QString &newRatio = QString())
{
    if (!ratio.isEmpty()) {
        auto *box = w.get<QLineEdit>("OldRatioBox");
        box->setFocus();
        QTest::keyClicks(box, ratio);
    }
    if (!newRatio.isEmpty()) {
        auto *box = w.get<QLineEdit>("NewRatioBox");
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, newRatio);
    }
}

} // namespace Rimwise::TestSupport
