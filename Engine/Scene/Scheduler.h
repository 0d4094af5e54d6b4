#pragma once

#include <cstddef>
#include <vector>

#include "Core/Counted.h"
#include "Scene/Action.h"

namespace engine {

// One run of an action, owned by its node.
class RunningAction : public Counted {
public:
    RunningAction(Node& node, Action action, int tag);

    int tag() const { return tag_; }
    bool isOver() const { return isOver_; }
    void stop() { isOver_ = true; }
    // Does nothing while the node is outside the scene.
    void advance(double seconds);

private:
    Weak<Node> node_;
    Action action_;
    int tag_;
    std::size_t step_ = 0;
    double elapsed_ = 0;
    Action::Tween tween_;
    bool hasBegun_ = false;
    bool isOver_ = false;
};

// Advances all running actions, in the order in which they were started. An action that another
// one starts gets its first time in the next frame.
class Scheduler {
public:
    static Scheduler& get();

    void add(const Shared<RunningAction>& action) { actions_.emplace_back(action); }
    void advance(double seconds);

private:
    std::vector<Weak<RunningAction>> actions_;
};

}  // namespace engine
