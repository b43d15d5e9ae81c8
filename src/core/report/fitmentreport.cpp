// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitmentreport.h"

#include "report/reportcommon.h"

#include <QJsonValue>

#include <cmath>

namespace Rimwise {

namespace {

// Fixed decimals without a negative zero.
QString fixed(double value, int decimals)
{
    const double scale = std::pow(10.0, decimals);
    // A hair over the half, so that 50.25 computed as 50.2499999 still shows 50.3.
    const double rounded = std::round(value * scale + (value >= 0 ? 1e-7 : -1e-7)) / scale + 0.0;
    return QString::number(rounded == 0 ? 0.0 : rounded, 'f', decimals);
}

QString signedFixed(double value, int decimals)
{
    const QString text = fixed(value, decimals);
    const bool positive = text.toDouble() > 0;
    return positive ? QLatin1Char('+') + text : text;
}

QString rimInches(double inches)
{
    return fixed(inches, 1) + QStringLiteral(" in");
}

template <typename T, typename F>
QString maybe(const std::optional<T> &value, F format)
{
    return value ? format(*value) : QString();
}

QJsonValue orNull(const std::optional<double> &value)
{
    return value ? QJsonValue(*value) : QJsonValue(QJsonValue::Null);
}

QString plain(const std::optional<double> &value, int decimals)
{
    return value ? fixed(*value, decimals) : QString();
}

QJsonObject sideJson(const FitmentSide &side)
{
    const auto rims = side.rims;
    return QJsonObject{
        {QStringLiteral("rim_width_in"), side.wheel.rimWidthIn},
        {QStringLiteral("rim_diameter_in"), side.wheel.rimDiameterIn},
        {QStringLiteral("offset_mm"), side.wheel.offsetMm},
        {QStringLiteral("backspacing_in"), side.backspacingIn},
        {QStringLiteral("front_spacing_in"), side.frontSpacingIn},
        {QStringLiteral("measuring_rim_in"), rims ? QJsonValue(rims->measuringIn) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("approved_rim_min_in"), rims ? QJsonValue(rims->narrowestIn) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("approved_rim_max_in"), rims ? QJsonValue(rims->widestIn) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("rim_ok"), side.verdict ? QJsonValue(side.rimOk()) : QJsonValue(QJsonValue::Null)},
        {QStringLiteral("section_width_on_rim_mm"), orNull(side.sectionWidthMm)},
        {QStringLiteral("inner_sidewall_mm"), orNull(side.innerSidewallMm)},
        {QStringLiteral("outer_sidewall_mm"), orNull(side.outerSidewallMm)},
    };
}

} // namespace

QString millimetresAndInches(double mm)
{
    return QStringLiteral("%1 mm (%2 in)").arg(fixed(mm, 1), fixed(mm / MmPerInch, 2));
}

QString signedMillimetresAndInches(double mm)
{
    return QStringLiteral("%1 mm (%2 in)").arg(signedFixed(mm, 1), signedFixed(mm / MmPerInch, 2));
}

QString innerChangeCaption(const Fitment &f)
{
    if (!f.change || !f.change->innerMm)
        return QString();
    return QStringLiteral("inner ") + signedMillimetresAndInches(*f.change->innerMm);
}

QString outerChangeCaption(const Fitment &f)
{
    if (!f.change || !f.change->outerMm)
        return QString();
    return QStringLiteral("outer ") + signedMillimetresAndInches(*f.change->outerMm);
}

QList<QStringList> fitmentRows(const Fitment &f)
{
    using Side = std::optional<FitmentSide>;
    const auto row = [&](const QString &caption, const auto &text) {
        const auto cell = [&](const Side &side) { return side ? text(*side) : QString(); };
        return QStringList{caption, cell(f.original), cell(f.newer), QString()};
    };
    const auto changeRow = [&](const QString &caption, const QString &text) {
        return QStringList{caption, QString(), QString(), text};
    };
    QList<QStringList> rows;
    rows << QStringList{QStringLiteral("Wheels and fitment"), QStringLiteral("Original"), QStringLiteral("New"),
                        QStringLiteral("Change")};
    rows << row(QStringLiteral("Wheel"), [](const FitmentSide &s) { return wheelName(s.wheel); });
    rows << row(QStringLiteral("Measuring rim"),
                [](const FitmentSide &s) { return maybe(s.rims, [](const RimWidths &r) { return rimInches(r.measuringIn); }); });
    rows << row(QStringLiteral("Approved rim widths"), [](const FitmentSide &s) {
        return maybe(s.rims, [](const RimWidths &r) {
            return QStringLiteral("%1 to %2 in").arg(fixed(r.narrowestIn, 1), fixed(r.widestIn, 1));
        });
    });
    rows << row(QStringLiteral("This rim width"),
                [](const FitmentSide &s) { return s.verdict ? rimVerdictText(*s.verdict) : QString(); });
    rows << row(QStringLiteral("Backspacing"),
                [](const FitmentSide &s) { return millimetresAndInches(s.backspacingIn * MmPerInch); });
    rows << row(QStringLiteral("Front spacing"),
                [](const FitmentSide &s) { return millimetresAndInches(s.frontSpacingIn * MmPerInch); });
    rows << row(QStringLiteral("Section width on this rim"),
                [](const FitmentSide &s) { return maybe(s.sectionWidthMm, millimetresAndInches); });
    rows << row(QStringLiteral("Inner sidewall from the mounting face"),
                [](const FitmentSide &s) { return maybe(s.innerSidewallMm, millimetresAndInches); });
    rows << row(QStringLiteral("Outer sidewall from the mounting face"),
                [](const FitmentSide &s) { return maybe(s.outerSidewallMm, millimetresAndInches); });
    const auto change = [&](auto figure) {
        return f.change ? figure(*f.change) : QString();
    };
    rows << changeRow(QStringLiteral("Closer to the suspension by"), change([](const FitmentChange &c) {
                          return maybe(c.innerMm, signedMillimetresAndInches);
                      }));
    rows << changeRow(QStringLiteral("Further out toward the fender by"), change([](const FitmentChange &c) {
                          return maybe(c.outerMm, signedMillimetresAndInches);
                      }));
    rows << changeRow(QStringLiteral("Track width"),
                      change([](const FitmentChange &c) { return signedMillimetresAndInches(c.trackMm); }));
    rows << changeRow(QStringLiteral("Scrub radius"),
                      change([](const FitmentChange &c) { return signedMillimetresAndInches(c.scrubRadiusMm); }));
    return rows;
}

QStringList fitmentNotes()
{
    return {
        QStringLiteral("Sidewall positions are measured from the hub mounting face; a positive change is closer to "
                       "the suspension at the inner sidewall and further out toward the fender at the outer one."),
        QStringLiteral("The approved rim widths are this program's approximation of the makers' tables; the tire "
                       "maker's data book decides."),
    };
}

QJsonObject fitmentJson(const Fitment &f)
{
    QJsonObject root;
    const QJsonValue null(QJsonValue::Null);
    root.insert(QStringLiteral("original"), f.original ? QJsonValue(sideJson(*f.original)) : null);
    root.insert(QStringLiteral("new"), f.newer ? QJsonValue(sideJson(*f.newer)) : null);
    if (f.change) {
        root.insert(QStringLiteral("change"), QJsonObject{
                                                  {QStringLiteral("inner_mm"), orNull(f.change->innerMm)},
                                                  {QStringLiteral("outer_mm"), orNull(f.change->outerMm)},
                                                  {QStringLiteral("track_mm"), f.change->trackMm},
                                                  {QStringLiteral("scrub_radius_mm"), f.change->scrubRadiusMm},
                                              });
    } else {
        root.insert(QStringLiteral("change"), null);
    }
    return root;
}

QString fitmentText(const Fitment &f)
{
    QString out = textTable(fitmentRows(f));
    for (const QString &note : fitmentNotes())
        out += note + QLatin1Char('\n');
    return out;
}

QString fitmentMarkdown(const Fitment &f)
{
    QString out = markdownTable(fitmentRows(f)) + QLatin1Char('\n');
    out += QLatin1Char('*') + fitmentNotes().join(QLatin1Char(' ')) + QLatin1String("*\n");
    return out;
}

QString fitmentHtml(const Fitment &f)
{
    QString out = htmlTable(fitmentRows(f));
    out += QLatin1String("<p><i>") + fitmentNotes().join(QLatin1Char(' ')).toHtmlEscaped() + QLatin1String("</i></p>\n");
    return out;
}

QString fitmentCsvRecords(const Fitment &f)
{
    QString out;
    const QList<QStringList> rows = fitmentRows(f);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QStringList fields = rows.at(i);
        fields << QString();
        out += csvRecord(fields);
    }
    for (const QString &note : fitmentNotes())
        out += csvRecord({QStringLiteral("Note"), note, QString(), QString(), QString()});
    return out;
}

QStringList fitmentPlainCsvHeader()
{
    return {
        QStringLiteral("Rim width (in)"),
        QStringLiteral("Rim diameter (in)"),
        QStringLiteral("Offset (mm)"),
        QStringLiteral("Backspacing (in)"),
        QStringLiteral("Front spacing (in)"),
        QStringLiteral("Measuring rim (in)"),
        QStringLiteral("Approved rim width from (in)"),
        QStringLiteral("Approved rim width to (in)"),
        QStringLiteral("Rim width approved"),
        QStringLiteral("Section width on this rim (mm)"),
        QStringLiteral("Inner sidewall from the mounting face (mm)"),
        QStringLiteral("Outer sidewall from the mounting face (mm)"),
        QStringLiteral("Closer to the suspension by (mm)"),
        QStringLiteral("Further out toward the fender by (mm)"),
        QStringLiteral("Track width change (mm)"),
        QStringLiteral("Scrub radius change (mm)"),
    };
}

QStringList fitmentPlainCsvFields(const Fitment &f, bool isNew)
{
    const std::optional<FitmentSide> &side = isNew ? f.newer : f.original;
    QStringList fields;
    if (side) {
        const auto rims = side->rims;
        fields << fixed(side->wheel.rimWidthIn, 1) << fixed(side->wheel.rimDiameterIn, 1)
               << fixed(side->wheel.offsetMm, 1) << fixed(side->backspacingIn, 2) << fixed(side->frontSpacingIn, 2)
               << (rims ? fixed(rims->measuringIn, 1) : QString()) << (rims ? fixed(rims->narrowestIn, 1) : QString())
               << (rims ? fixed(rims->widestIn, 1) : QString())
               << (side->verdict ? (side->rimOk() ? QStringLiteral("yes") : QStringLiteral("no")) : QString())
               << plain(side->sectionWidthMm, 1) << plain(side->innerSidewallMm, 1) << plain(side->outerSidewallMm, 1);
    } else {
        for (int i = 0; i < 12; ++i)
            fields << QString();
    }
    if (isNew && f.change)
        fields << plain(f.change->innerMm, 1) << plain(f.change->outerMm, 1) << fixed(f.change->trackMm, 1)
               << fixed(f.change->scrubRadiusMm, 1);
    else
        fields << QString() << QString() << QString() << QString();
    return fields;
}

} // namespace Rimwise
