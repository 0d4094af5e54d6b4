/*
 * Hands out the picture worker's downloads one at a time: a decoy is queued, where needed, before
 * the held request is ended, so that holdNext() has another to wait for.
 */
#include "RandomPlayer/PictureGate.h"

#include <gtest/gtest.h>
#include <thread>

#include "Core/MainQueue.h"
#include "Loader/ImageLoader.h"

namespace test {
namespace {

constexpr const char* kDecoyAddress = "http://decoy.test/";

}  // namespace

void PictureGate::close() {
    queueDecoy();
    holdNext();
}

bool PictureGate::letOneThrough(const std::function<void(const Request&)>& answer) {
    const bool wasDecoy = held_.url == kDecoyAddress;
    if (wasDecoy || decoy_.expired()) queueDecoy();
    if (wasDecoy) {
        held_.fail();
    } else {
        answer(held_);
    }
    holdNext();
    // False only when one decoy follows another; a decoy followed by a game picture still gives
    // true.
    return !wasDecoy || held_.url != kDecoyAddress;
}

void PictureGate::queueDecoy() {
    // After the return only the callback owns this, so decoy_ expires once the callback is
    // dropped.
    const auto life = std::make_shared<bool>();
    decoy_ = life;
    ImageLoader::loadImage(nullptr, kDecoyAddress, {}, {}, [life] {});
}

void PictureGate::holdNext() {
    // The limit only ends a hang.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (http_.waiting.empty()) {
        ASSERT_LT(std::chrono::steady_clock::now(), limit) << "The picture queue stands still";
        std::this_thread::yield();
        engine::runPostedTasks();
    }
    held_ = http_.waiting.back();
    http_.waiting.pop_back();
}

}  // namespace test
