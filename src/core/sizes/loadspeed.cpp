// SPDX-License-Identifier: GPL-3.0-or-later
#include "loadspeed.h"

#include <iterator>

namespace Rimwise {

namespace {

// Index, kilograms, pounds (kilograms x 2.20462, rounded).
const LoadRating LoadTable[] = {
    {60, 250, 551}, {61, 257, 567}, {62, 265, 584}, {63, 272, 600}, {64, 280, 617}, {65, 290, 639},
    {66, 300, 661}, {67, 307, 677}, {68, 315, 694}, {69, 325, 717}, {70, 335, 739}, {71, 345, 761},
    {72, 355, 783}, {73, 365, 805}, {74, 375, 827}, {75, 387, 853}, {76, 400, 882}, {77, 412, 908},
    {78, 425, 937}, {79, 437, 963}, {80, 450, 992}, {81, 462, 1019}, {82, 475, 1047}, {83, 487, 1074},
    {84, 500, 1102}, {85, 515, 1135}, {86, 530, 1168}, {87, 545, 1202}, {88, 560, 1235}, {89, 580, 1279},
    {90, 600, 1323}, {91, 615, 1356}, {92, 630, 1389}, {93, 650, 1433}, {94, 670, 1477}, {95, 690, 1521},
    {96, 710, 1565}, {97, 730, 1609}, {98, 750, 1653}, {99, 775, 1709}, {100, 800, 1764}, {101, 825, 1819},
    {102, 850, 1874}, {103, 875, 1929}, {104, 900, 1984}, {105, 925, 2039}, {106, 950, 2094}, {107, 975, 2150},
    {108, 1000, 2205}, {109, 1030, 2271}, {110, 1060, 2337}, {111, 1090, 2403}, {112, 1120, 2469}, {113, 1150, 2535},
    {114, 1180, 2601}, {115, 1215, 2679}, {116, 1250, 2756}, {117, 1285, 2833}, {118, 1320, 2910}, {119, 1360, 2998},
    {120, 1400, 3086}, {121, 1450, 3197}, {122, 1500, 3307}, {123, 1550, 3417}, {124, 1600, 3527}, {125, 1650, 3638},
    {126, 1700, 3748}, {127, 1750, 3858}, {128, 1800, 3968}, {129, 1850, 4079}, {130, 1900, 4189},
};
// not translated: a check of the table when it is compiled
static_assert(std::size(LoadTable) == HighestLoadIndex - LowestLoadIndex + 1, "one row per load index");

} // namespace

std::optional<LoadRating> loadRating(int index)
{
    // A description without a load index holds 0, which leaves here as nothing. The check also
    // keeps the subscript below within 0..70.
    if (index < LowestLoadIndex || index > HighestLoadIndex)
        return std::nullopt;
    // Works only while the rows run from LowestLoadIndex upwards without a gap: 91 - 60 = 31 is
    // the row with 615 kg. The static_assert checks the number of rows, not their order.
    return LoadTable[index - LowestLoadIndex];
}

const QList<SpeedRating> &speedRatings()
{
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference.
    static const QList<SpeedRating> ratings = [] {
        const struct { const char *symbol; int kmh; int mph; } table[] = {
            {"L", 120, 75}, {"M", 130, 81}, {"N", 140, 87}, {"P", 150, 93}, {"Q", 160, 99},
            {"R", 170, 106}, {"S", 180, 112}, {"T", 190, 118}, {"U", 200, 124}, {"H", 210, 130},
            {"V", 240, 149}, {"W", 270, 168}, {"Y", 300, 186}, {"(Y)", 300, 186},
        };
        QList<SpeedRating> list;
        // The rank is the list's size before the append, so row order alone sets it: L gets 0, U
        // 8, H 9, V 10. A new symbol must go in at its place by speed.
        for (const auto &row : table)
            list.append({QLatin1String(row.symbol), row.kmh, row.mph, int(list.size())});
        return list;
    }();
    return ratings;
}

std::optional<SpeedRating> speedRating(QStringView symbol)
{
    // The whole symbol must match, parentheses included: "(y)" finds (Y), while "y" finds Y.
    for (const SpeedRating &rating : speedRatings())
        if (symbol.compare(rating.symbol, Qt::CaseInsensitive) == 0)
            return rating;
    return std::nullopt;
}

QString ServiceDescription::text() const
{
    QString result;
    if (hasLoad()) {
        // The dual figure is written only after a single one, since the slash needs a number
        // before it.
        result = QString::number(loadIndex);
        if (dualLoadIndex != 0)
            result += QLatin1Char('/') + QString::number(dualLoadIndex);
    }
    return result + speedSymbol;
}

std::optional<LoadSpeedCheck> checkLoadSpeed(const ServiceDescription &original, bool originalIsLightTruck,
                                             const ServiceDescription &replacement, bool newIsPassenger)
{
    const auto originalLoad = loadRating(original.loadIndex);
    const auto newLoad = loadRating(replacement.loadIndex);
    const auto originalSpeed = speedRating(original.speedSymbol);
    const auto newSpeed = speedRating(replacement.speedSymbol);
    // One unknown or absent rating leaves nothing to compare, so no verdict is given rather than a
    // failed one. Dual load indexes play no part.
    if (!originalLoad || !newLoad || !originalSpeed || !newSpeed)
        return std::nullopt;
    LoadSpeedCheck check;
    check.originalLoadKg = originalLoad->kg;
    check.newDerated = originalIsLightTruck && newIsPassenger;
    // Index 91 in place of 88 passes at 615 against 560 kg, but a passenger tire on a light truck
    // counts as 615 / 1.10 = 559.1 kg and falls short.
    check.newLoadKg = check.newDerated ? newLoad->kg / PassengerOnLightTruckDerating : double(newLoad->kg);
    check.loadOk = check.newLoadKg >= check.originalLoadKg;
    // Ranks are compared because Y and (Y) share 300 km/h: Y (12) in place of (Y) (13) must fail.
    check.speedOk = newSpeed->rank >= originalSpeed->rank;
    return check;
}

} // namespace Rimwise
