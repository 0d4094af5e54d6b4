// Run by scripts/bench, which provides the display.

#include <gtest/gtest.h>
#include <cstdlib>

#include "Report.h"

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return EXIT_FAILURE;
    bench::Report report;
    benchmark::RunSpecifiedBenchmarks(&report);
    // The test phone reports a missing request or a warning as it would in a test.
    const bool hasPhoneFailed = testing::UnitTest::GetInstance()->ad_hoc_test_result().Failed();
    return report.hasErrors() || hasPhoneFailed ? EXIT_FAILURE : EXIT_SUCCESS;
}
