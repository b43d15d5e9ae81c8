// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Small helpers shared by the benchmarks: order statistics of a set of
// durations, the process's own memory figures and whole-number options.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace Rimwise::Bench {

// The value at fraction q (0..1) of the sorted samples, nearest-rank.
inline double percentile(std::vector<double> samples, double q)
{
    if (samples.empty())
        return 0;
    std::sort(samples.begin(), samples.end());
    const double rank = std::ceil(q * double(samples.size()));
    const size_t index = rank < 1 ? 0 : std::min(samples.size() - 1, size_t(rank) - 1);
    return samples[index];
}

inline double median(const std::vector<double> &samples)
{
    if (samples.empty())
        return 0;
    std::vector<double> sorted = samples;
    std::sort(sorted.begin(), sorted.end());
    const size_t n = sorted.size();
    return n % 2 ? sorted[n / 2] : (sorted[n / 2 - 1] + sorted[n / 2]) / 2;
}

struct Summary
{
    double median = 0, p99 = 0, min = 0, max = 0;
};

inline Summary summarize(const std::vector<double> &samples)
{
    Summary s;
    if (samples.empty())
        return s;
    s.median = median(samples);
    s.p99 = percentile(samples, 0.99);
    s.min = *std::min_element(samples.begin(), samples.end());
    s.max = *std::max_element(samples.begin(), samples.end());
    return s;
}

// A field of /proc/self/status in kB (VmHWM, VmRSS, ...); -1 when absent.
inline long procStatusKb(const char *field)
{
    FILE *file = std::fopen("/proc/self/status", "r");
    if (!file)
        return -1;
    char line[256];
    long value = -1;
    const size_t length = std::strlen(field);
    while (std::fgets(line, sizeof line, file)) {
        if (std::strncmp(line, field, length) == 0 && line[length] == ':') {
            value = std::strtol(line + length + 1, nullptr, 10);
            break;
        }
    }
    std::fclose(file);
    return value;
}

// The whole number after an option ("--cycles 3000"), or the fallback.
inline int intArgument(int argc, char **argv, const char *name, int fallback)
{
    for (int i = 1; i + 1 < argc; ++i)
        if (std::strcmp(argv[i], name) == 0)
            return std::atoi(argv[i + 1]);
    return fallback;
}

} // namespace Rimwise::Bench
