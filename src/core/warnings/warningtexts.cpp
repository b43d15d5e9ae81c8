// SPDX-License-Identifier: GPL-3.0-or-later
#include "warningtexts.h"

#include <QStringView>

#include <array>

namespace Rimwise {

namespace {

// The pieces the caution documents are built from, by plain concatenation.
// They are RTF: the blanks, the bullets (U+2022) and the missing or present
// paragraph marks are all part of the text. Index 0 is unused so that the
// numbers below are the fragments' own numbers.
constexpr std::array<QStringView, 22> Fragments = {
    QStringView(),
    /*  1 */ u"{\\q1\\b\\cb0\\fs24  Special Cautions\\par ",
    /*  2 */ u"{\\q1\\b\\cb0\\fs24  Special Cautions & Warnings\\par ",
    /*  3 */ u"{\\q1\\b\\cb0\\fs24  Special Warnings!\\par ",
    /*  4 */ u"{\\q1\\b\\cb0\\fs24  Beats me...software error.\\par ",
    /*  5 */ u"\\fs10\\par ",
    /*  6 */ u"\\fs16\\  \u2022 Always use speed ratings and load ratings ",
    /*  7 */ u"equal to or greater than the OE fitment.  ",
    /*  8 */ u"equal to or greater than the OE fitment.\\par ",
    /*  9 */ u"This is especially important for Light Truck tires.\\par ",
    /* 10 */ u"This is CRITICAL when changing Flotation type tires.  ",
    /* 11 */ u"This is CRITICAL when changing to a Flotation type tire.  ",
    /* 12 */ u"This is CRITICAL when changing from a Light Truck tire.  ",
    /* 13 */ u"This is CRITICAL when changing from a Flotation tire.  ",
    /* 14 */ u"Double-check the actual vehicle full load vs. the load rating ",
    /* 15 */ u"of the new tires at anticipated operating pressures.\\par ",
    /* 16 */ u"  \u2022 Do not exceed recommended rim widths for a specific ",
    /* 17 */ u"tire size\\par ",
    /* 18 */ u"tire size",
    /* 19 */ u"  \u2022 Consider clearance on vehicle before installing tires",
    /* 20 */ u"  \u2022 Consider clearance on vehicle before installing tires ",
    /* 21 */ u"}",
};

constexpr int ClosingFragment = 21;
constexpr int NoneHeading = 4;

enum class Kind { Passenger, LightTruck, Flotation };

struct CautionRow
{
    Kind original;
    Kind replacement;
    Rgb colour;
    // Heading first, then the body, ended by 0.
    std::array<int, 11> fragments;
};

using namespace WarningColour;

// Tried in this order; the first row whose two indicators are on is taken.
constexpr std::array<CautionRow, 9> Rows = {{
    {Kind::LightTruck, Kind::LightTruck, PaleYellow, {1, 5, 6, 7, 9, 16, 17, 19, 0}},
    {Kind::Passenger, Kind::Passenger, PaleYellow, {1, 5, 6, 8, 16, 18, 0}},
    {Kind::Flotation, Kind::Flotation, PaleOrange, {2, 5, 6, 7, 10, 14, 15, 16, 17, 20, 0}},
    {Kind::LightTruck, Kind::Flotation, PaleRed, {3, 5, 6, 7, 11, 14, 15, 16, 17, 20, 0}},
    {Kind::Passenger, Kind::Flotation, PaleRed, {3, 5, 6, 7, 11, 14, 15, 16, 17, 19, 0}},
    {Kind::Passenger, Kind::LightTruck, PaleYellow, {1, 5, 6, 8, 16, 17, 19, 0}},
    {Kind::Flotation, Kind::LightTruck, PaleOrange, {2, 5, 6, 7, 9, 16, 17, 19, 0}},
    {Kind::LightTruck, Kind::Passenger, PaleRed, {3, 5, 6, 7, 12, 14, 15, 16, 17, 20, 0}},
    {Kind::Flotation, Kind::Passenger, PaleRed, {3, 5, 6, 7, 13, 14, 15, 16, 17, 19, 0}},
}};

bool isOn(Kind kind, bool passenger, bool lightTruck, bool flotation)
{
    switch (kind) {
    case Kind::Passenger:
        return passenger;
    case Kind::LightTruck:
        return lightTruck;
    case Kind::Flotation:
        return flotation;
    }
    return false;
}

} // namespace

WarningChoice chooseWarning(bool oldP, bool oldLTR, bool oldFLT, bool newP, bool newLTR, bool newFLT)
{
    WarningChoice choice;
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const CautionRow &row = Rows[i];
        if (!isOn(row.original, oldP, oldLTR, oldFLT) || !isOn(row.replacement, newP, newLTR, newFLT))
            continue;
        choice.colour = row.colour;
        choice.row = int(i) + 1;
        for (int fragment : row.fragments) {
            if (fragment == 0)
                break;
            choice.rtf += Fragments[fragment];
        }
        choice.rtf += Fragments[ClosingFragment];
        return choice;
    }
    choice.colour = White;
    choice.row = 0;
    choice.rtf = Fragments[NoneHeading].toString() + Fragments[ClosingFragment];
    return choice;
}

QString adviceRtf()
{
    return QStringLiteral("{\\q1\\b\\cb0\\qc")
        + QStringLiteral("\\fs18 This program is only a guide and its results do not consider all factors.\\par\\par ")
        + QStringLiteral("\\fs22 YOU are responsible for the tires you put on a vehicle.\\par\\par ")
        + QStringLiteral("\\fs18 Always verify proper fitments.\\par\\par Check clearances after installing tires.")
        + QStringLiteral("}");
}

QString cyaCaption()
{
    return QLatin1Char('\r') + QStringLiteral("(Click for more information)");
}

} // namespace Rimwise
