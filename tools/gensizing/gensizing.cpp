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
//     44 inches tall on 15- to 26-inch rims; width and diameter in millimetres from
//     the name (31x10.50R15LT: 10.50 in = 267 mm, 31 in = 787 mm). Names are laid
//     out so that the two rim digits stand in columns 10-11, which is where the
//     program reads the rim diameter: a width below 10 inches would be written
//     with a blank in front of it (" 9.50"). The diameter stands in columns 19-21;
//     from 40 inches (1016 mm) on it takes four digits, columns 19-22, which the
//     reader takes as one field because column 22 holds a digit.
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

struct Flotation
{
    int diameterInches;
    double widthInches;
    int rimInches;
};

// Ordered by rim, then overall diameter, then width; at most 41 (the program's
// flotation lists have 41 slots).
const Flotation FlotationSizes[] = {
    {31, 10.50, 15}, {32, 11.50, 15}, {33, 10.50, 15}, {33, 12.50, 15}, {35, 12.50, 15},
    {37, 12.50, 15}, {38, 15.50, 15},
    {33, 12.50, 17}, {35, 11.50, 17}, {35, 12.50, 17}, {37, 12.50, 17}, {37, 13.50, 17},
    {38, 13.50, 17}, {40, 13.50, 17},
    {33, 12.50, 18}, {35, 12.50, 18}, {37, 12.50, 18}, {37, 13.50, 18}, {38, 13.50, 18},
    {33, 12.50, 20}, {35, 12.50, 20}, {35, 13.50, 20}, {37, 12.50, 20}, {37, 13.50, 20},
    {38, 13.50, 20}, {38, 15.50, 20}, {40, 13.50, 20}, {40, 15.50, 20}, {42, 14.50, 20},
    {44, 19.50, 20},
    {33, 12.50, 22}, {35, 12.50, 22}, {37, 12.50, 22}, {37, 13.50, 22}, {38, 13.50, 22},
    {40, 15.50, 22},
    {37, 13.50, 24}, {38, 13.50, 24}, {40, 15.50, 24},
    {37, 13.50, 26}, {40, 15.50, 26},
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
