// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up time and peak memory of Rimwise beside a bare Qt window of the same
// size. Runs bench_startup_child as separate processes, alternately
// (bare, rimwise, bare, rimwise, ...), each timed from just before
// posix_spawn to the child's "FRAME" line printed after its first frame. A child
// that prints no frame within 30 s is ended, and that run counts as failed.
//
//   bench_startup [--runs N] [--child PATH] [--verbose]
//   bench_startup --against PATH [--runs N]
//
// --against compares this build's window with another build's (PATH is that
// build's bench_startup_child, for instance one built from an older commit in a
// git worktree): the bare window, this build's and the other build's windows
// start in turn, N times each, and the medians of the time from main() to the
// first frame (by the child's own clock, which leaves out loading the libraries)
// and of the whole start are printed for each. On a machine whose speed drifts,
// only starts taken alternately like this tell a change of a few milliseconds.
//
// Peak memory is the child's VmHWM at its first frame; ru_maxrss from wait4
// (the whole life of the child, including its ending) is printed beside it,
// and so is the child's CPU time (user + system), which other programs running
// at the same time disturb less than the wall-clock time.

#include "benchstats.h"

#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

extern char **environ;

using namespace Rimwise::Bench;

namespace {

struct Run
{
    bool ok = false;
    double startMs = 0;     // spawn to FRAME line, measured here
    double inProcessMs = 0; // main() to frame, measured by the child
    long hwmKb = 0;         // VmHWM at the first frame
    long rssKb = 0;         // VmRSS at the first frame
    long maxRssKb = 0;      // ru_maxrss of the whole child
    double appMs = 0, setupMs = 0, windowMs = 0; // steps of the start, since main()
    long anonKb = 0, fileKb = 0;                  // RssAnon, RssFile at the first frame
    double cpuMs = 0;                             // user + system time of the whole child
};

Run runChild(const std::string &child, const char *mode)
{
    Run run;
    int fds[2];
    if (pipe(fds) != 0)
        return run;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
    char *argv[] = {const_cast<char *>(child.c_str()), const_cast<char *>(mode), nullptr};

    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, child.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    if (spawned != 0) {
        close(fds[0]);
        return run;
    }
    std::string output;
    char buffer[256];
    ssize_t got = 0;
    double frameMs = -1;
    // A child that never shows its frame would hold up the whole benchmark: after
    // a generous limit it is ended and the run counts as failed.
    constexpr int limitSeconds = 30;
    const auto limit = begin + std::chrono::seconds(limitSeconds);
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(limit - std::chrono::steady_clock::now());
        pollfd readable {fds[0], POLLIN, 0};
        const int ready = left.count() > 0 ? poll(&readable, 1, int(left.count())) : 0;
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready == 0) {
            std::fprintf(stderr, "%s %s: no frame within %d s, ended\n", child.c_str(), mode, limitSeconds);
            kill(pid, SIGKILL);
            break;
        }
        got = read(fds[0], buffer, sizeof buffer);
        if (got <= 0)
            break;
        output.append(buffer, size_t(got));
        const size_t frame = output.find("FRAME");
        if (frameMs < 0 && frame != std::string::npos && output.find('\n', frame) != std::string::npos)
            frameMs = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - begin).count();
    }
    close(fds[0]);
    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);

    const size_t at = output.find("FRAME");
    long long micros = 0, app = 0, setup = 0, window = 0;
    if (frameMs >= 0 && at != std::string::npos
        && std::sscanf(output.c_str() + at, "FRAME %lld %ld %ld %lld %lld %lld %ld %ld", &micros, &run.hwmKb,
                       &run.rssKb, &app, &setup, &window, &run.anonKb, &run.fileKb)
            == 8
        && WIFEXITED(status) && WEXITSTATUS(status) == 0) {
        run.ok = true;
        run.startMs = frameMs;
        run.inProcessMs = double(micros) / 1000.0;
        run.appMs = double(app) / 1000.0;
        run.setupMs = double(setup - app) / 1000.0;
        run.windowMs = double(window - setup) / 1000.0;
        run.maxRssKb = usage.ru_maxrss;
        const auto ms = [](const timeval &t) { return double(t.tv_sec) * 1e3 + double(t.tv_usec) / 1e3; };
        run.cpuMs = ms(usage.ru_utime) + ms(usage.ru_stime);
    }
    return run;
}

std::string besideThisProgram(const char *name)
{
    char path[4096];
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    if (length <= 0)
        return name;
    path[length] = '\0';
    std::string folder(path);
    folder.erase(folder.rfind('/') + 1);
    return folder + name;
}

struct Column
{
    std::vector<double> start, inProcess, hwm, rss, maxRss, app, setup, window, frame, anon, file, cpu;
    void add(const Run &run)
    {
        cpu.push_back(run.cpuMs);
        anon.push_back(double(run.anonKb));
        file.push_back(double(run.fileKb));
        app.push_back(run.appMs);
        setup.push_back(run.setupMs);
        window.push_back(run.windowMs);
        frame.push_back(run.inProcessMs - run.appMs - run.setupMs - run.windowMs);
        start.push_back(run.startMs);
        inProcess.push_back(run.inProcessMs);
        hwm.push_back(double(run.hwmKb));
        rss.push_back(double(run.rssKb));
        maxRss.push_back(double(run.maxRssKb));
    }
};

// Starts the bare window, this build's window and another build's window in
// turn and prints the medians of each.
int compareBuilds(const std::string &child, const std::string &other, int runs)
{
    runChild(child, "bare");
    runChild(child, "rimwise");
    runChild(other, "rimwise");
    Column bare, thisBuild, otherBuild;
    for (int i = 0; i < runs; ++i) {
        const Run b = runChild(child, "bare");
        const Run r = runChild(child, "rimwise");
        const Run o = runChild(other, "rimwise");
        if (!b.ok || !r.ok || !o.ok) {
            std::fprintf(stderr, "run %d failed (bare %d, this build %d, the other %d)\n", i + 1, b.ok, r.ok, o.ok);
            return 1;
        }
        bare.add(b);
        thisBuild.add(r);
        otherBuild.add(o);
    }
    std::printf("runs %d of each, in turn, platform %s\n", runs, std::getenv("QT_QPA_PLATFORM"));
    std::printf("%-12s %22s %16s %16s %16s\n", "window", "main to frame ms (med)", "start ms (med)", "built at ms (med)",
                "VmHWM kB (med)");
    const auto row = [](const char *name, const Column &c) {
        std::vector<double> builtAt;
        for (size_t i = 0; i < c.app.size(); ++i)
            builtAt.push_back(c.app[i] + c.setup[i] + c.window[i]);
        std::printf("%-12s %22.1f %16.1f %16.1f %16.0f\n", name, median(c.inProcess), median(c.start), median(builtAt),
                    median(c.hwm));
    };
    row("bare", bare);
    row("this build", thisBuild);
    row("the other", otherBuild);
    std::printf("main to frame: this build / bare %.3f, the other / bare %.3f, this build - the other %+.1f ms\n",
                median(thisBuild.inProcess) / median(bare.inProcess), median(otherBuild.inProcess) / median(bare.inProcess),
                median(thisBuild.inProcess) - median(otherBuild.inProcess));
    std::printf("whole start:   this build / bare %.3f, the other / bare %.3f\n",
                median(thisBuild.start) / median(bare.start), median(otherBuild.start) / median(bare.start));
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    int runs = 20;
    bool verbose = false;
    std::string child = besideThisProgram("bench_startup_child");
    std::string against;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--child") == 0 && i + 1 < argc)
            child = argv[++i];
        else if (std::strcmp(argv[i], "--against") == 0 && i + 1 < argc)
            against = argv[++i];
        else if (std::strcmp(argv[i], "--verbose") == 0)
            verbose = true;
    }
    if (!std::getenv("QT_QPA_PLATFORM"))
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    if (!against.empty())
        return compareBuilds(child, against, runs);

    // One pair first, not counted, so both start with the files in the page cache.
    runChild(child, "bare");
    runChild(child, "rimwise");

    Column bare, rimwise;
    std::vector<double> pairRatios;
    for (int i = 0; i < runs; ++i) {
        const Run b = runChild(child, "bare");
        const Run r = runChild(child, "rimwise");
        if (!b.ok || !r.ok) {
            std::fprintf(stderr, "run %d failed (bare %d, rimwise %d)\n", i + 1, b.ok, r.ok);
            return 1;
        }
        bare.add(b);
        rimwise.add(r);
        pairRatios.push_back(r.startMs / b.startMs);
        if (verbose)
            std::printf("pair %2d  bare %7.1f ms %6ld kB   rimwise %7.1f ms %6ld kB\n", i + 1, b.startMs, b.hwmKb,
                        r.startMs, r.hwmKb);
    }

    std::printf("runs %d of each, alternately, platform %s\n", runs, std::getenv("QT_QPA_PLATFORM"));
    std::printf("%-8s %16s %16s %18s %16s %14s\n", "window", "start ms (med)", "start ms (p90)", "in-process ms (med)",
                "VmHWM kB (med)", "maxrss kB (med)");
    const auto row = [](const char *name, const Column &c) {
        std::printf("%-8s %16.1f %16.1f %18.1f %16.0f %14.0f\n", name, median(c.start), percentile(c.start, 0.9),
                    median(c.inProcess), median(c.hwm), median(c.maxRss));
    };
    row("bare", bare);
    row("rimwise", rimwise);
    std::printf("steps (median ms): before main = start - in-process; QApplication; set-up; window built; shown to frame\n");
    const auto steps = [](const char *name, const Column &c) {
        std::vector<double> beforeMain;
        for (size_t i = 0; i < c.start.size(); ++i)
            beforeMain.push_back(c.start[i] - c.inProcess[i]);
        std::printf("%-8s %8.1f %8.1f %8.1f %8.1f %8.1f\n", name, median(beforeMain), median(c.app), median(c.setup),
                    median(c.window), median(c.frame));
    };
    steps("bare", bare);
    steps("rimwise", rimwise);
    std::printf("resident at the first frame (median kB): anonymous, file-backed\n");
    std::printf("bare     %8.0f %8.0f\nrimwise  %8.0f %8.0f\n", median(bare.anon), median(bare.file),
                median(rimwise.anon), median(rimwise.file));
    std::printf("RATIO start-up (median rimwise / median bare)  %.2f   (median of pair ratios %.2f)\n",
                median(rimwise.start) / median(bare.start), median(pairRatios));
    std::printf("RATIO CPU time of the whole process (user + system, median / median)  %.2f   (bare %.1f ms, rimwise %.1f ms)\n",
                median(rimwise.cpu) / median(bare.cpu), median(bare.cpu), median(rimwise.cpu));
    std::printf("RATIO peak memory VmHWM (median / median)      %.2f   (ru_maxrss %.2f)\n",
                median(rimwise.hwm) / median(bare.hwm), median(rimwise.maxRss) / median(bare.maxRss));
    return 0;
}
