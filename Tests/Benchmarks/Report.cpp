/*
 * Collects figures while the benchmarks run and, when they have all finished, prints a table that
 * judges them against fixed targets. ReportRuns files results in figures_ under the benchmark's
 * name, and Finalize looks them up by the same names, so a renamed benchmark must be renamed here
 * too. The print methods turn figures into a margin, and printRow turns the margin into a verdict.
 * A figure that is absent comes back as NaN, which passes through the arithmetic into the margin
 * and so needs no check on the way.
 */
#include "Report.h"

#include <cmath>
#include <cstdio>

#include "Core/Format.h"

namespace bench {
namespace {

using engine::format;

constexpr double kFrameMs = 25;
constexpr double kRestPercent = 2;
constexpr double kExtraMegabytes = 60;

void printCells(const char* what, const std::string& figure, const std::string& baseline,
                const std::string& target, const char* verdict) {
    std::printf("%-40s %-26s %-10s %-18s %s\n", what, figure.c_str(), baseline.c_str(),
                target.c_str(), verdict);
}

// `margin` is how far the figure stays within its target.
void printRow(const char* what, const std::string& figure, const std::string& baseline,
              const std::string& target, double margin) {
    // NaN fails every comparison, so without this test a figure that was never taken would read as
    // MISSED.
    if (std::isnan(margin)) return printCells(what, "", "", target, "not measured");
    printCells(what, figure, baseline, target, margin >= 0 ? "met" : "MISSED");
}

}  // namespace

void Report::ReportRuns(const std::vector<Run>& runs) {
    for (const Run& run : runs) {
        // Of a repeated benchmark's aggregates only the median counts. Single runs share its key,
        // but the library reports them first, so the median replaces them.
        if (run.run_type == Run::RT_Aggregate && run.aggregate_name != "median") continue;
        ConsoleReporter::ReportRuns({run});
        hasErrors_ |= run.error_occurred;
        // A failed run leaves no figure, so its row in the table reads "not measured".
        if (run.error_occurred) continue;
        const benchmark::BenchmarkName& parts = run.run_name;
        // Only the function's name and arguments form the key, as in "scrollingFrame/20". Settings
        // such as the number of repetitions, which the library also puts into a full name, are
        // left out.
        const std::string name = parts.function_name + (parts.args.empty() ? "" : "/" + parts.args);
        figures_[name] = run.GetAdjustedRealTime();
        for (const auto& [counter, value] : run.counters) {
            figures_[(name + '.').append(counter)] = value;
        }
    }
}

void Report::Finalize() {
    std::puts("");
    printCells("what", "figure", "baseline", "target", "");
    printRatio("a frame of the scrolling match list", "scrollingFrame/20", "clearedFrame", 2.5);
    printRatio("  with 10,000 rows against 20", "scrollingFrame/10000", "scrollingFrame/20", 1.1);

    const double frames = figure("rest.frames");
    const double percent = figure("rest.percent");
    // No frames give a margin of 0, which is met; a single one gives -1.
    printRow("a screen at rest: frames in 10 s", format("%.0f", frames), "", "none", -frames);
    printRow("  share of a core", format("%.2f%%", percent), "",
             format("under %.0f%%", kRestPercent), kRestPercent - percent);

    printSlowest("the slowest view, built and shown", "view/");
    printSlowest("  with its pictures read from disk", "viewFromDisk/");
    printSlowest("the slowest reply of 200 rows, shown", "reply/");
    printSlowest("  with its pictures read from disk", "replyFromDisk/");
    printRatio("start to the first frame", "start/game", "start/bare", 1.5);

    const double peak = figure("tourMemory.MB");
    const double bare = figure("bareMemory.MB");
    printRow("peak memory over the tour", format("%.0f MB (%+.0f)", peak, peak - bare),
             format("%.0f MB", bare), format("at most +%.0f MB", kExtraMegabytes),
             bare + kExtraMegabytes - peak);

    printUnchanged("after 1,000 screens: live objects", "openAndClose.objects");
    printUnchanged("  textures", "openAndClose.textures");
}

double Report::figure(const std::string& name) const {
    const auto found = figures_.find(name);
    return found == figures_.end() ? NAN : found->second;
}

void Report::printRatio(const char* what, const std::string& name, const std::string& baseline,
                        double limit) const {
    // With 5 ms over a baseline of 2 ms the ratio is 2.5, and a limit of 2.5 leaves a margin of 0,
    // which is still met.
    const double ratio = figure(name) / figure(baseline);
    printRow(what, format("%.2f ms (%.2f x)", figure(name), ratio),
             format("%.2f ms", figure(baseline)), format("at most %.1f x", limit), limit - ratio);
}

void Report::printSlowest(const char* what, const std::string& prefix) const {
    std::string screen;
    // A comparison with NaN is false, so the first match is always taken, and NaN remains if
    // nothing matches. The slash that ends a prefix keeps "view/" from matching "viewFromDisk/".
    double slowest = NAN;
    for (const auto& [name, milliseconds] : figures_) {
        if (!name.starts_with(prefix) || milliseconds < slowest) continue;
        screen = name.substr(prefix.size());
        slowest = milliseconds;
    }
    printRow(what, format("%.1f ms (%s)", slowest, screen.c_str()), "",
             format("within %.0f ms", kFrameMs), kFrameMs - slowest);
}

void Report::printUnchanged(const char* what, const std::string& name) const {
    const double before = figure(name + "Before");
    const double after = figure(name + "After");
    // A change either way is a miss: 40 before and 38 after give -2.
    printRow(what, format("%.0f", after), format("%.0f", before), "as before",
             -std::abs(after - before));
}

}  // namespace bench
