#include "eventstorm.h"
#include "form1invariants.h"

#include "comparisongrid.h"
#include "instruments/dialgauge.h"

#include <QRegularExpression>

#include <cmath>

using namespace Rimwise;
using namespace Rimwise::TestSupport;

namespace {

bool showsNotANumber(const QString &text)
{
    static const QRegularExpression word(QStringLiteral("\\b(nan|inf|infinity)\\b"),
                                         QRegularExpression::CaseInsensitiveOption);
    return word.match(text).hasMatch();
}

// Every text shown by the window's labels, lists, table and readouts.
void checkNothingNotANumber(const Window &w)
{
    for (const CaptionLabel *label : w.form->findChildren<CaptionLabel *>())
        QVERIFY2(!showsNotANumber(label->caption()), qPrintable(label->caption()));
    const auto *grid = w.get<ComparisonGrid>("Grid");
    for (int r = 0; r < grid->rowCount(); ++r)
        for (int c = 0; c < grid->columnCount(); ++c)
            if (const QTableWidgetItem *item = grid->item(r, c))
                QVERIFY(!showsNotANumber(item->text()));
    for (const char *dial : {"SpedoOld", "SpedoNew", "TachOld", "TachNew"})
        QVERIFY2(std::isfinite(w.get<DialGauge>(dial)->value()), dial);
}

} // namespace

class TestEventStorm : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase()
    {
        setUpApplication(*qApp);
        installTestEnding();
    }

    void badRatioTexts_data()
    {
        QTest::addColumn<QString>("text");
        QTest::newRow("very long") << QString(100000, QLatin1Char('9'));
        QTest::newRow("1e308") << QStringLiteral("1e308");
        QTest::newRow("-5") << QStringLiteral("-5");
        QTest::newRow("nan") << QStringLiteral("nan");
        QTest::newRow("inf") << QStringLiteral("inf");
        QTest::newRow("0x10") << QStringLiteral("0x10");
        QTest::newRow("decimal comma") << QStringLiteral("3,73");
        QTest::newRow("Arabic-Indic digits") << QStringLiteral("\u0663.\u0667\u0663");
        QTest::newRow("1e-320") << QStringLiteral("1e-320");
    }

    void badRatioTexts()
    {
        QFETCH(QString, text);
        Window w(startedWindow());
        w.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        w.get<QLineEdit>("OldRatioBox")->setText(text);
        checkNothingNotANumber(w);
        w.get<QLineEdit>("NewRatioBox")->setText(text + QStringLiteral("x"));
        checkNothingNotANumber(w);
        w.click("NewTWU");
        checkNothingNotANumber(w);
        checkInvariants(w);
    }

    // The window's invariants hold after every one of 20,000 random actions.
    // (What the storm does to the program's memory is measured by bench_eventstorm.)
    void twentyThousandUserActions()
    {
        Window w(startedWindow());
        w.form->show();
        QVERIFY(QTest::qWaitForWindowExposed(w.form.get()));
        EventStorm storm(*w.form, 777);
        const int actions = 20000;
        for (int step = 0; step < actions; ++step) {
            if (!storm.act())
                continue;
            checkInvariants(w);
            checkNothingNotANumber(w);
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("after action %1").arg(step)));
        }
    }
};

QTEST_MAIN(TestEventStorm)
#include "tst_eventstorm.moc"
