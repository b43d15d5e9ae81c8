#pragma once

// The main window under test, driven as a user drives it, and the checks that
// must hold after every user action.

#include "form1fixture.h"

#include "instruments/ledindicator.h"
#include "lightcontrols.h"

#include <QLineEdit>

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

inline QString expectedTitle(const QString &prefix, const TireDimensions &tire, bool p, bool ltr, const QString &width,
                      const QString &series, const QString &rim, const QString &flotation)
{
    if (tire.SectionWidth == 0)
        return prefix + QStringLiteral(": Unknown Size Selected");
    if (p || ltr)
        return prefix + QStringLiteral(":  ") + (p ? QStringLiteral("P") : QStringLiteral("LT")) + width
            + QLatin1Char('/') + series + QLatin1Char('R') + rim;
    return prefix + QStringLiteral(":  ") + flotation;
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
    QCOMPARE(w.caption("TitleOld"),
             expectedTitle(QStringLiteral("Original"), form.oldTire(), w.lamp("OldP")->isActive(),
                           w.lamp("OldLTR")->isActive(), w.list("TireWidthOldbox")->currentText(),
                           w.list("RatioOldBox")->currentText(), w.list("WheelDiaOldBox")->currentText(),
                           w.list("OldFloatBox")->currentText()));
    QCOMPARE(w.caption("TitleNew"),
             expectedTitle(QStringLiteral("New"), form.newTire(), w.lamp("NewP")->isActive(),
                           w.lamp("NewLTR")->isActive(), w.caption("TireWidthNewBox"), w.caption("RatioNewBox"),
                           w.caption("WheelDiaNewBox"), w.list("NewFloatBox")->currentText()));

    // The records are what a fresh computation from the controls gives.
    SizeEntry oldEntry;
    oldEntry.flotation = w.lamp("OldFLT")->isActive();
    oldEntry.traction = w.lamp("OldTRAC")->isActive();
    oldEntry.flotationIndex = w.list("OldFloatBox")->currentIndex();
    oldEntry.widthText = w.list("TireWidthOldbox")->currentText();
    oldEntry.seriesText = w.list("RatioOldBox")->currentText();
    oldEntry.rimText = w.list("WheelDiaOldBox")->currentText();
    QVERIFY(computeTireDimensions(oldEntry, form.oldTire(), form.sizeData()) == form.oldTire());
    SizeEntry newEntry;
    newEntry.flotation = w.lamp("NewFLT")->isActive();
    newEntry.traction = w.lamp("NewTRAC")->isActive();
    newEntry.flotationIndex = w.list("NewFloatBox")->currentIndex();
    newEntry.widthText = w.caption("TireWidthNewBox");
    newEntry.seriesText = w.caption("RatioNewBox");
    newEntry.rimText = w.caption("WheelDiaNewBox");
    QVERIFY(computeTireDimensions(newEntry, form.newTire(), form.sizeData()) == form.newTire());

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
