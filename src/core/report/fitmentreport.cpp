// SPDX-License-Identifier: GPL-3.0-or-later
#include "fitmentreport.h"

#include "report/reportcommon.h"
#include "table/numberformat.h"

#include <QCoreApplication>
#include <QJsonValue>

#include <cmath>

namespace Rimwise {

namespace {

struct Texts
{
    Q_DECLARE_TR_FUNCTIONS(Fitment)
};

// Fixed decimals without a negative zero: plain for the files other programs
// read, in the reader's style for a person.
QString fixed(double value, int decimals)
{
    const PlainNumbers plain;
    return fixedNumber(value, decimals);
}

QString shown(double value, int decimals)
{
    return fixedNumber(value, decimals);
}

QString signedShown(double value, int decimals)
{
    const QString text = fixed(value, decimals);
    const bool positive = text.toDouble() > 0;
    return (positive ? QStringLiteral("+") : QString()) + shown(value, decimals);
}

// A rim width in inches, as rims are sold; whole millimetres beside it in metric.
QString rimInches(double inches, UnitSystem units)
{
    if (units == UnitSystem::Metric)
        //: a rim width in inches and in millimetres
        return Texts::tr("%1 in (%2 mm)").arg(shown(inches, 1), groupedNumber(inches * MmPerInch));
    //: a rim width in inches
    return Texts::tr("%1 in").arg(shown(inches, 1));
}

QString rimRange(const RimWidths &r, UnitSystem units)
{
    if (units == UnitSystem::Metric)
        //: the approved rim widths, in inches and in millimetres
        return Texts::tr("%1 to %2 in (%3 to %4 mm)")
            .arg(shown(r.narrowestIn, 1), shown(r.widestIn, 1), groupedNumber(r.narrowestIn * MmPerInch),
                 groupedNumber(r.widestIn * MmPerInch));
    //: the approved rim widths, in inches
    return Texts::tr("%1 to %2 in").arg(shown(r.narrowestIn, 1), shown(r.widestIn, 1));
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
    // not translated: JSON keys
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
    //: a length in millimetres and in inches
    return Texts::tr("%1 mm (%2 in)").arg(shown(mm, 1), shown(mm / MmPerInch, 2));
}

QString signedMillimetresAndInches(double mm)
{
    return Texts::tr("%1 mm (%2 in)").arg(signedShown(mm, 1), signedShown(mm / MmPerInch, 2));
}

QString innerChangeCaption(const Fitment &f)
{
    if (!f.change || !f.change->innerMm)
        return QString();
    //: the picture's mark of the inner sidewall's move: "inner +7.0 mm (+0.28 in)"
    return Texts::tr("inner %1").arg(signedMillimetresAndInches(*f.change->innerMm));
}

QString outerChangeCaption(const Fitment &f)
{
    if (!f.change || !f.change->outerMm)
        return QString();
    //: the picture's mark of the outer sidewall's move: "outer +17.0 mm (+0.67 in)"
    return Texts::tr("outer %1").arg(signedMillimetresAndInches(*f.change->outerMm));
}

QString noWheelKeepsInnerText()
{
    //: no wheel of the new rim width has the offset that keeps the inner sidewall in place
    return Texts::tr("none on this rim width");
}

QList<QStringList> fitmentRows(const Fitment &f, UnitSystem units)
{
    using Side = std::optional<FitmentSide>;
    const auto row = [&](const QString &caption, const auto &text, const QString &change = QString()) {
        const auto cell = [&](const Side &side) { return side ? text(*side) : QString(); };
        return QStringList{caption, cell(f.original), cell(f.newer), change};
    };
    const auto changeRow = [&](const QString &caption, const QString &text) {
        return QStringList{caption, QString(), QString(), text};
    };
    QList<QStringList> rows;
    rows << QStringList{Texts::tr("Wheels and fitment"),
                        //: the column of the original tire and wheel
                        Texts::tr("Original"),
                        //: the column of the new tire and wheel
                        Texts::tr("New"),
                        //: the column of the change from the original to the new
                        Texts::tr("Change")};
    rows << row(Texts::tr("Wheel"), [](const FitmentSide &s) { return wheelName(s.wheel); });
    rows << row(Texts::tr("Measuring rim"), [units](const FitmentSide &s) {
        return maybe(s.rims, [units](const RimWidths &r) { return rimInches(r.measuringIn, units); });
    });
    rows << row(Texts::tr("Approved rim widths"), [units](const FitmentSide &s) {
        return maybe(s.rims, [units](const RimWidths &r) { return rimRange(r, units); });
    });
    rows << row(Texts::tr("This rim width"),
                [](const FitmentSide &s) { return s.verdict ? rimVerdictText(*s.verdict) : QString(); });
    const auto edgeChange = [&](double FitmentChange::*edge) {
        return f.change ? signedMillimetresAndInches((*f.change).*edge) : QString();
    };
    //: from the hub mounting face to the wheel's inner edge
    rows << row(Texts::tr("Backspacing"),
                [](const FitmentSide &s) { return millimetresAndInches(s.backspacingIn * MmPerInch); },
                edgeChange(&FitmentChange::backspacingMm));
    //: from the hub mounting face to the wheel's outer edge
    rows << row(Texts::tr("Front spacing"),
                [](const FitmentSide &s) { return millimetresAndInches(s.frontSpacingIn * MmPerInch); },
                edgeChange(&FitmentChange::frontSpacingMm));
    rows << row(Texts::tr("Section width on this rim"),
                [](const FitmentSide &s) { return maybe(s.sectionWidthMm, millimetresAndInches); });
    rows << row(Texts::tr("Inner sidewall from the mounting face"),
                [](const FitmentSide &s) { return maybe(s.innerSidewallMm, millimetresAndInches); });
    rows << row(Texts::tr("Outer sidewall from the mounting face"),
                [](const FitmentSide &s) { return maybe(s.outerSidewallMm, millimetresAndInches); });
    const auto change = [&](auto figure) {
        return f.change ? figure(*f.change) : QString();
    };
    rows << changeRow(Texts::tr("Closer to the suspension by"), change([](const FitmentChange &c) {
                          return maybe(c.innerMm, signedMillimetresAndInches);
                      }));
    rows << changeRow(Texts::tr("Further out toward the fender by"), change([](const FitmentChange &c) {
                          return maybe(c.outerMm, signedMillimetresAndInches);
                      }));
    // What backspacing keeps the inner clearance: the new wheel that would put
    // the new tire's inner sidewall where the original's is, and its offset.
    QString keepingBackspacing;
    QString keepingOffset;
    if (f.change && f.change->keepingInnerOffsetMm && f.newer) {
        const double offset = *f.change->keepingInnerOffsetMm;
        //: an offset in millimetres: "+33.0 mm"
        keepingOffset = Texts::tr("%1 mm").arg(signedShown(offset, 1));
        if (f.change->keepsInnerPossible)
            keepingBackspacing = millimetresAndInches(
                backspacingIn(Wheel{f.newer->wheel.rimWidthIn, f.newer->wheel.rimDiameterIn, offset}) * MmPerInch);
        else
            keepingBackspacing = noWheelKeepsInnerText();
    }
    //: the row of the new wheel's backspacing that keeps the inner sidewall where the original's is
    rows << QStringList{Texts::tr("Backspacing, same inner clearance"), QString(), keepingBackspacing, QString()};
    //: the row of the new wheel's offset that keeps the inner sidewall where the original's is
    rows << QStringList{Texts::tr("Offset, same inner clearance"), QString(), keepingOffset, QString()};
    rows << changeRow(Texts::tr("Track width"),
                      change([](const FitmentChange &c) { return signedMillimetresAndInches(c.trackMm); }));
    rows << changeRow(Texts::tr("Scrub radius"),
                      change([](const FitmentChange &c) { return signedMillimetresAndInches(c.scrubRadiusMm); }));
    return rows;
}

QStringList fitmentNotes()
{
    return {
        Texts::tr("Positions are measured from the hub mounting face; a positive change is closer to the "
                  "suspension on the inner side (the inner sidewall, the backspacing) and further out toward the "
                  "fender on the outer side (the outer sidewall, the front spacing)."),
        Texts::tr("The approved rim widths are this program's approximation of the makers' tables; the tire "
                  "maker's data book decides."),
    };
}

QJsonObject fitmentJson(const Fitment &f)
{
    // not translated: JSON keys
    QJsonObject root;
    const QJsonValue null(QJsonValue::Null);
    root.insert(QStringLiteral("original"), f.original ? QJsonValue(sideJson(*f.original)) : null);
    root.insert(QStringLiteral("new"), f.newer ? QJsonValue(sideJson(*f.newer)) : null);
    if (f.change) {
        root.insert(QStringLiteral("change"), QJsonObject{
                                                  {QStringLiteral("inner_mm"), orNull(f.change->innerMm)},
                                                  {QStringLiteral("outer_mm"), orNull(f.change->outerMm)},
                                                  {QStringLiteral("backspacing_mm"), f.change->backspacingMm},
                                                  {QStringLiteral("front_spacing_mm"), f.change->frontSpacingMm},
                                                  {QStringLiteral("offset_keeping_inner_mm"),
                                                   f.change->keepsInnerPossible ? orNull(f.change->keepingInnerOffsetMm)
                                                                                : QJsonValue(QJsonValue::Null)},
                                                  {QStringLiteral("track_mm"), f.change->trackMm},
                                                  {QStringLiteral("scrub_radius_mm"), f.change->scrubRadiusMm},
                                              });
    } else {
        root.insert(QStringLiteral("change"), null);
    }
    return root;
}

QString fitmentText(const Fitment &f, UnitSystem units)
{
    QString out = textTable(fitmentRows(f, units));
    for (const QString &note : fitmentNotes())
        out += note + QLatin1Char('\n');
    return out;
}

QString fitmentMarkdown(const Fitment &f, UnitSystem units)
{
    QString out = markdownTable(fitmentRows(f, units)) + QLatin1Char('\n');
    out += QLatin1Char('*') + fitmentNotes().join(QLatin1Char(' ')) + QLatin1String("*\n");
    return out;
}

QString fitmentHtml(const Fitment &f, UnitSystem units)
{
    QString out = htmlTable(fitmentRows(f, units));
    out += QLatin1String("<p><i>") + fitmentNotes().join(QLatin1Char(' ')).toHtmlEscaped() + QLatin1String("</i></p>\n");
    return out;
}

QString fitmentCsvRecords(const Fitment &f, UnitSystem units)
{
    // Another program reads the numbers: plain in every language.
    const PlainNumbers plainNumbers;
    QString out;
    const QList<QStringList> rows = fitmentRows(f, units);
    for (qsizetype i = 0; i < rows.size(); ++i) {
        QStringList fields = rows.at(i);
        fields << QString();
        out += csvRecord(fields);
    }
    for (const QString &note : fitmentNotes())
        out += csvRecord({Texts::tr("Note"), note, QString(), QString(), QString()});
    return out;
}

QStringList fitmentPlainCsvHeader()
{
    // not translated: the plain CSV's columns, which other programs read
    return {
        QStringLiteral("Rim width (in)"),  // not translated
        QStringLiteral("Rim diameter (in)"),  // not translated
        QStringLiteral("Offset (mm)"),  // not translated
        QStringLiteral("Backspacing (in)"),  // not translated
        QStringLiteral("Front spacing (in)"),  // not translated
        QStringLiteral("Measuring rim (in)"),  // not translated
        QStringLiteral("Approved rim width from (in)"),  // not translated
        QStringLiteral("Approved rim width to (in)"),  // not translated
        QStringLiteral("Rim width approved"),  // not translated
        QStringLiteral("Section width on this rim (mm)"),  // not translated
        QStringLiteral("Inner sidewall from the mounting face (mm)"),  // not translated
        QStringLiteral("Outer sidewall from the mounting face (mm)"),  // not translated
        QStringLiteral("Closer to the suspension by (mm)"),  // not translated
        QStringLiteral("Further out toward the fender by (mm)"),  // not translated
        QStringLiteral("Track width change (mm)"),  // not translated
        QStringLiteral("Scrub radius change (mm)"),  // not translated
    };
}

QStringList fitmentPlainCsvFields(const Fitment &f, bool isNew)
{
    const std::optional<FitmentSide> &side = isNew ? f.newer : f.original;
    QStringList fields;
    if (side) {
        const auto rims = side->rims;
        // Plain numbers, and "yes" and "no" as the plain CSV's other fields have them.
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
