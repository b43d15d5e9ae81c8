// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <optional>

namespace Rimwise {

// The load indexes and speed symbols of the tire standards, and the check the
// replacement-tire guides state.

constexpr int LowestLoadIndex = 60;
constexpr int HighestLoadIndex = 130;

// The most a tire carries at its speed symbol's speed.
struct LoadRating
{
    int index;
    int kg;
    int lb;
};

// The rating of a load index 60..130; nothing for any other index.
std::optional<LoadRating> loadRating(int index);

struct SpeedRating
{
    QString symbol;  // "L" .. "Y", and "(Y)" for above 300 km/h
    int kmh;         // the highest speed; for "(Y)" the 300 km/h it lies above
    int mph;
    int rank;        // position in increasing speed: L is 0, H lies between U and V

    // (Y) has no highest speed: it is for speeds above Y's 300 km/h.
    bool isAboveY() const { return symbol == QLatin1String("(Y)"); }
};

// Every speed symbol, in increasing speed (L, M, N, P, Q, R, S, T, U, H, V, W, Y, (Y)).
const QList<SpeedRating> &speedRatings();

// The rating of a speed symbol, letters in any case; nothing for an unknown symbol.
std::optional<SpeedRating> speedRating(QStringView symbol);

// A tire's service description: its load index (the single-mounting figure) and
// speed symbol. 0 and an empty symbol when the size carries none.
struct ServiceDescription
{
    int loadIndex = 0;
    int dualLoadIndex = 0;  // the dual-mounting figure of "112/109S", 0 when absent
    QString speedSymbol;

    bool hasLoad() const { return loadIndex != 0; }
    bool hasSpeed() const { return !speedSymbol.isEmpty(); }
    bool isComplete() const { return hasLoad() && hasSpeed(); }
    QString text() const;  // "91H", "112/109S", "(Y)" alone, "" when empty
};

// A passenger tire on a light truck carries its table load divided by this.
constexpr double PassengerOnLightTruckDerating = 1.10;

// Whether the new tire's ratings are equal to or above the original's.
struct LoadSpeedCheck
{
    double originalLoadKg = 0;
    double newLoadKg = 0;        // derated when a passenger tire replaces a light-truck tire
    bool newDerated = false;
    bool loadOk = false;
    bool speedOk = false;

    bool ok() const { return loadOk && speedOk; }
};

// The check for two complete service descriptions whose indexes and symbols are
// known; nothing otherwise. newIsPassenger and originalIsLightTruck choose the
// derating of a passenger tire replacing a light-truck tire.
std::optional<LoadSpeedCheck> checkLoadSpeed(const ServiceDescription &original, bool originalIsLightTruck,
                                             const ServiceDescription &replacement, bool newIsPassenger);

} // namespace Rimwise
