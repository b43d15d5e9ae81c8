// SPDX-License-Identifier: GPL-3.0-or-later
// One start of a window for the start-up benchmark, run as its own process by
// bench_startup:
//
//   bench_startup_child rimwise   the program's own start: sizing.txt read from
//                                 this executable's folder by Rimwise::Startup,
//                                 the main window built, filled and shown
//   bench_startup_child bare      a plain 1021x715 QWidget holding one QLabel
//
// Both go through the same application set-up. When the window's first frame
// is finished (its first paint event has run and the paint pass that contained
// it has returned to the event loop) the child prints one line
//   FRAME <us since main> <VmHWM kB> <VmRSS kB> <us app> <us setup> <us window>
//         <RssAnon kB> <RssFile kB>
// on stdout and ends: the times since main() at which the QApplication, the
// application set-up and the window (built, not yet shown) were done, and the
// resident memory split into anonymous (heap, stacks) and file-backed (code,
// fonts) pages.

#include "benchstats.h"
#include "appsetup.h"
#include "form1.h"
#include "startup.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdio>
#include <cstring>

using namespace Rimwise;

namespace {

// Reports once, when the pass of event handling that painted the watched
// window for the first time has finished.
class FrameWatchApplication : public QApplication
{
public:
    FrameWatchApplication(int &argc, char **argv, const QElapsedTimer &sinceMain)
        : QApplication(argc, argv), m_sinceMain(sinceMain)
    {
    }

    void watch(QWidget *window) { m_window = window; }

    // Notes the time of a step of the start, in the order of the FRAME line.
    void mark()
    {
        if (m_markCount < 3)
            m_marks[m_markCount++] = m_sinceMain.nsecsElapsed() / 1000;
    }

    bool notify(QObject *receiver, QEvent *event) override
    {
        // Other threads deliver events too (the font reading, Qt's thread
        // pool); only the main thread's passes are counted, and only by it.
        if (QThread::currentThread() != thread())
            return QApplication::notify(receiver, event);
        ++m_depth;
        if (receiver == m_window && event->type() == QEvent::Paint)
            m_painted = true;
        const bool result = QApplication::notify(receiver, event);
        --m_depth;
        if (m_depth == 0 && m_painted && !m_reported) {
            m_reported = true;
            const qint64 micros = m_sinceMain.nsecsElapsed() / 1000;
            std::printf("FRAME %lld %ld %ld %lld %lld %lld %ld %ld\n", static_cast<long long>(micros),
                        Bench::procStatusKb("VmHWM"), Bench::procStatusKb("VmRSS"),
                        static_cast<long long>(m_marks[0]), static_cast<long long>(m_marks[1]),
                        static_cast<long long>(m_marks[2]), Bench::procStatusKb("RssAnon"),
                        Bench::procStatusKb("RssFile"));
            std::fflush(stdout);
            QTimer::singleShot(0, this, &QCoreApplication::quit);
        }
        return result;
    }

private:
    const QElapsedTimer &m_sinceMain;
    QWidget *m_window = nullptr;
    int m_depth = 0;
    bool m_painted = false;
    bool m_reported = false;
    qint64 m_marks[3] = {0, 0, 0};
    int m_markCount = 0;
};

} // namespace

int main(int argc, char **argv)
{
    QElapsedTimer sinceMain;
    sinceMain.start();
    const bool rimwise = argc > 1 && std::strcmp(argv[1], "rimwise") == 0;
    const bool bare = argc > 1 && std::strcmp(argv[1], "bare") == 0;
    if (!rimwise && !bare) {
        std::fprintf(stderr, "usage: %s rimwise|bare\n", argv[0]);
        return 2;
    }

    FrameWatchApplication app(argc, argv, sinceMain);
    app.mark();
    setUpApplication(app);
    app.mark();

    if (bare) {
        QWidget window;
        window.setObjectName(QStringLiteral("BareWindow"));
        window.setFixedSize(1021, 715);
        auto *label = new QLabel(QStringLiteral("Rimwise"), &window);
        label->move(20, 20);
        app.mark();
        app.watch(&window);
        window.show();
        return QApplication::exec();
    }

    Startup startup;
    startup.showFailure = [](const QString &title, const QString &text) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(title), qPrintable(text));
    };
    if (!startup.LoadSizeData(QCoreApplication::applicationDirPath()))
        return 1;
    app.mark();
    app.watch(startup.form());
    startup.form()->show();
    return QApplication::exec();
}
