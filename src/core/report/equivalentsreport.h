// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "report/reportcommon.h"
#include "road/equivalents.h"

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
};

EquivalentsReport computeEquivalents(const TireSize &original, const std::optional<ServiceDescription> &service,
                                     const EquivalentsFilter &filter, const SizeData &data);

// "metric" for a size listed without a kind, "FLT" for a flotation size.
QString equivalentKindCode(const EquivalentSize &size);

QJsonObject equivalentsJson(const EquivalentsReport &report);
QString formatEquivalents(const EquivalentsReport &report, ReportFormat format);

} // namespace Rimwise
