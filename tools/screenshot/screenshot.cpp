// Saves pictures of Rimwise's windows as a person sees them, for the README and
// for checking the layout by eye:
//
//   screenshot [--details] OUTDIR [SIZING_TXT]
//
// Writes main-window.png, tire-gallery.png, wheel-gallery.png, info-dialog.png,
// equivalents.png and details-window.png; with --details only the last. On a
// screen of another device pixel ratio each name ends in it: @2x for
// QT_SCALE_FACTOR=2, @1.5x for 1.5. On the offscreen platform the windows are
// shown on a screen of 3840 x 2400 pixels, room enough for every window at any of
// these scales (its own screen is 800 x 800).
#include "detailswindow.h"
#include "equivalentsmodel.h"
#include "equivalentswindow.h"
#include "galleries.h"
#include "appsetup.h"
#include "form1.h"
#include "sizes/sizedata.h"
#include "infodialog.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace Rimwise;

int main(int argc, char *argv[])
{
    QTemporaryDir screens;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screens.isValid()) {
        QFile config(screens.filePath(QStringLiteral("screens.json")));
        if (config.open(QIODevice::WriteOnly)) {
            config.write(R"({"screens": [{"name": "screenshot", "x": 0, "y": 0, "width": 3840, "height": 2400,
                            "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})");
            config.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
        }
    }
    QApplication app(argc, argv);
    setUpApplication(app);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    const bool detailsOnly = arguments.removeAll(QStringLiteral("--details")) > 0;
    if (arguments.isEmpty()) {
        std::fprintf(stderr, "usage: screenshot [--details] OUTDIR [SIZING_TXT]\n");
        return 2;
    }
    const QDir out(arguments.at(0));
    const QString sizing = arguments.size() > 1
        ? arguments.at(1)
        : QCoreApplication::applicationDirPath() + QStringLiteral("/../program/sizing.txt");
    const SizeDataResult data = loadSizeDataFile(sizing);
    if (!data.ok()) {
        std::fprintf(stderr, "cannot load %s\n", qPrintable(sizing));
        return 1;
    }
    Form1::endProgram = [] {};
    Form1 form(data.data);
    form.fillFlotationLists(data.data.FlotationNames);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QTest::qWait(50);
    // "name.png" at scale 1, "name@2x.png" at 2, "name@1.5x.png" at 1.5.
    const qreal ratio = form.devicePixelRatio();
    const QString suffix = qFuzzyCompare(ratio, 1.0)
        ? QStringLiteral(".png")
        : QStringLiteral("@%1x.png").arg(QString::number(ratio, 'g', 3));
    const auto save = [&](QWidget &window, const char *name) {
        return window.grab().save(out.filePath(QLatin1String(name) + suffix));
    };
    bool ok = true;
    if (!detailsOnly) {
        ok &= save(form, "main-window");

        PickTire tires(&form);
        tires.show();
        QTest::qWait(20);
        ok &= save(tires, "tire-gallery");
        tires.hide();

        PickWheel wheels(&form);
        wheels.show();
        QTest::qWait(20);
        ok &= save(wheels, "wheel-gallery");
        wheels.hide();

        InfoDialog info(&form);
        info.show();
        QTest::qWait(20);
        ok &= save(info, "info-dialog");
        info.hide();

        // The finder for the original: sizes within 5 % on 16" rims.
        form.showEquivalents();
        EquivalentsWindow *finder = form.equivalentsWindow();
        finder->findChild<QDoubleSpinBox *>(QStringLiteral("WithinBox"))->setValue(5);
        auto *rims = finder->findChild<QComboBox *>(QStringLiteral("RimFilter"));
        rims->setCurrentIndex(rims->findText(QStringLiteral("16")));
        if (!QTest::qWaitForWindowExposed(finder))
            return 1;
        // Scrolled to the first size 2 % away, so that the tinted rows beyond 3 % show.
        QTableView *table = finder->table();
        for (int row = 0; row < table->model()->rowCount(); ++row) {
            const QModelIndex change = table->model()->index(row, EquivalentsModel::ChangeColumn);
            if (change.data(EquivalentsModel::SortRole).toDouble() >= 2.0) {
                table->scrollTo(change, QAbstractItemView::PositionAtTop);
                break;
            }
        }
        QTest::qWait(50);
        ok &= save(*finder, "equivalents");
        finder->hide();
    }

    // The details of a change to two sizes wider, with a final drive typed in the
    // main window and the ratings of both tires chosen.
    QWidget *widthUp = form.findChild<QWidget *>(QStringLiteral("NewTWU"));
    for (int click = 0; click < 2; ++click)
        QTest::mouseClick(widthUp, Qt::LeftButton, {}, widthUp->rect().center());
    form.findChild<QLineEdit *>(QStringLiteral("OldRatioBox"))->setText(QStringLiteral("3.73"));
    form.showDetails();
    DetailsWindow *details = form.detailsWindow();
    const auto choose = [details](const char *list, const QString &start) {
        auto *combo = details->findChild<QComboBox *>(QLatin1String(list));
        combo->setCurrentIndex(combo->findText(start, Qt::MatchStartsWith));
    };
    choose("OriginalLoadIndex", QStringLiteral("91:"));
    choose("OriginalSpeedSymbol", QStringLiteral("H:"));
    choose("NewLoadIndex", QStringLiteral("94:"));
    choose("NewSpeedSymbol", QStringLiteral("V:"));
    if (!QTest::qWaitForWindowExposed(details))
        return 1;
    QTest::qWait(50);
    ok &= save(*details, "details-window");

    return ok ? 0 : 1;
}
