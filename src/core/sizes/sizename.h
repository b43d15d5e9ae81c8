// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sizes/loadspeed.h"
#include "sizes/sizedata.h"
#include "sizes/tiresize.h"

#include <QString>
#include <QStringView>

#include <optional>

namespace Rimwise {

// Reading a tire size as people write it: from a sidewall, a forum post or a
// shop's listing. The canonical spelling, the one the window's titles use, is
// written by sizeName() (tiresize.h); fullSizeName() adds what a name may carry
// beyond the size.
//
// Metric:    [P|LT] width (/|blank) series [/] (R|ZR|-) rim [LT]
//                                                  195/60R15, p 195/60 r15, 285/75R16LT, 205/55/R16, 205 55 R16
// Flotation: [LT] diameter x width (R|-|x) rim [LT] 33x12.50R15LT, 33X12.50R15, 33x12.5-15, 35x12.50x20
// then, in any order, each at most once but the marks:
//   a service description   91H, 112/109S, 100V, (Y), (99Y), 99(Y)
//   a load range            C, D, E, F; LRC to LRF; Load Range E; 6PR, 8PR, 10PR, 12PR
//   marks, ignored           XL, SL, EXTRA LOAD, RF, RFT, ROF, REINF, M+S, M/S, M&S, 3PMSF
//   a tread word             HWY or TRAC (TRAC only for a light-truck or flotation size)
// Letters are read in any case and blanks may stand between the pieces. A metric
// size without P becomes a light-truck size by a load range or a dual load index
// (285/75R16 126/123R). Trailer sizes (ST225/75R15), temporary spares
// (T125/70R16) and numeric sizes (7.50-16, 8.25R16) are read and refused as
// sizes Rimwise does not compare.

enum class SizeNameError {
    None,
    Syntax,       // not a size name, or one the program refuses (TRAC on a passenger size)
    UnknownSize,  // a well-formed name of a size the window cannot select or has no data for
};

struct SizeNameResult
{
    SizeNameError error = SizeNameError::None;
    // What is wrong and what is accepted, one line; empty when the name was read.
    QString message;
    // The size as read. A metric size without a kind is a passenger size. For an
    // unknown metric size, the numbers read (held at the int range's ends); for an
    // unknown flotation size, flotationIndex -1.
    TireSize size;
    // The service description, when the name carries one.
    std::optional<ServiceDescription> service;
    // The load range, "C" to "F", when the name carries one (a ply rating is read
    // as its load range: 6PR C, 8PR D, 10PR E, 12PR F); empty otherwise.
    QString loadRange;

    bool ok() const { return error == SizeNameError::None; }
};

// Reads one size name. A flotation name is matched to the size data's list by its
// three numbers (diameter, width, rim), so "33x12.5-15" is the listed
// "33x12.50R15LT"; the first listed entry of those numbers is taken.
SizeNameResult parseSizeName(QStringView text, const SizeData &data);

// The canonical name followed by the service description, the load range and,
// for a traction tread, the word TRAC: "LT285/75R16 121/118S LRE TRAC". Reads
// back to the same size.
QString fullSizeName(const TireSize &size, const std::optional<ServiceDescription> &service,
                     const SizeData &data, const QString &loadRange = QString());

// The line shown beside a field where a size name is typed: what the name is
// read as, "read as LT285/75R16, load index 126 (1700 kg), speed R" (then a load
// range, "load range E", and a traction tread, "traction tread", when the name
// carries them), or, for a name the window cannot take, the reason.
QString sizeNameReading(const SizeNameResult &result, const SizeData &data);

// Whether the window can take the size read: the name was read and the lists
// offer its size.
bool canChooseSize(const SizeNameResult &result, const SizeData &data);

// The line beside the field for the new size when nothing is typed there.
QString emptyNewSizeReading();

// The three numbers of a flotation name: overall diameter and width in inches and
// the rim diameter. Nothing when the text is not a flotation name alone.
struct FlotationNumbers
{
    double diameter = 0;
    double width = 0;
    double rim = 0;

    friend bool operator==(const FlotationNumbers &a, const FlotationNumbers &b)
    {
        return a.diameter == b.diameter && a.width == b.width && a.rim == b.rim;
    }
};
std::optional<FlotationNumbers> flotationNumbers(QStringView name);

// The first entry of the data's flotation list with these numbers; -1 when none.
int findFlotationSize(const FlotationNumbers &numbers, const SizeData &data);

} // namespace Rimwise
