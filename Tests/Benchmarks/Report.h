#pragma once

#include <benchmark/benchmark.h>
#include <map>
#include <string>
#include <vector>

namespace bench {

// Prints one line for each benchmark, and at the end each figure beside its baseline and target.
class Report : public benchmark::ConsoleReporter {
public:
    Report() : ConsoleReporter(OO_None) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    void Finalize() override;

    // Whether a benchmark could not take its measure. A missed target is no error.
    bool hasErrors() const { return hasErrors_; }

private:
    // A benchmark's time in milliseconds, or its counter, as "name.counter". NaN when it was not
    // run.
    double figure(const std::string& name) const;
    void printRatio(const char* what, const std::string& name, const std::string& baseline,
                    double limit) const;
    void printSlowest(const char* what, const std::string& prefix) const;
    void printUnchanged(const char* what, const std::string& name) const;

    std::map<std::string, double> figures_;
    bool hasErrors_ = false;
};

}  // namespace bench
