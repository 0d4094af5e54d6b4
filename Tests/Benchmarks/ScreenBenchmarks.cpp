#include <gtest/gtest.h>

#include "Measure.h"
#include "Screens.h"
#include "ShownPhone.h"
#include "Support/LoginReply.h"
#include "Window.h"

namespace bench {
namespace {

constexpr int kScreensOpened = 1000;
// Longer than the engine keeps a picture that nobody shows.
constexpr double kSweepSeconds = 11;

// Leaves the screen waiting for its list.
void open(ShownPhone& phone, const ScreenCase& screen) {
    phone.open(screen.create());
    // The main screen asks only once its first page has come to rest.
    phone.settle();
    if (!screen.tab.empty()) {
        phone.server.expect("getleagues").reply(test::kNoLeagues);
        phone.tap(screen.tab);
        phone.settle();
    }
    phone.showFrame();
}

// A run's first round is not timed: it fills the caches.
void timeRounds(benchmark::State& state, const std::function<double()>& round) {
    round();
    for ([[maybe_unused]] auto _ : state) state.SetIterationTime(round());
}

enum class Pictures { InMemory, OnDisk };

// Until the view's first frame has been shown.
void view(benchmark::State& state, const ScreenCase& screen, Pictures pictures) {
    ShownPhone phone;
    timeRounds(state, [&] {
        if (pictures == Pictures::OnDisk) engine::Texture::releaseUnused();
        const Shared<BaseScreen> made = screen.create();
        const double seconds = secondsFor([&] {
            application().switchScreen(made);
            phone.showNextFrame();
        });
        phone.close();
        return seconds;
    });
}

// From the reply's text until its rows have been shown.
void reply(benchmark::State& state, const ScreenCase& screen, Pictures pictures) {
    ShownPhone phone;
    timeRounds(state, [&] {
        open(phone, screen);
        if (pictures == Pictures::OnDisk) engine::Texture::releaseUnused();
        const test::Request request = phone.server.expect(screen.endpoint);
        const std::size_t textsBefore = phone.texts().size();
        const double seconds = secondsFor([&] {
            request.reply(screen.reply);
            phone.showNextFrame();
        });
        if (phone.texts().size() < textsBefore + 5) ADD_FAILURE() << screen.name << " has no rows";
        phone.close();
        return seconds;
    });
}

[[maybe_unused]] const bool kAreScreensRegistered = [] {
    const auto add = [](const std::string& kind, auto* function, const ScreenCase& screen) {
        for (const auto& [place, pictures] :
             {std::pair{"/", Pictures::InMemory}, {"FromDisk/", Pictures::OnDisk}}) {
            benchmark::RegisterBenchmark((kind + place + screen.name).c_str(), function, screen,
                                         pictures)
                ->Apply(repeated)
                ->Repetitions(5)
                ->Iterations(1)
                ->UseManualTime();
        }
    };
    for (const ScreenCase& screen : screenCases()) {
        if (screen.tab.empty()) add("view", view, screen);
        if (!screen.endpoint.empty()) add("reply", reply, screen);
    }
    return true;
}();

void openAndClose(benchmark::State& state) {
    ShownPhone phone;
    const auto count = [&](const std::string& when) {
        phone.advance(kSweepSeconds);
        phone.showFrame();
        state.counters["objects" + when] = static_cast<double>(Counted::liveCount());
        state.counters["textures" + when] = glTextureCount();
    };
    const std::vector<ScreenCase>& screens = screenCases();
    // A view that has slid back holds its finished slide, so both counts must follow one.
    phone.open(make<BaseScreen>());
    phone.close();
    count("Before");
    for ([[maybe_unused]] auto _ : state) {
        for (std::size_t opened = 0; opened < kScreensOpened; ++opened) {
            const ScreenCase& screen = screens[opened % screens.size()];
            open(phone, screen);
            if (!screen.endpoint.empty()) phone.server.expect(screen.endpoint).reply(screen.reply);
            phone.showFrame();
            phone.close();
        }
    }
    count("After");
}
BENCHMARK(openAndClose)->Apply(once);

}  // namespace
}  // namespace bench
