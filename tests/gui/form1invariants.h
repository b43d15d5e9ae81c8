// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The main window under test, driven as a user drives it, and the checks that
// must hold after every user action.

#include "form1fixture.h"

#include "instruments/dialgauge.h"
#include "instruments/ledindicator.h"
#include "instruments/sevensegmentdisplay.h"
#include "lightcontrols.h"

#include <QLineEdit>
#include <QRegularExpression>

namespace Rimwise::TestSupport {


struct Window
{
    std::unique_ptr<Form1> form;

    explicit Window(const SizeData &data = shippedSizeData())
        : form(startedWindow(data))
    {
        form->show();
        if (!QTest::qWaitForWindowExposed(form.get()))
            qFatal("the window was not exposed");
    }

    explicit Window(std::unique_ptr<Form1> started)
        : form(std::move(started))
    {
    }

    template<class T = QWidget>
    T *get(const QByteArray &name) const { return control<T>(form.get(), name.constData()); }
    LedIndicator *lamp(const QByteArray &name) const { return get<LedIndicator>(name); }
    QComboBox *list(const QByteArray &name) const { return get<QComboBox>(name); }
    QString caption(const QByteArray &name) const { return get<CaptionLabel>(name)->caption(); }

    void click(const QByteArray &name) const
    {
        QWidget *widget = get(name);
        QVERIFY2(widget->isVisible(), name.constData());
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    void doubleClick(const QByteArray &name) const
    {
        QWidget *widget = get(name);
        QTest::mouseDClick(widget, Qt::LeftButton, {}, widget->rect().center());
    }
    // A dial's value and a readout's number.
    double value(const QByteArray &dial) const { return get<DialGauge>(dial)->value(); }
    int speed(const QByteArray &display) const { return get<SevenSegmentDisplay>(display)->value(); }
    // A user's choice in a list: the list takes the focus and the arrow keys move
    // its selection.
    void choose(const QByteArray &name, int index) const
    {
        QComboBox *combo = list(name);
        QVERIFY2(combo->isVisible(), name.constData());
        combo->setFocus();
        while (combo->currentIndex() < index)
            QTest::keyClick(combo, Qt::Key_Down);
        while (combo->currentIndex() > index)
            QTest::keyClick(combo, Qt::Key_Up);
    }
};

// What one side's lamps and lists say, read from the controls.
struct ShownSize
{
    bool passenger = false;
    bool lightTruck = false;
    bool flotation = false;
    bool traction = false;
    QString width, series, rim;  // the metric lists' or labels' texts
    int flotationIndex = -1;
    QString flotationEntry;      // the flotation list's text
};

inline ShownSize shownSize(const Window &w, const char *side)
{
    const QByteArray s(side);
    const bool original = s == "Old";
    ShownSize size;
    size.passenger = w.lamp(s + "P")->isActive();
    size.lightTruck = w.lamp(s + "LTR")->isActive();
    size.flotation = w.lamp(s + "FLT")->isActive();
    size.traction = w.lamp(s + "TRAC")->isActive();
    size.width = original ? w.list("TireWidthOldbox")->currentText() : w.caption("TireWidthNewBox");
    size.series = original ? w.list("RatioOldBox")->currentText() : w.caption("RatioNewBox");
    size.rim = original ? w.list("WheelDiaOldBox")->currentText() : w.caption("WheelDiaNewBox");
    QComboBox *flotationList = w.list(s + "FloatBox");
    size.flotationIndex = flotationList->currentIndex();
    size.flotationEntry = flotationList->currentText();
    return size;
}

inline FlotationSize flotationEntry(const SizeData &data, int index)
{
    return index >= 0 && index < FlotationSlotCount ? data.FlotationSizes[size_t(index)] : FlotationSize{};
}

// Whether the size data knows a section width for the size: the table's entry
// for a metric size, the list's entry for a flotation size.
inline bool isKnownSize(const ShownSize &size, const SizeData &data)
{
    if (size.flotation)
        return flotationEntry(data, size.flotationIndex).WidthMm != 0;
    return data.SectionWidthTable.at(size.width.toInt() / 5, size.series.toInt() / 5) != 0;
}

// The title, read back: "Original:  P195/60R15" or "New:  LT285/75R16" names
// the lit kind (P or LT) and the three numbers shown; a flotation size is named
// as its list entry reads; a size without a section width reads
// "Original: Unknown Size Selected".
inline void checkTitle(const QString &title, const char *sideWord, const ShownSize &size, const SizeData &data)
{
    const QString side = QLatin1String(sideWord);
    if (!isKnownSize(size, data)) {
        QCOMPARE(title, side + QStringLiteral(": Unknown Size Selected"));
        return;
    }
    if (size.flotation) {
        QCOMPARE(title, side + QStringLiteral(":  ") + size.flotationEntry);
        return;
    }
    static const QRegularExpression metricTitle(
        QStringLiteral("^(Original|New):  (P|LT)([0-9]+)/([0-9]+)R([0-9]+)$"));
    const QRegularExpressionMatch parts = metricTitle.match(title);
    QVERIFY2(parts.hasMatch(), qPrintable(title));
    QCOMPARE(parts.captured(1), side);
    QCOMPARE(parts.captured(2), size.passenger ? QStringLiteral("P") : QStringLiteral("LT"));
    QVERIFY(size.passenger != size.lightTruck);
    QCOMPARE(parts.captured(3), size.width);
    QCOMPARE(parts.captured(4), size.series);
    QCOMPARE(parts.captured(5), size.rim);
}

// A dimension record against the size it stands for, by the rules of the size
// data: a metric size has the table's section width, a tread 0.95 of it for
// series 30-55, 0.90 for 60-65, 0.85 for 70 and 0.80 for 75-85, a section
// height of width x series / 100, a rim of 25.4 mm to the inch and a diameter
// of twice the height plus the rim; a flotation size has its list entry's
// width (the tread too), rim and diameter. Traction adds 6 mm to the diameter.
inline void checkRecord(const TireDimensions &record, const ShownSize &size, const SizeData &data)
{
    auto near = [](float actual, double expected) { return qAbs(double(actual) - expected) < 0.01; };
    const double traction = size.traction ? 6.0 : 0.0;
    if (size.flotation) {
        const FlotationSize entry = flotationEntry(data, size.flotationIndex);
        QCOMPARE(record.SectionWidth, float(entry.WidthMm));
        QCOMPARE(record.TreadWidth, float(entry.WidthMm));
        QVERIFY(near(record.RimDiameter, entry.RimInches * 25.4));
        QVERIFY2(near(record.Diameter, entry.DiameterMm + traction), qPrintable(QString::number(record.Diameter)));
        return;
    }
    const int width = size.width.toInt();
    const int series = size.series.toInt();
    const int rim = size.rim.toInt();
    const int section = data.SectionWidthTable.at(width / 5, series / 5);
    const double treadShare = series <= 55 ? 0.95 : series <= 65 ? 0.90 : series == 70 ? 0.85 : 0.80;
    const double height = width * series / 100.0;
    QCOMPARE(record.SectionWidth, float(section));
    QVERIFY(near(record.TreadWidth, section * treadShare));
    QVERIFY(near(record.SectionHeight, height));
    QVERIFY(near(record.RimDiameter, rim * 25.4));
    QVERIFY2(near(record.Diameter, 2 * height + rim * 25.4 + traction), qPrintable(QString::number(record.Diameter)));
}

// The state the other windows and the reports read against what one side's
// controls show: the lit kind and tread, and the numbers or entry of that kind.
inline void checkStateShown(const TireSize &state, const ShownSize &shown)
{
    QCOMPARE(state.kind == TireKind::Passenger, shown.passenger);
    QCOMPARE(state.kind == TireKind::LightTruck, shown.lightTruck);
    QCOMPARE(state.kind == TireKind::Flotation, shown.flotation);
    QCOMPARE(state.tread == Tread::Traction, shown.traction);
    if (shown.flotation) {
        QCOMPARE(state.flotationIndex, shown.flotationIndex);
        return;
    }
    QCOMPARE(QString::number(state.width), shown.width);
    QCOMPARE(QString::number(state.series), shown.series);
    QCOMPARE(QString::number(state.rim), shown.rim);
}

inline int litCount(std::initializer_list<const LedIndicator *> lamps)
{
    int count = 0;
    for (const LedIndicator *lamp : lamps)
        count += lamp->isActive();
    return count;
}

// Everything that must hold after any user action; fails the calling test.
inline void checkInvariants(const Window &w)
{
    for (const char *side : {"Old", "New"}) {
        const QByteArray s(side);
        LedIndicator *p = w.lamp(s + QByteArray("P"));
        LedIndicator *ltr = w.lamp(s + QByteArray("LTR"));
        LedIndicator *flt = w.lamp(s + QByteArray("FLT"));
        LedIndicator *hwy = w.lamp(s + QByteArray("HWY"));
        LedIndicator *trac = w.lamp(s + QByteArray("TRAC"));
        QCOMPARE(litCount({p, ltr, flt}), 1);
        QCOMPARE(litCount({hwy, trac}), 1);
        if (p->isActive()) {
            QVERIFY(hwy->isActive());
            QVERIFY(hwy->isHidden());
            QVERIFY(trac->isHidden());
        } else {
            QVERIFY(hwy->isVisible());
            QVERIFY(trac->isVisible());
        }
    }
    const Form1 &form = *w.form;
    QCOMPARE(w.caption("TitleOldShadow"), w.caption("TitleOld"));
    QCOMPARE(w.caption("TitleNewShadow"), w.caption("TitleNew"));
    const ShownSize oldSize = shownSize(w, "Old");
    const ShownSize newSize = shownSize(w, "New");
    checkTitle(w.caption("TitleOld"), "Original", oldSize, form.sizeData());
    checkTitle(w.caption("TitleNew"), "New", newSize, form.sizeData());

    checkStateShown(form.oldSize(), oldSize);
    checkStateShown(form.newSize(), newSize);

    // The records stand for the sizes the controls show now.
    checkRecord(form.oldTire(), oldSize, form.sizeData());
    checkRecord(form.newTire(), newSize, form.sizeData());

    // The entry controls shown fit each side's kind.
    const bool oldMetric = !w.lamp("OldFLT")->isActive();
    QCOMPARE(w.list("TireWidthOldbox")->isVisible(), oldMetric);
    QCOMPARE(w.list("OldFloatBox")->isVisible(), !oldMetric);
    const bool newMetric = !w.lamp("NewFLT")->isActive();
    for (const char *name : {"TireWidthNewBox", "NewTWU", "NewTWD", "RatioNewBox", "NewRU", "NewRD", "NewSep1",
                             "NewWDU", "NewWDD", "WheelDiaNewBox"})
        QCOMPARE(w.get(name)->isVisible(), newMetric);
    QCOMPARE(w.list("NewFloatBox")->isVisible(), !newMetric);
    QVERIFY(!form.inhibitEvents());
}

// After a change of the original side, the new side is the original again.
inline void checkNewEqualsOriginal(const Window &w)
{
    for (const char *kind : {"P", "LTR", "FLT", "HWY", "TRAC"})
        QCOMPARE(w.lamp(QByteArray("New") + QByteArray(kind))->isActive(),
                 w.lamp(QByteArray("Old") + QByteArray(kind))->isActive());
    if (w.lamp("OldFLT")->isActive()) {
        QCOMPARE(w.list("NewFloatBox")->currentIndex(), w.list("OldFloatBox")->currentIndex());
    } else {
        QCOMPARE(w.caption("TireWidthNewBox"), w.list("TireWidthOldbox")->currentText());
        QCOMPARE(w.caption("RatioNewBox"), w.list("RatioOldBox")->currentText());
        QCOMPARE(w.caption("WheelDiaNewBox"), w.list("WheelDiaOldBox")->currentText());
    }
    // A flotation size keeps each side's own last metric section height.
    TireDimensions newTire = w.form->newTire();
    if (w.lamp("OldFLT")->isActive())
        newTire.SectionHeight = w.form->oldTire().SectionHeight;
    QVERIFY(w.form->oldTire() == newTire);
    QCOMPARE(w.get<QLineEdit>("OldRatioBox")->text(), QString());
    QCOMPARE(w.get<QLineEdit>("NewRatioBox")->text(), QString());
}


} // namespace Rimwise::TestSupport
