// SPDX-License-Identifier: GPL-3.0-or-later
// Times the whole equivalent-size search over the shipped sizing.txt: every
// metric width, series and rim of the window's lists and every flotation size,
// filtered to 3 % and sorted, as `rimwise equivalents SIZE` runs it.
//
//   bench_equivalents [--runs N] [--warmup W]
//
// For a passenger, a light-truck traction and a flotation original it prints
// the number of sizes found, the median, 99th percentile and maximum wall-clock
// time of one search in microseconds, and the median and 99th percentile of the
// thread's CPU time (which other programs on a busy machine disturb less); then
// the same for the search with its text report written, what the command line
// does after reading its arguments and sizing.txt.

#include "benchstats.h"
#include "report/equivalentsreport.h"
#include "sizes/sizename.h"

#include <QCoreApplication>

#include <chrono>
#include <ctime>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

using namespace Rimwise;
using namespace Rimwise::Bench;

namespace {

using Clock = std::chrono::steady_clock;

// Keeps the optimiser from dropping a result.
volatile qsizetype sink = 0;

double threadCpuMicroseconds()
{
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e6 + double(now.tv_nsec) / 1e3;
}

struct Samples
{
    std::vector<double> wall;
    std::vector<double> cpu;
};

Samples time(int runs, int warmup, const std::function<qsizetype()> &work)
{
    for (int i = 0; i < warmup; ++i)
        sink = sink + work();
    Samples samples;
    samples.wall.reserve(size_t(runs));
    samples.cpu.reserve(size_t(runs));
    for (int i = 0; i < runs; ++i) {
        const double cpuStart = threadCpuMicroseconds();
        const auto start = Clock::now();
        sink = sink + work();
        samples.wall.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
        samples.cpu.push_back(threadCpuMicroseconds() - cpuStart);
    }
    return samples;
}

void print(const char *what, const QString &size, qsizetype found, const Samples &samples)
{
    const Summary wall = summarize(samples.wall);
    const Summary cpu = summarize(samples.cpu);
    std::printf("%-7s %-14s %4lld sizes  wall median %7.1f us  p99 %7.1f  max %8.1f   cpu median %7.1f us  p99 %7.1f\n",
                what, qPrintable(size), static_cast<long long>(found), wall.median, wall.p99, wall.max, cpu.median,
                cpu.p99);
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    int runs = 2000;
    int warmup = 200;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--runs") == 0 && i + 1 < argc)
            runs = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--warmup") == 0 && i + 1 < argc)
            warmup = std::max(0, std::atoi(argv[++i]));
        else {
            std::fprintf(stderr, "usage: %s [--runs N] [--warmup W]\n", argv[0]);
            return 2;
        }
    }

    const QString folder = QCoreApplication::applicationDirPath();
    const SizeDataResult loaded = loadSizeDataFile(folder + QStringLiteral("/sizing.txt"));
    if (!loaded.ok()) {
        std::fprintf(stderr, "%s\n", qPrintable(sizeDataMessage(loaded, folder)));
        return 1;
    }
    const SizeData &data = loaded.data;
    std::printf("runs %d, warm-up %d; %lld flotation sizes in sizing.txt\n", runs, warmup,
                static_cast<long long>(data.FlotationNames.size()));

    for (const char *name : {"P195/60R15", "LT285/75R16 TRAC", "33x12.50R15LT"}) {
        const SizeNameResult original = parseSizeName(QString::fromLatin1(name), data);
        if (!original.ok()) {
            std::fprintf(stderr, "%s\n", qPrintable(original.message));
            return 1;
        }
        const qsizetype found = findEquivalents(original.size, data).size();
        print("search", sizeName(original.size, data), found,
              time(runs, warmup, [&] { return findEquivalents(original.size, data).size(); }));
        print("report", sizeName(original.size, data), found, time(runs, warmup, [&] {
                  return formatEquivalents(computeEquivalents(original.size, original.service, {}, data),
                                           ReportFormat::Text)
                      .size();
              }));
    }
    return 0;
}
