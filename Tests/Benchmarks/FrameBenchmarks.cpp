#include <cmath>

#include "Base/RefreshTableView.h"
#include "Measure.h"
#include "Replies.h"
#include "Screen/MatchScreen.h"
#include "ShownPhone.h"
#include "Window.h"

namespace bench {
namespace {

constexpr int kFramesPerRun = 200;

void clearedFrame(benchmark::State& state) {
    engine::SdlWindow& shown = window();
    for ([[maybe_unused]] auto _ : state) shown.show([](engine::Painter&) {});
}
BENCHMARK(clearedFrame)->Apply(repeated)->Iterations(kFramesPerRun)->UseRealTime();

// Up and down over nine rows, and seldom on a whole pixel.
Point fingerAt(int frame) {
    constexpr float kLowest = 100;
    constexpr float kStroke = 950;
    constexpr float kStep = 23.7f;
    return {360,
            kLowest + std::abs(std::remainder(static_cast<float>(frame) * kStep, 2 * kStroke))};
}

void scrollToMiddle(const ShownPhone& phone) {
    for (Node* node : phone.visibleNodes()) {
        if (auto* list = dynamic_cast<RefreshTableView*>(node)) {
            const float height = list->contentSize().height;
            return list->setContentOffset({0, -height / 2});
        }
    }
}

// The touch, the recycled rows, the drawing and the showing.
void scrollingFrame(benchmark::State& state) {
    ShownPhone phone;
    phone.open(MatchScreen::create(1, "Coast League"));
    const auto rowCount = static_cast<int>(state.range(0));
    phone.server.expect("getmatchs").reply(listReply("matchs", kMatchRow, rowCount));
    scrollToMiddle(phone);

    int frame = 0;
    const auto scroll = [&] {
        phone.move(fingerAt(++frame));
        phone.showNextFrame();
    };
    phone.press(fingerAt(frame));
    while (frame < 10) scroll();

    const int framesBefore = phone.display.frames;
    for ([[maybe_unused]] auto _ : state) scroll();
    if (phone.display.frames - framesBefore != kFramesPerRun || phone.logosInView() < 18) {
        state.SkipWithError("The list stood still, or lacks its logos");
    }
}
BENCHMARK(scrollingFrame)
    ->Apply(repeated)
    ->Iterations(kFramesPerRun)
    ->UseRealTime()
    ->Arg(20)
    ->Arg(10'000);

}  // namespace
}  // namespace bench
