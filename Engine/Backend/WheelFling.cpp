#include "Backend/WheelFling.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {
namespace {

constexpr float kUnitsPerNotch = 130;
// Beyond the distance within which views take a finger to be at rest.
constexpr float kFirstMove = 24;
constexpr float kLeastMove = 3;
// The time in which the way that is left shrinks to about a third.
constexpr double kEaseSeconds = 0.06;

}  // namespace

void WheelFling::turn(Point pointer, float notches) {
    const float way = -notches * kUnitsPerNotch;
    wayLeft_ = way * wayLeft_ < 0 ? way : wayLeft_ + way;
    pointer_ = pointer;
}

void WheelFling::advance(double seconds) {
    float leastMove = kLeastMove;
    // Every turn is a new finger, so a list at its end springs back instead of being pulled away.
    if (pointer_ && std::abs(wayLeft_) >= kFirstMove) {
        finger_ = std::exchange(pointer_, std::nullopt);
        input_.touchDown(kWheelFinger, *finger_);
        leastMove = kFirstMove;
    }
    if (!finger_) return;
    if (std::abs(wayLeft_) < leastMove) return stop();

    const auto share = static_cast<float>(1 - std::exp(-seconds / kEaseSeconds));
    const float move = std::copysign(std::max(std::abs(wayLeft_) * share, leastMove), wayLeft_);
    wayLeft_ -= move;
    finger_->y += move;
    input_.touchMove(kWheelFinger, *finger_);
}

void WheelFling::stop() {
    input_.touchCancel(kWheelFinger);
    pointer_.reset();
    finger_.reset();
    wayLeft_ = 0;
}

}  // namespace engine
