#include "Scene/Director.h"

#include <utility>

#include "Core/MainQueue.h"
#include "Core/RunLocal.h"
#include "Render/Texture.h"
#include "Scene/Scheduler.h"

namespace engine {
namespace {

// Rare enough that going to and fro between two screens does not decode their pictures each time.
constexpr double kTextureSweepSeconds = 10;

Director* current = nullptr;

}  // namespace

Director::Director(Display& display) : display_(display) {
    current = this;
}

Director::~Director() {
    if (scene_) scene_->exit();
    scene_ = nullptr;
    endRun();
    dropPostedTasks();
    current = nullptr;
}

Director& Director::get() {
    return *current;
}

void Director::runScene(Shared<Node> scene) {
    scene_ = std::move(scene);
    scene_->enter();
    requestFrame();
}

void Director::startDrawing() {
    isDrawing_ = true;
    requestFrame();
}

void Director::step(double seconds) {
    if (!hasEnded_) runPostedTasks();
    if (hasEnded_) return;
    if (!isPaused_) Scheduler::get().advance(seconds);

    if (isDrawing_ && std::exchange(needsFrame_, false)) {
        display_.show([this](Painter& painter) { draw(painter); });
    }
    sinceTextureSweep_ += seconds;
    if (sinceTextureSweep_ >= kTextureSweepSeconds) {
        sinceTextureSweep_ = 0;
        Texture::releaseUnused();
    }
}

void Director::draw(Painter& painter) const {
    if (scene_) scene_->render(painter, {.a = scaleX(), .d = scaleY()});
}

}  // namespace engine
