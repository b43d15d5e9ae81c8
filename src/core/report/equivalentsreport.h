// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/reportcommon.h"
#include "road/equivalents.h"
#include "units.h"

#include <QJsonObject>
#include <QString>

#include <optional>

namespace Rimwise {

// The sizes whose overall diameter is close to a given size's, as one piece of
// data, and its writers.
struct EquivalentsReport
{
    ReportTire original;
    EquivalentsFilter filter;
    QList<EquivalentSize> sizes;  // as findEquivalents() orders them
    // How the text and Markdown show lengths and speeds; the CSV and the JSON
    // are the same in either.
    UnitSystem units = UnitSystem::Imperial;
};

EquivalentsReport computeEquivalents(const TireSize &original, const std::optional<ServiceDescription> &service,
                                     const EquivalentsFilter &filter, const SizeData &data);

// "metric" for a size listed without a kind, "FLT" for a flotation size.
QString equivalentKindCode(const EquivalentSize &size);

QJsonObject equivalentsJson(const EquivalentsReport &report);
QString formatEquivalents(const EquivalentsReport &report, ReportFormat format);

} // namespace Rimwise
