// SPDX-License-Identifier: GPL-3.0-or-later
// Times the main window's refresh cycle and a click on the new width's arrows
// up to the finished frame, offscreen.
//
//   bench_refresh [--cycles N] [--rounds R] [--warmup W] [--breakdown] [--only NAME]
//                 [--paint-profile] [--pictures]
//
// Each round prints median and 99th percentile of the wall-clock time in
// microseconds, and of the CPU time of all the process's threads, for:
//   repaint-hidden   RepaintScreen() alone, window never shown, after the new
//                    width's caption has been stepped (all four displays are
//                    recomputed: pictures, grid, gauges, warnings)
//   click-hidden     the arrow's click handler (step + RepaintScreen), window
//                    never shown, no painting
//   details-open     repaint-hidden with the details window open: the cycle
//                    includes the details window following the new pair; its
//                    layout and painting run after the cycle, untimed, as the
//                    main window's painting is left out of repaint-hidden
//   details-drain    the same with the events that lay out and paint the
//                    details window timed too
//   details-gears    details-open with a six-speed transmission typed in the
//                    details window and its Gears section in view: the cycle
//                    includes the gear table and both charts following
//   details-gears-drain
//                    the same with the layout and painting (the charts drawn) timed
//   fitment-open     repaint-hidden with the wheels-and-fitment window open
//                    (following the new pair within the cycle); its painting
//                    runs after the cycle, untimed
//   click-frame      mouse click on the shown window's arrow plus a synchronous
//                    repaint of the whole window (QWidget::repaint)
//   click-render     mouse click plus rendering the whole window into a QImage
//   original-change  a step of the original's rim list (its handler, the new
//                    side following, one refresh cycle), window never shown
//   original-change-finder
//                    the same with the equivalent-size finder open, which
//                    searches again within the cycle
//   repaint-finder   repaint-hidden with the finder open: a new-side change,
//                    for which the finder only compares the original
//   candidates-open  repaint-hidden with the candidates window open, holding
//                    eight candidates, which a new-side change leaves as it is
//   original-change-candidates
//                    original-change with the candidates window open: its
//                    table is computed and filled again within the cycle
//   every-window-open
//                    repaint-hidden with every other window open at once (the
//                    details window with gears, the finder, the wheels-and-fitment
//                    window, eight candidates)
//   original-change-every-window
//                    original-change with every other window open at once
// The finder's own layout and frame come after the cycle, in the event loop:
// --breakdown adds original-change-finder-drained, the cycle with them.
// --breakdown adds the parts of a frame (shown-*, *-unchanged); --only runs one
// figure (for a profiler); --paint-profile prints instead what painting each
// visible control of the window alone costs; --pictures lists the pictures the
// started window holds. The last lines give the median over rounds.

#include "benchstats.h"
#include "appsetup.h"
#include "candidateswindow.h"
#include "detailswindow.h"
#include "fitmentwindow.h"
#include "equivalentswindow.h"
#include "form1.h"
#include "instruments/graphicbutton.h"
#include "lightcontrols.h"
#include "picturebox.h"
#include "sizes/tiresize.h"
#include "startup.h"

#include <QApplication>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QLineEdit>
#include <QScrollArea>
#include <QPainter>
#include <QSet>
#include <QTest>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <map>
#include <string>
#include <vector>

using namespace Rimwise;
using namespace Rimwise::Bench;

namespace {

template<class T>
T *control(const QWidget *form, const char *name)
{
    T *widget = form->findChild<T *>(QLatin1String(name));
    if (!widget) {
        std::fprintf(stderr, "no control %s\n", name);
        std::exit(2);
    }
    return widget;
}

// Walks the new width up to its highest value and back down, so every step
// changes the size.
class WidthWalk
{
public:
    explicit WidthWalk(const ClickableLabel *caption) : m_caption(caption) {}

    // True for a step up, false for a step down.
    bool nextUp()
    {
        const int width = m_caption->caption().toInt();
        if (width >= Highest)
            m_up = false;
        else if (width <= Lowest)
            m_up = true;
        return m_up;
    }

    static constexpr int Lowest = WidthRange.first, Highest = WidthRange.last;

private:
    const ClickableLabel *m_caption;
    bool m_up = true;
};

double processCpuMicros()
{
    timespec now {};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

// Wall-clock time of each run and the CPU time all the process's threads
// spent in it (Qt's raster engine hands large fills to a thread pool); the CPU
// time leaves out the time the process waited for other programs.
struct Runs
{
    std::vector<double> wall, cpu;
};

Runs timeRuns(int warmup, int count, const std::function<void()> &prepare, const std::function<void()> &measured,
              const std::function<void()> &settle)
{
    Runs runs;
    runs.wall.reserve(size_t(count));
    runs.cpu.reserve(size_t(count));
    QElapsedTimer timer;
    for (int i = 0; i < warmup + count; ++i) {
        prepare();
        const double cpuBefore = processCpuMicros();
        timer.start();
        measured();
        const qint64 ns = timer.nsecsElapsed();
        const double cpu = processCpuMicros() - cpuBefore;
        settle();
        if (i >= warmup) {
            runs.wall.push_back(double(ns) / 1000.0);
            runs.cpu.push_back(cpu);
        }
    }
    return runs;
}

} // namespace

int main(int argc, char **argv)
{
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    setUpApplication(app);
    const int cycles = intArgument(argc, argv, "--cycles", 3000);
    const int rounds = intArgument(argc, argv, "--rounds", 3);
    const int warmup = intArgument(argc, argv, "--warmup", 200);
    bool breakdown = false;
    bool paintProfile = false;
    bool pictureList = false;
    QString only;
    for (int i = 1; i < argc; ++i) {
        breakdown = breakdown || std::strcmp(argv[i], "--breakdown") == 0;
        paintProfile = paintProfile || std::strcmp(argv[i], "--paint-profile") == 0;
        pictureList = pictureList || std::strcmp(argv[i], "--pictures") == 0;
        if (std::strcmp(argv[i], "--only") == 0 && i + 1 < argc)
            only = QString::fromLocal8Bit(argv[i + 1]);
    }

    Form1::endProgram = [] {};
    // The window exactly as the program starts it, from sizing.txt beside this executable.
    Startup startup;
    startup.showFailure = [](const QString &title, const QString &text) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    };
    if (!startup.LoadSizeData(QCoreApplication::applicationDirPath()))
        return 1;
    Form1 &form = *startup.form();

    {
        // The cycle being timed must run every display's procedure.
        QStringList steps;
        Form1::trace = [&steps](const char *procedure) { steps << QLatin1String(procedure); };
        form.RepaintScreen();
        Form1::trace = nullptr;
        for (const char *display : {"UpdateWheelImages", "UpdateGrid", "UpdateGauges", "LoadWarningBox"}) {
            if (!steps.contains(QLatin1String(display))) {
                std::fprintf(stderr, "RepaintScreen did not run %s\n", display);
                return 1;
            }
        }
        std::printf("one refresh cycle runs: %s\n", qPrintable(steps.join(QLatin1Char(' '))));
    }

    auto *widthCaption = control<ClickableLabel>(&form, "TireWidthNewBox");
    auto *up = control<GraphicButton>(&form, "NewTWU");
    auto *down = control<GraphicButton>(&form, "NewTWD");
    WidthWalk walk(widthCaption);
    const auto nothing = [] {};
    const auto drain = [] { QCoreApplication::processEvents(); };
    // Everything the finder left for later (its delayed layout, then its frame)
    // runs before the next run, as it would while the program waits for a click.
    const auto drainAll = [] {
        for (int pass = 0; pass < 4; ++pass)
            QCoreApplication::processEvents();
    };
    // The details window's frame takes more passes (its tables' delayed layouts,
    // then the window's layout, then its paint): events run until none is left,
    // so that none spills into the next timed cycle.
    const auto drainUntilIdle = [] { QCoreApplication::processEvents(QEventLoop::AllEvents, 1000); };
    const auto stepCaption = [&] {
        const int width = widthCaption->caption().toInt();
        widthCaption->setCaption(QString::number(walk.nextUp() ? width + 10 : width - 10));
    };
    const auto clickHidden = [&] { (walk.nextUp() ? up : down)->click(); };
    GraphicButton *target = nullptr;
    const auto chooseTarget = [&] { target = walk.nextUp() ? up : down; };
    const auto mouseClick = [&] { QTest::mouseClick(target, Qt::LeftButton); };

    // The original's rim walks from 12 to 24 and back: every step changes the
    // original to a known size.
    auto *rimList = control<QComboBox>(&form, "WheelDiaOldBox");
    bool rimUp = true;
    const auto stepRim = [&] {
        const int index = rimList->currentIndex();
        if (index >= rimList->count() - 1)
            rimUp = false;
        else if (index <= 0)
            rimUp = true;
        rimList->setCurrentIndex(rimUp ? index + 1 : index - 1);
    };
    // Each figure says which of the other windows is open while it runs: none,
    // the finder or the details window.
    const auto detailsClosed = [&] {
        if (DetailsWindow *details = form.detailsWindow())
            details->hide();
        if (CandidatesWindow *candidates = form.candidatesWindow())
            candidates->hide();
        if (FitmentWindow *fitment = form.fitmentWindow())
            fitment->hide();
    };
    const auto finderClosed = [&] {
        detailsClosed();
        if (EquivalentsWindow *finder = form.equivalentsWindow())
            finder->hide();
    };
    const auto detailsOpen = [&] {
        finderClosed();
        // Without gears, whatever a figure before typed.
        form.setTransmission(QString(), QString());
        form.showDetails();
        if (!QTest::qWaitForWindowExposed(form.detailsWindow())) {
            std::fprintf(stderr, "details window not exposed\n");
            std::exit(1);
        }
        drainUntilIdle();
    };
    const auto gearsOpen = [&] {
        detailsOpen();
        DetailsWindow *details = form.detailsWindow();
        control<QLineEdit>(details, "GearRatiosEdit")->setText(QStringLiteral("4.17 2.34 1.52 1.14 0.87 0.69"));
        control<QLineEdit>(details, "LowRangeBox")->setText(QStringLiteral("2.72"));
        control<QScrollArea>(details, "DetailsScroll")->ensureWidgetVisible(control<QWidget>(details, "GearChart"));
        drainUntilIdle();
    };
    const auto fitmentOpen = [&] {
        finderClosed();
        form.showFitment();
        if (!QTest::qWaitForWindowExposed(form.fitmentWindow())) {
            std::fprintf(stderr, "fitment window not exposed\n");
            std::exit(1);
        }
        drainUntilIdle();
    };
    const auto finderOpen = [&] {
        detailsClosed();
        form.showEquivalents();
        if (!QTest::qWaitForWindowExposed(form.equivalentsWindow())) {
            std::fprintf(stderr, "finder not exposed\n");
            std::exit(1);
        }
    };

    const auto candidatesOpen = [&] {
        finderClosed();
        CandidatesWindow *candidates = form.candidates();
        // Eight sizes near the original's: the fullest table.
        for (int width = 155; candidates->candidates().count() < MaxCandidates && width <= 315; width += 10) {
            TireSize size = form.oldSize();
            size.width = width;
            candidates->addCandidate(Candidate{size, std::nullopt, QString()});
        }
        form.showCandidates();
        if (!QTest::qWaitForWindowExposed(candidates)) {
            std::fprintf(stderr, "candidates window not exposed\n");
            std::exit(1);
        }
        drainUntilIdle();
    };

    // Every window open at once: the details window with its Gears section in
    // view, the finder, the wheels-and-fitment window and eight candidates.
    const auto everyWindowOpen = [&] {
        gearsOpen();
        CandidatesWindow *candidates = form.candidates();
        for (int width = 155; candidates->candidates().count() < MaxCandidates && width <= 315; width += 10) {
            TireSize size = form.oldSize();
            size.width = width;
            candidates->addCandidate(Candidate{size, std::nullopt, QString()});
        }
        form.showCandidates();
        form.showFitment();
        form.showEquivalents();
        for (QWidget *window : std::initializer_list<QWidget *>{form.detailsWindow(), candidates, form.fitmentWindow(),
                                                                 form.equivalentsWindow()}) {
            if (!QTest::qWaitForWindowExposed(window)) {
                std::fprintf(stderr, "%s not exposed\n", qPrintable(window->objectName()));
                std::exit(1);
            }
        }
        drainUntilIdle();
    };

    QImage frame(form.size(), QImage::Format_ARGB32_Premultiplied);
    const auto render = [&] {
        QPainter painter(&frame);
        form.render(&painter);
    };

    // The figures, in order; the window is shown before the first that needs it.
    struct Measure
    {
        const char *name;
        bool shown;
        bool extra; // printed only with --breakdown
        std::function<void()> prepare, measured, settle;
        std::function<void()> before = nullptr;  // once, before the runs
    };
    const std::vector<Measure> measures = {
        {"repaint-hidden", false, false, stepCaption, [&] { form.RepaintScreen(); }, nothing, finderClosed},
        {"click-hidden", false, false, nothing, clickHidden, nothing},
        // The details window's layout and frame come after the cycle, untimed,
        // as the main window's painting is left out of repaint-hidden.
        {"details-open", false, false, stepCaption, [&] { form.RepaintScreen(); }, drainUntilIdle, detailsOpen},
        {"details-drain", false, false, stepCaption, [&] { form.RepaintScreen(); drainUntilIdle(); }, nothing,
         detailsOpen},
        {"details-gears", false, false, stepCaption, [&] { form.RepaintScreen(); }, drainUntilIdle, gearsOpen},
        {"details-gears-drain", false, false, stepCaption, [&] { form.RepaintScreen(); drainUntilIdle(); }, nothing,
         gearsOpen},
        {"fitment-open", false, false, stepCaption, [&] { form.RepaintScreen(); }, drainUntilIdle, fitmentOpen},
        // The finder's own frames are drawn between the runs, outside the cycle.
        {"original-change", false, false, nothing, stepRim, drainAll, finderClosed},
        {"original-change-finder", false, false, nothing, stepRim, drainAll, finderOpen},
        {"repaint-finder", false, false, stepCaption, [&] { form.RepaintScreen(); }, drainAll, finderOpen},
        {"candidates-open", false, false, stepCaption, [&] { form.RepaintScreen(); }, drainUntilIdle, candidatesOpen},
        {"original-change-candidates", false, false, nothing, stepRim, drainAll, candidatesOpen},
        {"every-window-open", false, false, stepCaption, [&] { form.RepaintScreen(); }, drainAll, everyWindowOpen},
        {"original-change-every-window", false, false, nothing, stepRim, drainAll, everyWindowOpen},
        // The finder's whole answer: the cycle, then its layout and frame.
        {"original-change-finder-drained", false, true, nothing, [&] { stepRim(); drainAll(); }, nothing,
         finderOpen},
        // Events left after a frame (none are expected) run between clicks, as
        // the event loop would run them while waiting for the next click.
        {"click-frame", true, false, chooseTarget, [&] { mouseClick(); form.repaint(); }, drain, finderClosed},
        {"click-render", true, false, chooseTarget, [&] { mouseClick(); render(); }, drain},
        // Where the time of a frame goes.
        {"shown-repaintscreen", true, true, stepCaption, [&] { form.RepaintScreen(); }, drain},
        {"shown-click", true, true, chooseTarget, mouseClick, drain},
        {"shown-click-drain", true, true, chooseTarget, [&] { mouseClick(); drain(); }, nothing},
        {"repaint-unchanged", true, true, nothing, [&] { form.repaint(); }, drain},
        {"render-unchanged", true, true, nothing, render, drain},
    };
    const auto selected = [&](const Measure &m) {
        return only.isEmpty() ? (breakdown || !m.extra) : only == QLatin1String(m.name);
    };

    if (pictureList) {
        // Every picture the started window holds: where it is shown, at what
        // size, and what it costs in memory. Pictures shared between controls
        // are counted once.
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            return 1;
        std::printf("%-18s %-8s %11s %11s %9s\n", "control", "visible", "box", "picture", "kB");
        QSet<qint64> counted;
        qint64 totalBytes = 0, visibleBytes = 0;
        const auto row = [&](const QWidget *control, const QPixmap &picture) {
            if (picture.isNull())
                return;
            const qint64 bytes = qint64(picture.width()) * picture.height() * picture.depth() / 8;
            const bool first = !counted.contains(picture.cacheKey());
            counted.insert(picture.cacheKey());
            if (first) {
                totalBytes += bytes;
                if (control->isVisible())
                    visibleBytes += bytes;
            }
            std::printf("%-18s %-8s %5dx%-5d %5dx%-5d %9s\n", qPrintable(control->objectName()),
                        control->isVisible() ? "yes" : "no", control->width(), control->height(), picture.width(),
                        picture.height(), first ? qPrintable(QString::number(bytes / 1024)) : "shared");
        };
        for (const PictureBox *box : form.findChildren<PictureBox *>())
            row(box, box->picture());
        for (const GraphicButton *button : form.findChildren<GraphicButton *>()) {
            row(button, button->picture());
            row(button, button->pressedPicture());
        }
        std::printf("pictures held: %lld kB, of which shown at start: %lld kB\n", totalBytes / 1024,
                    visibleBytes / 1024);
        return 0;
    }

    if (paintProfile) {
        // The cost of painting each visible control alone, most expensive first.
        form.show();
        if (!QTest::qWaitForWindowExposed(&form))
            return 1;
        struct Cost
        {
            QString name;
            double median;
        };
        std::vector<Cost> costs;
        double total = 0;
        for (QWidget *child : form.findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!child->isVisible() || child->isWindow())
                continue;
            QImage image(child->size(), QImage::Format_ARGB32_Premultiplied);
            std::vector<double> micros;
            QElapsedTimer timer;
            for (int i = 0; i < 20 + cycles / 10; ++i) {
                timer.start();
                {
                    QPainter painter(&image);
                    child->render(&painter);
                }
                if (i >= 20)
                    micros.push_back(double(timer.nsecsElapsed()) / 1000.0);
            }
            const double m = median(micros);
            total += m;
            costs.push_back({child->objectName() + QStringLiteral(" (") + QLatin1String(child->metaObject()->className())
                                 + QLatin1Char(')'),
                             m});
        }
        {
            // The window's own ground (colour and background picture), without its controls.
            QImage image(form.size(), QImage::Format_ARGB32_Premultiplied);
            std::vector<double> micros;
            QElapsedTimer timer;
            for (int i = 0; i < 20 + cycles / 10; ++i) {
                timer.start();
                {
                    QPainter painter(&image);
                    form.render(&painter, QPoint(), QRegion(), QWidget::DrawWindowBackground);
                }
                if (i >= 20)
                    micros.push_back(double(timer.nsecsElapsed()) / 1000.0);
            }
            const double m = median(micros);
            total += m;
            costs.push_back({QStringLiteral("Form1 ground, no controls"), m});
        }
        std::sort(costs.begin(), costs.end(), [](const Cost &a, const Cost &b) { return a.median > b.median; });
        std::printf("paint cost of each visible control rendered alone (median us), total %.1f us\n", total);
        for (const Cost &c : costs)
            std::printf("  %8.1f  %s\n", c.median, qPrintable(c.name));
        return 0;
    }

    std::printf("cycles per round %d, warm-up %d, rounds %d, window %dx%d, platform %s\n", cycles, warmup, rounds,
                form.width(), form.height(), qPrintable(QGuiApplication::platformName()));
    std::map<std::string, std::vector<double>> medians, p99s, cpuMedians, cpuP99s;
    for (int round = 1; round <= rounds; ++round) {
        if (form.isVisible()) {
            form.hide();
            drain();
        }
        for (const Measure &m : measures) {
            if (!selected(m))
                continue;
            if (m.before)
                m.before();
            if (m.shown && !form.isVisible()) {
                form.show();
                if (!QTest::qWaitForWindowExposed(&form)) {
                    std::fprintf(stderr, "window not exposed\n");
                    return 1;
                }
            }
            const Runs runs = timeRuns(warmup, cycles, m.prepare, m.measured, m.settle);
            const Summary s = summarize(runs.wall);
            const Summary cpu = summarize(runs.cpu);
            medians[m.name].push_back(s.median);
            p99s[m.name].push_back(s.p99);
            cpuMedians[m.name].push_back(cpu.median);
            cpuP99s[m.name].push_back(cpu.p99);
            std::printf("round %d  %-20s median %8.1f us  p99 %8.1f us  max %9.1f   cpu median %8.1f  p99 %8.1f\n",
                        round, m.name, s.median, s.p99, s.max, cpu.median, cpu.p99);
            std::fflush(stdout);
        }
    }
    for (const Measure &m : measures)
        if (selected(m))
            std::printf("MEDIAN-OF-ROUNDS %-20s median %8.1f us  p99 %8.1f us   cpu median %8.1f  p99 %8.1f\n", m.name,
                        median(medians[m.name]), median(p99s[m.name]), median(cpuMedians[m.name]),
                        median(cpuP99s[m.name]));
    return 0;
}
