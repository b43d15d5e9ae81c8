// The comparison report says what the main window shows: for a spread of size
// pairs the window is driven as a user drives it, and its titles, table, speed
// readout, tachometers and cautions are compared with the report's values.

#include "pairentry.h"

#include "comparisongrid.h"
#include "instruments/dialgauge.h"
#include "instruments/sevensegmentdisplay.h"
#include "report/comparisonreport.h"
#include "richtextbox.h"
#include "sizes/sizename.h"
#include "warnings/rtfreader.h"

#include <QLineEdit>

using namespace Rimwise;
using namespace Rimwise::TestSupport;

namespace {

// Enters the original size, then the new size, the speed and the ratios, in the
// order a user must: a change of the original resets the new side and the ratios.
void enter(const Window &w, const ComparisonInput &in)
{
    enterSizes(w, in.original, in.newer);
    enterSpeed(w, in.indicatedMph);
    enterRatios(w, in.ratio ? QString::number(*in.ratio) : QString(),
                in.newRatio ? QString::number(*in.newRatio) : QString());
}

// The window's lists keep their metric values while a flotation size is shown,
// and the other way round: only what the kind uses must agree.
bool sameSelection(const TireSize &window, const TireSize &report)
{
    if (window.kind != report.kind || window.tread != report.tread)
        return false;
    if (window.isFlotation())
        return window.flotationIndex == report.flotationIndex;
    return window.width == report.width && window.series == report.series && window.rim == report.rim;
}

QStringList plainCautions(const QString &rtf)
{
    QStringList lines;
    for (const QString &line : rtfPlainText(readRtf(rtf)).split(QLatin1Char('\n'))) {
        if (!line.trimmed().isEmpty())
            lines << line.trimmed();
    }
    return lines;
}

} // namespace

class TestReportWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        installTestEnding();
    }

    void reportMatchesTheWindow_data()
    {
        QTest::addColumn<QString>("original");
        QTest::addColumn<QString>("newer");
        QTest::addColumn<int>("speed");
        QTest::addColumn<double>("ratio");     // 0: none typed
        QTest::addColumn<double>("newRatio");  // 0: the original's
        QTest::addColumn<bool>("newUnknown");  // the new size's section width taken out of the data

        QTest::newRow("P to P, 3.73") << "P195/60R15" << "P205/55R16" << 65 << 3.73 << 0.0 << false;
        QTest::newRow("LT traction to LT, other axle") << "LT285/75R16 TRAC" << "LT265/70R17" << 70 << 4.10 << 3.73
                                                       << false;
        QTest::newRow("P to flotation") << "P215/65R16" << "31x10.50R15LT" << 55 << 0.0 << 0.0 << false;
        QTest::newRow("flotation traction to flotation") << "33x12.50R15LT TRAC" << "35x12.50R17LT" << 65 << 4.56
                                                         << 0.0 << false;
        QTest::newRow("flotation to LT traction") << "37x12.50R17LT" << "LT285/75R16 TRAC" << 45 << 0.0 << 0.0
                                                  << false;
        QTest::newRow("LT to P") << "LT245/75R16" << "P245/75R16" << 80 << 3.55 << 0.0 << false;
        QTest::newRow("P to unknown") << "P195/60R15" << "P205/55R16" << 65 << 3.73 << 0.0 << true;
    }

    void reportMatchesTheWindow()
    {
        QFETCH(QString, original);
        QFETCH(QString, newer);
        QFETCH(int, speed);
        QFETCH(double, ratio);
        QFETCH(double, newRatio);
        QFETCH(bool, newUnknown);

        SizeData data = shippedSizeData();
        const SizeNameResult a = parseSizeName(original, data);
        const SizeNameResult b = parseSizeName(newer, data);
        QVERIFY2(a.ok(), qPrintable(a.message));
        QVERIFY2(b.ok(), qPrintable(b.message));
        if (newUnknown)
            data.SectionWidthTable.set(b.size.width / 5, b.size.series / 5, 0);
        ComparisonInput in;
        in.original = a.size;
        in.newer = b.size;
        in.indicatedMph = speed;
        if (ratio > 0)
            in.ratio = ratio;
        if (newRatio > 0)
            in.newRatio = newRatio;
        const Comparison c = computeComparison(in, data);

        Window w(data);
        enter(w, in);
        checkInvariants(w);
        QVERIFY(sameSelection(w.form->oldSize(), c.original.size));
        QVERIFY(sameSelection(w.form->newSize(), c.newer.size));

        QCOMPARE(w.caption("TitleOld"), c.originalTitle);
        QCOMPARE(w.caption("TitleNew"), c.newTitle);
        QVERIFY(w.form->oldTire() == c.original.dimensions);
        QVERIFY(w.form->newTire() == c.newer.dimensions);
        QCOMPARE(c.newer.known, !newUnknown);

        auto *grid = w.get<ComparisonGrid>("Grid");
        for (int row = 1; row < GridRowCount; ++row) {
            for (int column = 0; column < GridColumnCount; ++column)
                QCOMPARE(grid->item(row, column)->text(), c.table[size_t(row - 1)][size_t(column)]);
        }
        for (int column = 0; column < GridColumnCount; ++column)
            QCOMPARE(grid->item(0, column)->text(), comparisonTableHeader().at(column));

        QCOMPARE(w.get<SevenSegmentDisplay>("NewSpeedBox")->value(), c.actualMph);
        const double oldTach = w.get<DialGauge>("TachOld")->value();
        const double newTach = w.get<DialGauge>("TachNew")->value();
        if (c.engine) {
            QCOMPARE(oldTach, c.engine->originalTach);
            QCOMPARE(newTach, c.engine->newTach);
            QVERIFY(oldTach > 0);
        } else {
            QCOMPARE(oldTach, 0.0);
            QCOMPARE(newTach, 0.0);
        }

        const auto *warning = w.get<RichTextBox>("WarningBox");
        QCOMPARE(warning->backColor(), QColor::fromRgb(c.warning.colour));
        QCOMPARE(warning->textRTF(), c.warning.rtf);
        QCOMPARE(plainCautions(warning->textRTF()), c.cautions);
    }
};

QTEST_MAIN(TestReportWindow)
#include "tst_reportwindow.moc"
