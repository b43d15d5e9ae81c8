// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "fitment/fitment.h"
#include "units.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace Rimwise {

// What the new wheel's backspacing row says when no wheel of the new rim width
// can keep the inner sidewall in place.
QString noWheelKeepsInnerText();

// The fitment as the window's table and every report show it: a header row,
// then one row per figure, each its caption and the original's, the new's and
// the change's text. Lengths in millimetres with inches beside them; a figure
// that cannot be worked out is empty. Numbers in the reader's style. Rim widths
// are in inches, as rims are sold, with whole millimetres beside them in metric
// ("6.5 in (165 mm)"); every other length is in millimetres first in both.
QList<QStringList> fitmentRows(const Fitment &fitment, UnitSystem units = UnitSystem::Imperial);

// The sentences that go with the table: how the approved range is found, and
// which way the changes count.
QStringList fitmentNotes();

// "155.5 mm (6.12 in)", and signed: "+7.0 mm (+0.28 in)".
QString millimetresAndInches(double mm);
QString signedMillimetresAndInches(double mm);

// The picture's marks of the sidewalls' moves: "inner +7.0 mm (+0.28 in)",
// "outer +17.0 mm (+0.67 in)"; empty when the move is not known.
QString innerChangeCaption(const Fitment &fitment);
QString outerChangeCaption(const Fitment &fitment);

// The reports' pieces.
QJsonObject fitmentJson(const Fitment &fitment);
// The text, Markdown and HTML tables in the reader's number style; the CSV
// records with plain numbers.
QString fitmentText(const Fitment &fitment, UnitSystem units = UnitSystem::Imperial);
QString fitmentMarkdown(const Fitment &fitment, UnitSystem units = UnitSystem::Imperial);
QString fitmentHtml(const Fitment &fitment, UnitSystem units = UnitSystem::Imperial);
// The CSV records of the comparison's table: caption, original, new, change and
// an empty fifth field.
QString fitmentCsvRecords(const Fitment &fitment, UnitSystem units = UnitSystem::Imperial);
// The plain CSV's columns, and one tire's fields (the changes in the new
// tire's record only).
QStringList fitmentPlainCsvHeader();
QStringList fitmentPlainCsvFields(const Fitment &fitment, bool isNew);

} // namespace Rimwise
