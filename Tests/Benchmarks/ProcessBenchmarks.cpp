#include <filesystem>
#include <regex>
#include <thread>

#include "Measure.h"
#include "Programs.h"
#include "Services/SqliteStore.h"
#include "Support/Eventually.h"
#include "Support/OwnAddress.h"
#include "Utils/SavedLogin.h"
#include "Utils/Settings.h"

namespace bench {
namespace {

using namespace std::chrono_literals;

constexpr Seconds kRest = 10s;
constexpr double kKilobytesPerMegabyte = 1024;

void start(benchmark::State& state, Process::Words (*command)()) {
    for ([[maybe_unused]] auto _ : state) {
        Process program(command(), environment(Shown::OnDisplay));
        bool hasShown = false;
        state.SetIterationTime(secondsFor([&] { hasShown = program.awaits(kFrameMark); }));
        if (!hasShown) state.SkipWithError(program.output().c_str());
    }
}
BENCHMARK_CAPTURE(start, bare, bareCommand)->Apply(repeated)->Iterations(1)->UseManualTime();
BENCHMARK_CAPTURE(start, game, [] { return gameCommand(); })
    ->Apply(repeated)
    ->Iterations(1)
    ->UseManualTime();

long framesShown(const Process& program) {
    const std::string output = program.output();
    const std::regex mark(kFrameMark);
    return std::distance(std::sregex_iterator(output.begin(), output.end(), mark), {});
}

// The main screen, which the game reaches by itself through a saved social login.
void rest(benchmark::State& state) {
    const test::TempFolder data;
    const std::string host = test::ownAddress();
    Process server({KICKORA_SERVER, "--host", host, "--data-dir", data / "server"}, {});
    if (!server.awaits("Practice card")) return state.SkipWithError(server.output().c_str());
    engine::SqliteStore::open(data / "settings.db")
        ->setInteger(key::kLoginKind, savedLogin::kSocial);
    Process game(gameCommand({"--simulate", "--data-dir=" + data.path(), "--game-host=" + host,
                              "--payment-host=" + host, "--ad-host=" + host}),
                 environment(Shown::OnDisplay));
    const auto hasFetchedLogos = [&] { return std::filesystem::exists(data / "money"); };
    if (!test::eventually(hasFetchedLogos)) return state.SkipWithError(game.output().c_str());
    // For the other logos, and any toast or dialog.
    std::this_thread::sleep_for(5s);

    const long framesBefore = framesShown(game);
    const Seconds usedBefore = game.processorTime();
    for ([[maybe_unused]] auto _ : state) std::this_thread::sleep_for(kRest);
    state.counters["frames"] = static_cast<double>(framesShown(game) - framesBefore);
    state.counters["percent"] = 100 * (game.processorTime() - usedBefore) / kRest;
    if (game.hasEnded()) state.SkipWithError(game.output().c_str());
}
BENCHMARK(rest)->Apply(once);

void bareMemory(benchmark::State& state) {
    for ([[maybe_unused]] auto _ : state) {
        Process bare(bareCommand(), environment(Shown::OffScreen));
        if (!bare.awaits(kFrameMark)) state.SkipWithError(bare.output().c_str());
        state.counters["MB"] = static_cast<double>(bare.peakMemory()) / kKilobytesPerMegabyte;
    }
}
BENCHMARK(bareMemory)->Apply(once);

void tourMemory(benchmark::State& state) {
    const test::TempFolder pictures;
    Process tour({KICKORA_TOUR, "--tour", pictures.path()}, {});
    for ([[maybe_unused]] auto _ : state) {
        while (!tour.hasEnded()) std::this_thread::sleep_for(100ms);
    }
    const std::string output = tour.output();
    std::smatch peak;
    if (!std::regex_search(output, peak, std::regex(R"(Peak memory.*: (\d+) kB)"))) {
        return state.SkipWithError(output.c_str());
    }
    state.counters["MB"] = std::stod(peak[1]) / kKilobytesPerMegabyte;
}
BENCHMARK(tourMemory)->Apply(once);

}  // namespace
}  // namespace bench
