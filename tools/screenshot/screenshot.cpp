// SPDX-License-Identifier: GPL-3.0-or-later
// Saves pictures of Rimwise's windows as a person sees them, for the README and
// for checking the layout by eye:
//
//   screenshot [--details | --charts | --fitment] [--lang L] [--metric] OUTDIR [SIZING_TXT]
//   screenshot --beside WIDTHxHEIGHT OUTDIR [SIZING_TXT]
//
// --lang speaks that language (as the program's own --lang); --metric shows
// millimetres and km/h. Either adds its choice to each name: main-window-de.png,
// main-window-de-metric.png.
//
// Writes main-window.png, tire-gallery.png, wheel-gallery.png, info-dialog.png,
// equivalents.png, details-window.png, candidates.png and fitment-window.png;
// with --details or --fitment only that window's. With --charts only
// gear-charts.png: the details window's Gears section, its table and both
// charts, for a six-speed transmission with a low range. On a
// screen of another device pixel ratio each name ends in it: @2x for
// QT_SCALE_FACTOR=2, @1.5x for 1.5. On the offscreen platform the windows are
// shown on a screen of 3840 x 2400 pixels, room enough for every window at any of
// these scales (its own screen is 800 x 800).
//
// With --beside the screen is WIDTH x HEIGHT instead, the main window at its top
// left, and the tool writes beside-details-WIDTHxHEIGHT.png and
// beside-finder-WIDTHxHEIGHT.png: the whole screen with the main window and the
// details window or the finder where the program places them. The offscreen
// platform has no desktop to grab, so each picture is put together from the
// windows' own pictures at their places on the screen, the one opened last on
// top, on a plain background (the windows have no frames there).
#include "candidateswindow.h"
#include "detailswindow.h"
#include "fitmentwindow.h"
#include "equivalentsmodel.h"
#include "equivalentswindow.h"
#include "galleries.h"
#include "appsetup.h"
#include "form1.h"
#include "sizes/sizedata.h"
#include "sizes/sizename.h"
#include "infodialog.h"
#include "i18n/language.h"

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QDir>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QRegularExpression>
#include <QScreen>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>

using namespace Rimwise;

namespace {

// The screen of --beside: "1920x1080"; an empty size when not given.
QSize besideScreen(int argc, char *argv[])
{
    for (int i = 1; i + 1 < argc; ++i) {
        if (qstrcmp(argv[i], "--beside") == 0) {
            const QRegularExpressionMatch size
                = QRegularExpression(QStringLiteral("^(\\d+)x(\\d+)$")).match(QString::fromLocal8Bit(argv[i + 1]));
            return size.hasMatch() ? QSize(size.captured(1).toInt(), size.captured(2).toInt()) : QSize(-1, -1);
        }
    }
    return QSize();
}

// The screen as a person sees it: each window's own picture at its place, in
// the order given (the last on top).
QImage composeScreen(const QScreen *screen, const QList<QWidget *> &windows)
{
    const QRect area = screen->geometry();
    const qreal ratio = screen->devicePixelRatio();
    QImage image(area.size() * ratio, QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(QColor(0x3a, 0x46, 0x52));
    QPainter painter(&image);
    for (QWidget *window : windows) {
        const QRect frame = window->frameGeometry().translated(-area.topLeft());
        painter.drawPixmap(frame.topLeft(), window->grab());
        painter.setPen(QColor(0x20, 0x20, 0x20));
        painter.drawRect(frame.adjusted(0, 0, -1, -1));
    }
    return image;
}

} // namespace

int main(int argc, char *argv[])
{
    const QSize beside = besideScreen(argc, argv);
    const QSize screenSize = beside.isEmpty() ? QSize(3840, 2400) : beside;
    QTemporaryDir screens;
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen" && screens.isValid() && !screenSize.isEmpty()) {
        QFile config(screens.filePath(QStringLiteral("screens.json")));
        if (config.open(QIODevice::WriteOnly)) {
            config.write(QStringLiteral(R"({"screens": [{"name": "screenshot", "x": 0, "y": 0, "width": %1,
                            "height": %2, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                             .arg(screenSize.width())
                             .arg(screenSize.height())
                             .toUtf8());
            config.close();
            qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" + QFile::encodeName(config.fileName()));
        }
    }
    QApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments();
    const std::optional<QString> language = speakLanguageOfRun(arguments);
    if (!language)
        return 2;
    setUpApplication(app);
    arguments = arguments.mid(1);
    const bool metric = arguments.removeAll(QStringLiteral("--metric")) > 0;
    // Not translated: file names.
    const QString choice = (*language == QLatin1String("en") ? QString() : QLatin1Char('-') + *language)
        + (metric ? QStringLiteral("-metric") : QString());
    const bool chartsOnly = arguments.removeAll(QStringLiteral("--charts")) > 0;
    const bool detailsOnly = chartsOnly || arguments.removeAll(QStringLiteral("--details")) > 0;
    const bool fitmentOnly = arguments.removeAll(QStringLiteral("--fitment")) > 0;
    const qsizetype besideAt = arguments.indexOf(QStringLiteral("--beside"));
    if (besideAt >= 0)
        arguments.remove(besideAt, qMin<qsizetype>(2, arguments.size() - besideAt));
    if (arguments.isEmpty() || (besideAt >= 0 && screenSize.isEmpty())) {
        std::fprintf(stderr, "usage: screenshot [--details | --charts | --fitment] OUTDIR [SIZING_TXT]\n"
                             "       screenshot --beside WIDTHxHEIGHT OUTDIR [SIZING_TXT]\n");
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
    if (metric)
        form.setUnits(UnitSystem::Metric);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    QTest::qWait(50);
    // "name.png" at scale 1, "name@2x.png" at 2, "name@1.5x.png" at 1.5.
    const qreal ratio = form.devicePixelRatio();
    const QString suffix = choice
        + (qFuzzyCompare(ratio, 1.0) ? QStringLiteral(".png")
                                     : QStringLiteral("@%1x.png").arg(QString::number(ratio, 'g', 3)));
    const auto save = [&](QWidget &window, const char *name) {
        return window.grab().save(out.filePath(QLatin1String(name) + suffix));
    };
    bool ok = true;
    if (besideAt >= 0) {
        // The details window as a person first opens it, then the finder.
        const QString screenName = QStringLiteral("%1x%2").arg(screenSize.width()).arg(screenSize.height());
        QWidget *widthUp = form.findChild<QWidget *>(QStringLiteral("NewTWU"));
        QTest::mouseClick(widthUp, Qt::LeftButton, {}, widthUp->rect().center());
        form.showDetails();
        DetailsWindow *details = form.detailsWindow();
        if (!QTest::qWaitForWindowExposed(details))
            return 1;
        QTest::qWait(50);
        ok &= composeScreen(form.screen(), {&form, details})
                  .save(out.filePath(QStringLiteral("beside-details-") + screenName + suffix));
        details->hide();
        form.showEquivalents();
        EquivalentsWindow *finder = form.equivalentsWindow();
        if (!QTest::qWaitForWindowExposed(finder))
            return 1;
        QTest::qWait(50);
        ok &= composeScreen(form.screen(), {&form, finder})
                  .save(out.filePath(QStringLiteral("beside-finder-") + screenName + suffix));
        return ok ? 0 : 1;
    }
    // The fitment of P215/60R16 on 6.5x16 +45 against P235/55R17 on 7.5x17 +40,
    // typed as a person types it.
    const auto fitmentShot = [&]() -> bool {
        const auto choose = [&form](const char *name, int index) {
            form.findChild<QComboBox *>(QLatin1String(name))->setCurrentIndex(index);
        };
        const auto click = [&form](const char *name, int times) {
            QWidget *arrow = form.findChild<QWidget *>(QLatin1String(name));
            for (int i = 0; i < times; ++i)
                QTest::mouseClick(arrow, Qt::LeftButton, {}, arrow->rect().center());
        };
        choose("TireWidthOldbox", WidthRange.indexOf(215));
        choose("RatioOldBox", SeriesRange.indexOf(60));
        choose("WheelDiaOldBox", RimRange.indexOf(16));
        click("NewTWU", 2);
        click("NewRD", 1);
        click("NewWDU", 1);
        form.showFitment();
        FitmentWindow *fitment = form.fitmentWindow();
        if (!QTest::qWaitForWindowExposed(fitment))
            return false;
        const auto type = [fitment](const char *name, const QString &text) {
            auto *box = fitment->findChild<QLineEdit *>(QLatin1String(name));
            box->selectAll();
            QTest::keyClicks(box, text);
        };
        type("WheelWidthOldBox", QStringLiteral("6.5"));
        type("WheelOffsetOldBox", QStringLiteral("45"));
        type("WheelWidthNewBox", QStringLiteral("7.5"));
        type("WheelOffsetNewBox", QStringLiteral("40"));
        QTest::qWait(50);
        const bool saved = save(*fitment, "fitment-window");
        fitment->hide();
        return saved;
    };
    if (fitmentOnly)
        return fitmentShot() ? 0 : 1;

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
    if (chartsOnly) {
        // The Gears section for a six-speed automatic with a 2.72 low range.
        details->findChild<QLineEdit *>(QStringLiteral("GearRatiosEdit"))
            ->setText(QStringLiteral("4.17 2.34 1.52 1.14 0.87 0.69"));
        details->findChild<QLineEdit *>(QStringLiteral("LowRangeBox"))->setText(QStringLiteral("2.72"));
        QTest::qWait(50);
        return save(*details->findChild<QGroupBox *>(QStringLiteral("Gears")), "gear-charts") ? 0 : 1;
    }
    ok &= save(*details, "details-window");
    details->hide();

    if (!detailsOnly)
        ok &= fitmentShot();
    if (!detailsOnly) {
        // A truck's candidates: its original typed with its ratings, a final drive, five sizes.
        const SizeNameResult truck = parseSizeName(QStringLiteral("LT265/70R17 121/118S"), form.sizeData());
        form.setServiceDescription(Side::Original, *truck.service);
        form.chooseOriginalSize(truck.size);
        form.findChild<QLineEdit *>(QStringLiteral("OldRatioBox"))->setText(QStringLiteral("3.73"));
        // Its own wheels for the original, and 8-inch wheels for the new tires.
        form.setWheels(WheelEntry(), WheelEntry{8.0, 0}, true);
        CandidatesWindow *candidates = form.candidates();
        for (const char *name : {"LT285/70R17 121/118S", "LT275/70R17 121/118S", "LT265/75R17 121/118S",
                                 "LT285/75R17 121/118S", "35x12.50R17LT"}) {
            candidates->candidateEdit()->setText(QLatin1String(name));
            candidates->addTyped();
        }
        candidates->nameEdit()->setText(QStringLiteral("Truck"));
        candidates->noteEdit()->setPlainText(QStringLiteral("3.73 gears; the spare hangs under the bed"));
        form.showCandidates();
        if (!QTest::qWaitForWindowExposed(candidates))
            return 1;
        QTest::qWait(50);
        ok &= save(*candidates, "candidates");
        candidates->hide();
    }

    return ok ? 0 : 1;
}
