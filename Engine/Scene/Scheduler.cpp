#include "Scene/Scheduler.h"

#include <cmath>
#include <utility>

#include "Core/RunLocal.h"
#include "Scene/Node.h"

namespace engine {
namespace {

// Ten frames of 0.025 s must end a step of 0.25 s, however the sum is rounded.
constexpr double kSlack = 1e-6;

}  // namespace

RunningAction::RunningAction(Node& node, Action action, int tag)
    : node_(&node), action_(std::move(action)), tag_(tag), isOver_(action_.steps.empty()) {}

void RunningAction::advance(double seconds) {
    const Shared<Node> node = node_.lock();
    if (!node || !node->isInScene()) return;

    elapsed_ += seconds;
    bool hasRepeated = false;
    while (!isOver_) {
        const Action::Step& step = action_.steps[step_];
        if (!std::exchange(hasBegun_, true)) tween_ = step.begin ? step.begin(*node) : nullptr;
        if (isOver_) return;

        if (elapsed_ + kSlack < step.seconds) {
            const double progress = std::fmax(elapsed_, 0) / step.seconds;
            if (tween_) tween_(*node, static_cast<float>(std::pow(progress, 1 / step.easeRate)));
            return;
        }
        if (tween_) tween_(*node, 1);
        elapsed_ -= step.seconds;
        hasBegun_ = false;
        if (++step_ < action_.steps.size()) continue;

        step_ = 0;
        if (!action_.repeats) stop();
        // A repeating action that has fallen behind skips rounds instead of catching up.
        if (std::exchange(hasRepeated, true)) {
            elapsed_ = 0;
            return;
        }
    }
}

Scheduler& Scheduler::get() {
    static RunLocal<Scheduler> scheduler;
    return *scheduler;
}

void Scheduler::advance(double seconds) {
    const std::size_t count = actions_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (const Shared<RunningAction> action = actions_[i].lock()) action->advance(seconds);
    }
    std::erase_if(actions_, [](const auto& action) { return !action || action->isOver(); });
}

}  // namespace engine
