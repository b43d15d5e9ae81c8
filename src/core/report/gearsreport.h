// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "road/transmission.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QString>

namespace Rimwise {

// The gear figures in the comparison's reports: one object per gear for JSON
// (engine speeds at 30, 50 and 70 mph on both tires, road speeds at 2,000 and
// 3,000 rpm, every figure unrounded) and the crawl ratio; the same as a table
// for text, Markdown, CSV and HTML. The figures are gearsFigures'
// (road/transmission.h), the table's texts gearTableRows'.

// [{"gear": 1, "ratio": 4.17, "rpm_at_mph": {"30": {"original": ..., "new": ...},
// ...}, "mph_at_rpm": {"2000": {...}, "3000": {...}}}, ...]
QJsonArray gearsJson(const GearsFigures &figures);
// {"original": ..., "new": ..., "low_range": ...}
QJsonObject crawlRatioJson(const GearsFigures &figures);

// The gear table and the crawl ratio's sentence, as plain text, Markdown and
// HTML; empty without gears.
QString gearsText(const GearsFigures &figures);
QString gearsMarkdown(const GearsFigures &figures);
QString gearsHtml(const GearsFigures &figures);

// CSV records of five fields, as the comparison's CSV has them (caption,
// original, new, change, note): per gear and speed "Gear 1 rpm at 30 mph", the
// two engine speeds (whole), and per gear and engine speed "Gear 1 mph at
// 2,000 rpm" (one decimal); then "Crawl ratio" (two decimals) and its change
// in percent.
QString gearsCsv(const GearsFigures &figures);

} // namespace Rimwise
