// SPDX-License-Identifier: GPL-3.0-or-later
// Writes sizing.txt, the size data that Rimwise reads at start-up:
//
//  1. The section-width table: for every nominal width 145..395 mm (step 10) and
//     series 85..30, the design section width in millimetres on the size's
//     measuring rim. The rule is the one the tire and rim standards use for
//     metric passenger and light-truck sizes:
//       measuring rim (in) = k_m x nominal width / 25.4, to the nearest half inch,
//         k_m = 0.70 for series 75-85, 0.75 for 60-70, 0.80 for 50-55,
//               0.85 for 45 and 0.90 for 30-40 (the measuring-rim width ratios);
//       design section width = nominal width + 0.4 x (measuring rim in mm - k x nominal width),
//         k = 0.70 for series 50 and above, 0.85 below,
//     rounded to a whole millimetre. It reproduces the standards' published
//     figures, for example 195/60 on a 6.0-inch rim: 201 mm; 265/70 on 8.0 inches: 272 mm.
//     Coverage: per series, the range of nominal widths that the standards' tables
//     of metric passenger and light-truck sizes list (see Coverage below); a size
//     outside it (145/30, 395/85, ...) is listed nowhere and gets 0, which the
//     program shows as an unknown size.
//  2. The separator "--".
//  3. The flotation sizes (inch-marked light-truck sizes) most bought today, 31 to
//     44 inches tall on 15- to 24-inch rims; width and diameter in millimetres from
//     the name (31x10.50R15LT: 10.50 in = 267 mm, 31 in = 787 mm). Names are laid
//     out so that the two rim digits stand in columns 10-11, which is where the
//     program reads the rim diameter: a width below 10 inches would be written
//     with a blank in front of it (" 9.50"). The diameter stands in columns 19-21;
//     from 40 inches (1016 mm) on it takes four digits, columns 19-22, which the
//     reader takes as one field because column 22 holds a digit.
//  4. The end line "--".
//  5. The made sizes: for each series, the rim diameters it is made on and, for
//     each, the narrowest and widest nominal width made there, one line each
//     ("60, 15, 165, 235"), then "--". The equivalents search and the finder list
//     only these unless asked for every combination; the main window's lists
//     are not affected. The table is the project's own judgement, from the sizes
//     that makers' current catalogues and the standards' size tables list as far
//     as the project knows them: it errs towards listing a size that is rare
//     rather than leaving out one that is sold. Every size it covers also lies
//     within the section-width coverage above, which the program checks anyway.
//
// Usage: gensizing OUTPUT      writes the file
//        gensizing --check FILE exits 1 unless FILE is exactly what would be written
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>

namespace {

struct SeriesRange
{
    int series;
    int narrowest;
    int widest;
};

// Nominal widths (mm) that the standards' tables list for each series, metric
// passenger and metric light-truck sizes together (the table steps by 10 mm,
// widths ending in 5); the tables list nothing narrower or wider:
//   85: a light-truck series, 195/85 to 255/85.
//   80: from the small-car 145/80 to the light-truck 265/80.
//   75: 155/75 to the light-truck 315/75.
//   70: from the small-car 145/70 to the light-truck 325/70.
//   65: 145/65 to 335/65.
//   60: from 145/60, listed for small cars and sold, to 335/60.
//   55: 155/55 to 335/55.
//   50: from 145/50 and 155/50, listed for small cars, to 355/50.
//   45: 165/45 to 355/45.
//   40: from 165/40 and 175/40, listed for small cars, to 355/40.
//   35: 205/35 to 375/35.
//   30: 215/30 to the wide rear size 365/30.
const SeriesRange Coverage[] = {
    {85, 195, 255}, {80, 145, 265}, {75, 155, 315}, {70, 145, 325},
    {65, 145, 335}, {60, 145, 335}, {55, 155, 335}, {50, 145, 355},
    {45, 165, 355}, {40, 165, 355}, {35, 205, 375}, {30, 215, 365},
};

double rimWidthRatio(int series)
{
    if (series >= 75) return 0.70;
    if (series >= 60) return 0.75;
    if (series >= 50) return 0.80;
    if (series == 45) return 0.85;
    return 0.90;
}

int designSectionWidth(int width, int series)
{
    const double rimInches = std::round(rimWidthRatio(series) * width / 25.4 * 2.0) / 2.0;
    const double k = series >= 50 ? 0.70 : 0.85;
    return int(std::lround(width + 0.4 * (rimInches * 25.4 - k * width)));
}

bool isMade(int width, int series)
{
    for (const SeriesRange &r : Coverage)
        if (r.series == series)
            return width >= r.narrowest && width <= r.widest;
    return false;
}

struct MadeRims
{
    int series;
    int rim;
    int narrowest;
    int widest;
};

// The rims each series is made on, with the widths made there (see 5 above).
// Examples of each end: 85 on 16: 195/85R16 .. 255/85R16; 75 on 16: 195/75R16
// (vans) .. 315/75R16; 70 on 17: 215/70R17 .. 325/70R17; 65 on 18: 225/65R18 ..
// 335/65R18; 35 on 24: 295/35R24 .. 305/35R24. Nothing is made on a 23-inch
// rim, 80 series stops at 16 inches and 65 series at 20.
const MadeRims MadeOn[] = {
    {85, 16, 195, 255},
    {80, 12, 145, 155}, {80, 13, 145, 175}, {80, 14, 145, 195}, {80, 15, 175, 235}, {80, 16, 195, 245},
    {75, 14, 175, 215}, {75, 15, 195, 265}, {75, 16, 195, 315}, {75, 17, 215, 285},
    {70, 13, 145, 185}, {70, 14, 155, 225}, {70, 15, 175, 265}, {70, 16, 195, 305}, {70, 17, 215, 325},
    {70, 18, 245, 325},
    {65, 13, 145, 175}, {65, 14, 155, 195}, {65, 15, 165, 225}, {65, 16, 185, 275}, {65, 17, 205, 285},
    {65, 18, 225, 335}, {65, 20, 255, 335},
    {60, 13, 145, 175}, {60, 14, 165, 205}, {60, 15, 165, 235}, {60, 16, 175, 265}, {60, 17, 195, 275},
    {60, 18, 205, 285}, {60, 19, 225, 275}, {60, 20, 245, 325},
    {55, 14, 155, 185}, {55, 15, 165, 225}, {55, 16, 185, 265}, {55, 17, 195, 275}, {55, 18, 215, 285},
    {55, 19, 225, 285}, {55, 20, 235, 335}, {55, 22, 265, 325},
    {50, 15, 165, 205}, {50, 16, 185, 225}, {50, 17, 195, 255}, {50, 18, 215, 275}, {50, 19, 235, 285},
    {50, 20, 235, 315}, {50, 22, 265, 325},
    {45, 16, 195, 225}, {45, 17, 205, 265}, {45, 18, 215, 285}, {45, 19, 225, 295}, {45, 20, 235, 325},
    {45, 21, 245, 295}, {45, 22, 265, 305},
    {40, 16, 165, 215}, {40, 17, 205, 275}, {40, 18, 215, 315}, {40, 19, 225, 315}, {40, 20, 235, 335},
    {40, 21, 255, 325}, {40, 22, 265, 305},
    {35, 17, 205, 255}, {35, 18, 205, 285}, {35, 19, 225, 305}, {35, 20, 225, 325}, {35, 21, 245, 325},
    {35, 22, 255, 305}, {35, 24, 295, 305},
    {30, 18, 215, 295}, {30, 19, 225, 345}, {30, 20, 235, 365}, {30, 21, 255, 335}, {30, 22, 245, 305},
};

struct Flotation
{
    int diameterInches;
    double widthInches;
    int rimInches;
};

// Ordered by rim, then overall diameter, then width; at most 41 (the program's
// flotation lists have 41 slots), and the list is full: the 16-inch 33x11.50 and
// 35x12.50 took the places of the 26-inch 37x13.50 and 40x15.50, show-truck sizes
// and the least bought of the list. LT385/70R16 is left out: the section-width
// table's 70 series ends at 325 mm (see Coverage).
const Flotation FlotationSizes[] = {
    {31, 10.50, 15}, {32, 11.50, 15}, {33, 10.50, 15}, {33, 12.50, 15}, {35, 12.50, 15},
    {37, 12.50, 15}, {38, 15.50, 15},
    {33, 11.50, 16}, {35, 12.50, 16},
    {33, 12.50, 17}, {35, 11.50, 17}, {35, 12.50, 17}, {37, 12.50, 17}, {37, 13.50, 17},
    {38, 13.50, 17}, {40, 13.50, 17},
    {33, 12.50, 18}, {35, 12.50, 18}, {37, 12.50, 18}, {37, 13.50, 18}, {38, 13.50, 18},
    {33, 12.50, 20}, {35, 12.50, 20}, {35, 13.50, 20}, {37, 12.50, 20}, {37, 13.50, 20},
    {38, 13.50, 20}, {38, 15.50, 20}, {40, 13.50, 20}, {40, 15.50, 20}, {42, 14.50, 20},
    {44, 19.50, 20},
    {33, 12.50, 22}, {35, 12.50, 22}, {37, 12.50, 22}, {37, 13.50, 22}, {38, 13.50, 22},
    {40, 15.50, 22},
    {37, 13.50, 24}, {38, 13.50, 24}, {40, 15.50, 24},
};

std::string content()
{
    std::ostringstream out;
    const char *eol = "\r\n";
    for (int width = 145; width <= 395; width += 10) {
        out << width;
        for (int series = 85; series >= 30; series -= 5) {
            char cell[8];
            std::snprintf(cell, sizeof cell, ",%4d", isMade(width, series) ? designSectionWidth(width, series) : 0);
            out << cell;
        }
        out << eol;
    }
    out << "--" << eol;
    static_assert(sizeof FlotationSizes / sizeof FlotationSizes[0] <= 41, "at most 41 flotation sizes");
    for (const Flotation &f : FlotationSizes) {
        char line[64];
        // Columns 1-13 name, 15-17 width, 19-21 diameter (19-22 from 1000 mm on).
        std::snprintf(line, sizeof line, "%2dx%5.2fR%02dLT %3ld %3ld", f.diameterInches, f.widthInches,
                      f.rimInches, std::lround(f.widthInches * 25.4), std::lround(f.diameterInches * 25.4));
        out << line << eol;
    }
    out << "--" << eol;
    for (const MadeRims &m : MadeOn) {
        char line[32];
        std::snprintf(line, sizeof line, "%d, %2d, %3d, %3d", m.series, m.rim, m.narrowest, m.widest);
        out << line << eol;
    }
    out << "--" << eol;
    return out.str();
}

} // namespace

int main(int argc, char **argv)
{
    if (argc == 3 && std::string(argv[1]) == "--check") {
        std::ifstream in(argv[2], std::ios::binary);
        std::ostringstream existing;
        existing << in.rdbuf();
        if (!in || existing.str() != content()) {
            std::cerr << argv[2] << " differs from what gensizing writes\n";
            return 1;
        }
        return 0;
    }
    if (argc != 2) {
        std::cerr << "usage: gensizing OUTPUT | gensizing --check FILE\n";
        return 2;
    }
    std::ofstream out(argv[1], std::ios::binary);
    out << content();
    return out ? 0 : 1;
}
