// SPDX-License-Identifier: GPL-3.0-or-later
// Resident memory over a long event storm on the main window, offscreen: the
// random user actions tst_eventstorm drives (clicks, list steps, typing in the
// ratio boxes, galleries opened and chosen from), without the checks between
// them.
//
//   bench_eventstorm [--actions N] [--warmup W] [--seed S] [--details] [--gears] [--candidates] [--fitment]
//
// With --details the details window is open from the start and follows the
// main window through the storm; with --gears too, it has a six-speed
// transmission typed in, and its Gears section (the table and both charts) in
// view. With --candidates the candidates window is open too, holding eight
// candidates, and with --fitment the wheels-and-fitment window.
//
// Prints the resident set (VmRSS) after the warm-up, at each further quarter of
// the storm, and its growth from the warm-up to the end; then the storm's time
// per action. The figure depends on the allocator: freed memory that the C
// library keeps for reuse still counts as resident.

#include "appsetup.h"
#include "benchstats.h"
#include "candidateswindow.h"
#include "detailswindow.h"
#include "fitmentwindow.h"
#include "eventstorm.h"

#include <QLineEdit>
#include <QScrollArea>
#include "form1.h"
#include "startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTest>

#include <cstdio>
#include <cstdlib>
#include <cstring>

using namespace Rimwise;
using namespace Rimwise::Bench;

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication(app);
    const int actions = intArgument(argc, argv, "--actions", 20000);
    const int warmup = intArgument(argc, argv, "--warmup", 1000);
    const int seed = intArgument(argc, argv, "--seed", 777);
    if (actions <= warmup) {
        std::fprintf(stderr, "--actions must exceed --warmup\n");
        return 2;
    }

    // EXIT and Cancel must not end the storm.
    Form1::endProgram = [] {};
    // The window exactly as the program starts it, from sizing.txt beside this executable.
    Startup startup;
    startup.showFailure = [](const QString &title, const QString &text) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    };
    if (!startup.LoadSizeData(QCoreApplication::applicationDirPath()))
        return 1;
    Form1 &form = *startup.form();
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) {
        std::fprintf(stderr, "the window was not exposed\n");
        return 1;
    }

    bool details = false;
    bool gears = false;
    bool fitment = false;
    for (int i = 1; i < argc; ++i) {
        details = details || std::strcmp(argv[i], "--details") == 0;
        gears = gears || std::strcmp(argv[i], "--gears") == 0;
        fitment = fitment || std::strcmp(argv[i], "--fitment") == 0;
    }
    if (fitment) {
        form.showFitment();
        if (!QTest::qWaitForWindowExposed(form.fitmentWindow())) {
            std::fprintf(stderr, "the fitment window was not exposed\n");
            return 1;
        }
    }
    if (details || gears) {
        form.showDetails();
        if (!QTest::qWaitForWindowExposed(form.detailsWindow())) {
            std::fprintf(stderr, "the details window was not exposed\n");
            return 1;
        }
    }
    if (gears) {
        DetailsWindow *window = form.detailsWindow();
        window->findChild<QLineEdit *>(QStringLiteral("GearRatiosEdit"))
            ->setText(QStringLiteral("4.17 2.34 1.52 1.14 0.87 0.69"));
        window->findChild<QLineEdit *>(QStringLiteral("LowRangeBox"))->setText(QStringLiteral("2.72"));
        window->findChild<QScrollArea *>(QStringLiteral("DetailsScroll"))
            ->ensureWidgetVisible(window->findChild<QWidget *>(QStringLiteral("GearChart")));
    }

    bool candidates = false;
    for (int i = 1; i < argc; ++i)
        candidates = candidates || std::strcmp(argv[i], "--candidates") == 0;
    if (candidates) {
        CandidatesWindow *window = form.candidates();
        for (int width = 155; window->candidates().count() < MaxCandidates && width <= 315; width += 10) {
            TireSize size = form.oldSize();
            size.width = width;
            window->addCandidate(Candidate{size, std::nullopt, QString()});
        }
        form.showCandidates();
        if (!QTest::qWaitForWindowExposed(window)) {
            std::fprintf(stderr, "the candidates window was not exposed\n");
            return 1;
        }
    }

    TestSupport::EventStorm storm(form, std::mt19937::result_type(seed));
    long afterWarmUp = 0;
    const int quarter = (actions - warmup) / 4;
    QElapsedTimer timer;
    timer.start();
    for (int action = 1; action <= actions; ++action) {
        storm.act();
        if (action == warmup) {
            afterWarmUp = procStatusKb("VmRSS");
            std::printf("resident after %6d actions: %ld kB\n", action, afterWarmUp);
        } else if (action > warmup && quarter > 0 && (action - warmup) % quarter == 0) {
            std::printf("resident after %6d actions: %ld kB\n", action, procStatusKb("VmRSS"));
        }
    }
    const double microsPerAction = double(timer.nsecsElapsed()) / 1000.0 / actions;
    const long atEnd = procStatusKb("VmRSS");
    std::printf("growth from action %d to %d: %+ld kB\n", warmup, actions, atEnd - afterWarmUp);
    std::printf("time per action: %.0f us\n", microsPerAction);
    return 0;
}
