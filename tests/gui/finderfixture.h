// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The equivalent-size finder under test: opening it through the main window,
// reading its table as a person sees it, setting the original by clicks, and a
// picture of the main window's whole state to compare two windows by.

#include "form1invariants.h"

#include "comparisongrid.h"
#include "equivalentsmodel.h"
#include "equivalentswindow.h"
#include "instruments/dialgauge.h"
#include "instruments/sevensegmentdisplay.h"
#include "picturebox.h"
#include "richtextbox.h"

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QDoubleSpinBox>
#include <QHeaderView>
#include <QTableView>

#include <algorithm>

namespace Rimwise::TestSupport {

// Opens the finder through the main window and waits until the window system has exposed it. A
// missing or unexposed finder ends the whole test program through qFatal, so callers get a usable
// pointer and need no null check. Call it before checkFinder when a comparison is wanted, as that
// check passes over a closed finder.
inline EquivalentsWindow *openFinder(const Window &w)
{
    w.form->showEquivalents();
    EquivalentsWindow *finder = w.form->equivalentsWindow();
    if (!finder || !QTest::qWaitForWindowExposed(finder))
        qFatal("the finder did not open");
    return finder;
}

// The table's texts in the order shown, one column.
inline QStringList shownColumn(const EquivalentsWindow *finder, int column)
{
    // Reads the model the view itself uses, so the row order is the view's current order. Texts
    // come from the display role, and a table without rows gives an empty list.
    const QAbstractItemModel *model = finder->table()->model();
    QStringList texts;
    for (int row = 0; row < model->rowCount(); ++row)
        texts << model->index(row, column).data().toString();
    return texts;
}

// Positions in this list are row numbers of the table's model, which is what lets shownRow return
// an index found here as a row.
inline QStringList shownNames(const EquivalentsWindow *finder)
{
    return shownColumn(finder, EquivalentsModel::SizeColumn);
}

// Keeps the order of the search result, so checkFinder can compare it directly with shownNames.
inline QStringList namesOf(const QList<EquivalentSize> &sizes)
{
    QStringList names;
    for (const EquivalentSize &size : sizes)
        names << size.name;
    return names;
}

// The table row showing `name`, -1 when none does.
inline int shownRow(const EquivalentsWindow *finder, const QString &name)
{
    // The match is exact and case-sensitive, and the first of several equal names wins.
    return int(shownNames(finder).indexOf(name));
}

// An original size as a person sets it with the lamps and lists.
struct OriginalSize
{
    // The kind decides which fields setOriginal uses: a flotation size takes flotationName and
    // ignores width, series and rim, while the other kinds do the reverse.
    TireKind kind = TireKind::Passenger;
    int width = DefaultWidth;
    int series = DefaultSeries;
    int rim = DefaultRim;
    QString flotationName;
    bool traction = false;
};

// Goes through the visible controls, so the window reacts as it does to a user. A failed check
// returns from this helper only; the calling test runs on, already marked as failed.
inline void setOriginal(const Window &w, const OriginalSize &original)
{
    // The kind comes first because it decides which lists are visible, and Window::choose fails on
    // a hidden one.
    switch (original.kind) {
    case TireKind::Passenger: w.click("OldP"); break;
    case TireKind::LightTruck: w.click("OldLTR"); break;
    case TireKind::Flotation: w.click("OldFLT"); break;
    }
    if (original.kind == TireKind::Flotation) {
        // findText gives -1 for an absent name. The check must stop that before choose, which
        // would press Up without end, since the key cannot bring a list to -1.
        const int index = w.list("OldFloatBox")->findText(original.flotationName);
        QVERIFY2(index >= 0, qPrintable(original.flotationName));
        w.choose("OldFloatBox", index);
    } else {
        // Each value is turned into its position in the range, so the lists must hold the ranges'
        // values in the same order. choose then steps there by arrow keys: from index 3 to 5 it
        // presses Down twice.
        w.choose("TireWidthOldbox", WidthRange.indexOf(original.width));
        w.choose("RatioOldBox", SeriesRange.indexOf(original.series));
        w.choose("WheelDiaOldBox", RimRange.indexOf(original.rim));
    }
    // The traction lamp is hidden for a passenger size, so asking for traction with that kind
    // fails in click. When traction is false no tread lamp is clicked, and the tread stays as the
    // kind's click left it.
    if (original.traction)
        w.click("OldTRAC");
}

// The filter the finder's controls show, read from their texts.
inline EquivalentsFilter shownFilter(const EquivalentsWindow *finder)
{
    // Fields whose control shows its "no limit" entry keep the filter's own defaults. The controls
    // are found by object name and used without a null check, so those names must exist in the
    // finder.
    EquivalentsFilter filter;
    filter.withinPercent = finder->findChild<QDoubleSpinBox *>(QStringLiteral("WithinBox"))->value();
    const QString rim = finder->findChild<QComboBox *>(QStringLiteral("RimFilter"))->currentText();
    // A chosen rim becomes a list of one, so "15" gives {15}. toInt needs the entry to be a bare
    // number.
    if (rim != QLatin1String("All rims"))
        filter.rims = {rim.toInt()};
    const QString kind = finder->findChild<QComboBox *>(QStringLiteral("KindFilter"))->currentText();
    // Text other than the two named entries counts as All, so these strings must stay equal to the
    // list's entries. The width and diameter choices below fall back in the same way.
    filter.kind = kind == QLatin1String("Metric")      ? EquivalentsFilter::Kind::Metric
        : kind == QLatin1String("Flotation")           ? EquivalentsFilter::Kind::Flotation
                                                       : EquivalentsFilter::Kind::All;
    const QString width = finder->findChild<QComboBox *>(QStringLiteral("WidthFilter"))->currentText();
    filter.width = width == QLatin1String("Narrower") ? EquivalentsFilter::Width::Narrower
        : width == QLatin1String("Same")              ? EquivalentsFilter::Width::Same
        : width == QLatin1String("Wider")             ? EquivalentsFilter::Width::Wider
                                                      : EquivalentsFilter::Width::All;
    // "\u00b110 %" and the like, or "Any".
    QString widthChange = finder->findChild<QComboBox *>(QStringLiteral("WidthChangeBox"))->currentText();
    if (widthChange != QLatin1String("Any"))
        filter.widthWithinPercent = widthChange.remove(QChar(0x00b1)).remove(QLatin1Char('%')).trimmed().toDouble();
    const QString diameter = finder->findChild<QComboBox *>(QStringLiteral("DiameterDirectionBox"))->currentText();
    filter.diameter = diameter == QLatin1String("Larger") ? EquivalentsFilter::Diameter::Larger
        : diameter == QLatin1String("Smaller")            ? EquivalentsFilter::Diameter::Smaller
                                                          : EquivalentsFilter::Diameter::Either;
    filter.includeNotMade = finder->findChild<QCheckBox *>(QStringLiteral("AllSizesBox"))->isChecked();
    return filter;
}

// While the finder is open it lists exactly what the search finds for the
// window's original and the filter its controls show (in any column's order).
inline void checkFinder(const Window &w)
{
    // With no finder, or a hidden one, there is nothing to compare and the check passes, so it can
    // run after any action.
    const EquivalentsWindow *finder = w.form->equivalentsWindow();
    if (!finder || !finder->isVisible())
        return;
    // The expected names are searched for anew from the form's present original size, so a table
    // left over from an earlier size or filter shows up as a difference. Only names are compared,
    // not the other columns.
    QStringList expected = namesOf(findEquivalents(w.form->oldSize(), w.form->sizeData(), shownFilter(finder)));
    QStringList shown = shownNames(finder);
    // Ascending change is the one order in which the table must match the search result row by
    // row.
    if (finder->table()->horizontalHeader()->sortIndicatorSection() == EquivalentsModel::ChangeColumn
        && finder->table()->horizontalHeader()->sortIndicatorOrder() == Qt::AscendingOrder) {
        QCOMPARE(shown, expected);
    } else {
        // Under another sorting both lists are put into the same text order. The comparison then
        // ignores row order but still catches missing, extra and repeated names.
        expected.sort();
        shown.sort();
        QCOMPARE(shown, expected);
    }
}

// A rectangle at 10,20 that is 300 wide and 40 high reads "10,20 300x40".
inline QString rectText(const QRect &r)
{
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Numbers are written with arg's default of six significant digits, so a float 614.6 reads "614.6"
// without its rounding tail, and smaller differences between two records do not show.
inline QString tireText(const TireDimensions &t)
{
    return QStringLiteral("%1 %2 %3 %4 %5")
        .arg(double(t.Diameter))
        .arg(double(t.RimDiameter))
        .arg(double(t.SectionWidth))
        .arg(double(t.TreadWidth))
        .arg(double(t.SectionHeight));
}

// Everything the main window shows and holds, one line per fact: every named
// control's visibility and place, captions and their colours, lamps, lists,
// readouts, gauges, boxes, pictures' rectangles, the table's cells, and the
// window's own records. Two windows in the same state give the same lines.
inline QStringList windowState(const Form1 &form)
{
    QStringList lines;
    lines << QStringLiteral("title ") + form.windowTitle();
    lines << QStringLiteral("oldTire ") + tireText(form.oldTire());
    lines << QStringLiteral("newTire ") + tireText(form.newTire());
    lines << QStringLiteral("scale %1 %2").arg(double(form.gridScale())).arg(form.pictureScale());
    lines << QStringLiteral("centres %1 %2 %3 %4")
                 .arg(form.oldCenterX())
                 .arg(form.oldCenterY())
                 .arg(form.newCenterX())
                 .arg(form.newCenterY());
    // The search goes through all levels of children and can also reach windows parented to the
    // form, so the next step narrows it.
    QList<QWidget *> controls = form.findChildren<QWidget *>();
    // Drops unnamed widgets, which could not be identified in a line, and those belonging to
    // another top-level window, so an open child window does not alter the picture.
    controls.erase(std::remove_if(controls.begin(), controls.end(),
                                  [&form](QWidget *c) { return c->objectName().isEmpty() || c->window() != &form; }),
                   controls.end());
    // Sorting by name makes the lines independent of child order, which differs with creation and
    // changes when a widget is raised.
    std::sort(controls.begin(), controls.end(),
              [](QWidget *a, QWidget *b) { return a->objectName() < b->objectName(); });
    for (QWidget *control : controls) {
        // isVisibleTo asks whether the control would show if the form did, so a form not yet on
        // screen can be compared with one that is.
        QString line = control->objectName() + (control->isVisibleTo(&form) ? QStringLiteral(" shown ")
                                                                             : QStringLiteral(" hidden "))
            + rectText(control->geometry());
        // These casts are separate tests rather than an else chain, so a control that fits several
        // types adds the facts of each.
        if (auto *label = qobject_cast<CaptionLabel *>(control))
            line += QStringLiteral(" caption=") + label->caption() + QStringLiteral(" colour=")
                + label->palette().color(QPalette::WindowText).name();
        if (auto *lamp = qobject_cast<LedIndicator *>(control))
            line += lamp->isActive() ? QStringLiteral(" lit") : QStringLiteral(" dark");
        // Records the selected position, -1 for none, but not the list's entries.
        if (auto *list = qobject_cast<QComboBox *>(control))
            line += QStringLiteral(" index=%1").arg(list->currentIndex());
        if (auto *edit = qobject_cast<QLineEdit *>(control))
            line += QStringLiteral(" text=") + edit->text();
        if (auto *dial = qobject_cast<DialGauge *>(control))
            line += QStringLiteral(" value=%1").arg(dial->value());
        if (auto *readout = qobject_cast<SevenSegmentDisplay *>(control))
            line += QStringLiteral(" value=%1").arg(readout->value());
        // The RTF carries formatting as well as words, so a change of font or colour alone also
        // shows.
        if (auto *box = qobject_cast<RichTextBox *>(control))
            line += QStringLiteral(" back=") + box->backColor().name() + QStringLiteral(" rtf=") + box->textRTF();
        // Twips are finer than pixels, so a small shift can show here while the pixel rectangle
        // stays the same.
        if (auto *picture = qobject_cast<PictureBox *>(control))
            line += QStringLiteral(" twips=%1,%2 %3x%4")
                        .arg(picture->twipsLeft())
                        .arg(picture->twipsTop())
                        .arg(picture->twipsWidth())
                        .arg(picture->twipsHeight());
        // Cells that never received an item are skipped, so they differ from cells holding an
        // empty text. Text and colour go into one arg call, which fills both places at once; a
        // percent sign followed by a digit in the text is therefore not taken for a place marker.
        if (auto *grid = qobject_cast<ComparisonGrid *>(control)) {
            for (int r = 0; r < grid->rowCount(); ++r)
                for (int c = 0; c < grid->columnCount(); ++c)
                    if (const QTableWidgetItem *item = grid->item(r, c))
                        line += QStringLiteral(" [%1,%2]%3/%4")
                                    .arg(r)
                                    .arg(c)
                                    .arg(item->text(), item->background().color().name());
        }
        lines << line;
    }
    return lines;
}

} // namespace Rimwise::TestSupport
