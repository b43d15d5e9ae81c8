// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "sizes/loadspeed.h"
#include "sizes/sizedata.h"
#include "sizes/tiredimensions.h"
#include "sizes/tiresize.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <optional>

namespace Rimwise {

// What the reports share: the output formats, one tire's figures, and the
// writers of plain-text, CSV and Markdown tables.

enum class ReportFormat { Text, Csv, Json, Markdown };

// "text", "csv", "json", "markdown" (any case); nothing for another name.
std::optional<ReportFormat> reportFormatFromName(QStringView name);
QString reportFormatName(ReportFormat format);

// One tire of a report: its size as the window selects it and everything the
// reports say about it.
struct ReportTire
{
    TireSize size;
    std::optional<ServiceDescription> service;
    QString name;               // the canonical name, "P195/60R15"
    bool known = false;         // a section width is known: the window does not say "Unknown Size Selected"
    TireDimensions dimensions;  // single precision, as the window holds them
    double circumferenceMm = 0;
    double revolutionsPerMile = 0;  // geometric, from the unloaded diameter
    double revolutionsPerKm = 0;
    double loadedRevolutionsPerMile = 0;  // the estimate under load
    double loadedRevolutionsPerKm = 0;
    QString loadRange;          // "C" to "F" when the size name carried one
};

ReportTire makeReportTire(const TireSize &size, const std::optional<ServiceDescription> &service,
                          const TireDimensions &dimensions, const SizeData &data,
                          const QString &loadRange = QString());

// The sentence every report with revolutions carries.
QString revolutionsNote();
// The sentence beside the loaded estimates.
QString loadedRevolutionsNote();

// "P" "LT" "FLT", and "highway" "traction".
QString kindCode(TireKind kind);
QString treadCode(Tread tread);

// A single-precision value as the shortest decimal that reads back to it
// (631.9f gives 631.9, not 631.9000244140625): the value the computation holds.
double exactFloat(float value);

// The JSON object of a tire: size, kind, tread, known, the dimensions in
// millimetres (section_height_mm null for a flotation size), circumference,
// revolutions (geometric and the loaded estimate), the load range (null when
// none), and the service description's keys when it carries one.
QJsonObject tireJson(const ReportTire &tire);

// A field of a CSV record (RFC 4180): quoted when it holds a comma, a quote, a
// line break or leading or trailing blanks; quotes inside are doubled.
QString csvField(const QString &field);
// The fields joined by commas, ended by CR LF.
QString csvRecord(const QStringList &fields);

// A Markdown table: the first row is the header. Pipes in cells are escaped
// and line breaks become <br>.
QString markdownTable(const QList<QStringList> &rows);

// A plain-text table: each column padded to its widest cell, columns three
// blanks apart, no trailing blanks.
QString textTable(const QList<QStringList> &rows);

// One cell of an HTML table: its text, whether it heads its row or column, and
// its background colour as a QRgb (none when 0).
struct HtmlCell
{
    QString text;
    bool header = false;
    quint32 background = 0;
};

// An HTML table with a thin border round every cell; texts are escaped and line
// breaks become <br/>. The result is well-formed XML as well, so a word
// processor, a spreadsheet and an XML reader all take it.
QString htmlTable(const QList<QList<HtmlCell>> &rows);
// The same for plain texts: the first row is the header.
QString htmlTable(const QList<QStringList> &rows);

} // namespace Rimwise
