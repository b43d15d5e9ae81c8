// SPDX-License-Identifier: GPL-3.0-or-later
#include "warningtexts.h"

#include <QCoreApplication>
#include <QStringView>

#include <array>

namespace Rimwise {

namespace {

// The pieces the caution documents are built from, by plain concatenation.
// They are RTF: the blanks, the bullets (U+2022) and the missing or present
// paragraph marks are all part of the text, and a translation keeps them with
// the control words. They are translated (UTF-8) where a document is put
// together. Index 0 is unused so that the numbers below are the fragments' own
// numbers.
constexpr std::array<const char *, 22> Fragments = {
    nullptr,
    /*  1 */ QT_TRANSLATE_NOOP("Cautions", "{\\q1\\b\\cb0\\fs24  Special Cautions\\par "),
    /*  2 */ QT_TRANSLATE_NOOP("Cautions", "{\\q1\\b\\cb0\\fs24  Special Cautions & Warnings\\par "),
    /*  3 */ QT_TRANSLATE_NOOP("Cautions", "{\\q1\\b\\cb0\\fs24  Special Warnings!\\par "),
    /*  4 */ QT_TRANSLATE_NOOP("Cautions", "{\\q1\\b\\cb0\\fs24  Beats me...software error.\\par "),
    /*  5 */ "\\fs10\\par ",
    /*  6 */ QT_TRANSLATE_NOOP("Cautions", "\\fs16\\  \u2022 Always use speed ratings and load ratings "),
    /*  7 */ QT_TRANSLATE_NOOP("Cautions", "equal to or greater than the OE fitment.  "),
    /*  8 */ QT_TRANSLATE_NOOP("Cautions", "equal to or greater than the OE fitment.\\par "),
    /*  9 */ QT_TRANSLATE_NOOP("Cautions", "This is especially important for Light Truck tires.\\par "),
    /* 10 */ QT_TRANSLATE_NOOP("Cautions", "This is CRITICAL when changing Flotation type tires.  "),
    /* 11 */ QT_TRANSLATE_NOOP("Cautions", "This is CRITICAL when changing to a Flotation type tire.  "),
    /* 12 */ QT_TRANSLATE_NOOP("Cautions", "This is CRITICAL when changing from a Light Truck tire.  "),
    /* 13 */ QT_TRANSLATE_NOOP("Cautions", "This is CRITICAL when changing from a Flotation tire.  "),
    /* 14 */ QT_TRANSLATE_NOOP("Cautions", "Double-check the actual vehicle full load vs. the load rating "),
    /* 15 */ QT_TRANSLATE_NOOP("Cautions", "of the new tires at anticipated operating pressures.\\par "),
    /* 16 */ QT_TRANSLATE_NOOP("Cautions", "  \u2022 Do not exceed recommended rim widths for a specific "),
    /* 17 */ QT_TRANSLATE_NOOP("Cautions", "tire size\\par "),
    /* 18 */ QT_TRANSLATE_NOOP("Cautions", "tire size"),
    /* 19 */ QT_TRANSLATE_NOOP("Cautions", "  \u2022 Consider clearance on vehicle before installing tires"),
    /* 20 */ QT_TRANSLATE_NOOP("Cautions", "  \u2022 Consider clearance on vehicle before installing tires "),
    /* 21 */ "}",
};

// Closes the brace that each heading (1 to 4) opens. chooseWarning() adds it itself, so the rows
// do not list it.
constexpr int ClosingFragment = 21;
// Used when no row matches. It opens the group like the other headings and so needs the closing
// fragment too.
constexpr int NoneHeading = 4;

// The three kinds make nine ordered pairs, and Rows holds each pair once. So no row matches only
// when the original or the new tire has no indicator on.
enum class Kind { Passenger, LightTruck, Flotation };

// One line of the cautions table: the pair it applies to, the box colour and the numbers of the
// Fragments to join. The longest rows use ten fragments and the final 0, which fills the array, so
// a longer row needs a larger size here.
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

// Picks the flag that belongs to the kind from the three flags of one tire; the caller passes
// either the old or the new set.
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
    // Reached only by a value outside the enumeration; such a row would never match.
    return false;
}

// The number must be 1 to 21, as entry 0 is a null pointer. The lookup happens at each call, so a
// document uses the translation installed at that moment. The source text is the lookup key, so
// changing a fragment, even its blanks, detaches its existing translations.
QString fragment(int number)
{
    return QCoreApplication::translate("Cautions", Fragments[std::size_t(number)]);
}

} // namespace

// From passenger to flotation, rows 1 to 4 fail and row 5 matches: pale red, fragments 3, 5, 6, 7,
// 11, 14, 15, 16, 17 and 19, then the closing brace. When a tire has more than one indicator on,
// the order decides: with passenger and light truck on for both tires, row 1 wins over rows 2, 6
// and 8.
WarningChoice chooseWarning(bool oldP, bool oldLTR, bool oldFLT, bool newP, bool newLTR, bool newFLT)
{
    WarningChoice choice;
    for (std::size_t i = 0; i < Rows.size(); ++i) {
        const CautionRow &row = Rows[i];
        if (!isOn(row.original, oldP, oldLTR, oldFLT) || !isOn(row.replacement, newP, newLTR, newFLT))
            continue;
        choice.colour = row.colour;
        // Counted from 1 so that 0 can mean no match. Reordering Rows changes these numbers as
        // well as which row wins.
        choice.row = int(i) + 1;
        // The loop variable hides the function of the same name, hence the qualified calls below.
        for (int fragment : row.fragments) {
            if (fragment == 0)
                break;
            choice.rtf += Rimwise::fragment(fragment);
        }
        choice.rtf += Rimwise::fragment(ClosingFragment);
        return choice;
    }
    choice.colour = White;
    choice.row = 0;
    choice.rtf = Rimwise::fragment(NoneHeading) + Rimwise::fragment(ClosingFragment);
    return choice;
}

// One group sets bold and centring for the whole document, since \par resets neither; only the
// size changes, between 9 points (\fs18) and 11 (\fs22). No blank follows \qc, so the first
// translated piece must begin with a backslash: a letter there would be read as part of the
// control word.
QString adviceRtf()
{
    return QStringLiteral("{\\q1\\b\\cb0\\qc")
        + QCoreApplication::translate(
            "Cautions", "\\fs18 This program is only a guide and its results do not consider all factors.\\par\\par ")
        + QCoreApplication::translate("Cautions",
                                      "\\fs22 YOU are responsible for the tires you put on a vehicle.\\par\\par ")
        + QCoreApplication::translate(
            "Cautions", "\\fs18 Always verify proper fitments.\\par\\par Check clearances after installing tires.")
        + QStringLiteral("}");
}

// The carriage return stays outside the translated string, so a translation supplies only the
// words.
QString cyaCaption()
{
    return QLatin1Char('\r') + QCoreApplication::translate("Cautions", "(Click for more information)");
}

} // namespace Rimwise
