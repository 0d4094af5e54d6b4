#include "Scene/Action.h"

#include <cmath>
#include <utility>

#include "Scene/Node.h"

namespace engine {
namespace {

Action step(double seconds, std::function<Action::Tween(Node&)> begin) {
    return {{{seconds, std::move(begin)}}};
}

// std::lerp gives exactly the end value at 1, which lists rely on.
Action::Tween moving(Point from, Point to) {
    return [=](Node& node, float t) {
        node.setPosition({std::lerp(from.x, to.x, t), std::lerp(from.y, to.y, t)});
    };
}

Action::Tween scaling(const Node& start, float toX, float toY) {
    return [=, fromX = start.scaleX(), fromY = start.scaleY()](Node& node, float t) {
        node.setScale(std::lerp(fromX, toX, t), std::lerp(fromY, toY, t));
    };
}

Action fadeTo(double seconds, float to) {
    return step(seconds, [to](Node& start) -> Action::Tween {
        return [to, from = static_cast<float>(start.opacity())](Node& node, float t) {
            node.setOpacity(static_cast<std::uint8_t>(std::lround(std::lerp(from, to, t))));
        };
    });
}

}  // namespace

Action moveTo(double seconds, Point position) {
    return step(seconds, [=](Node& node) { return moving(node.position(), position); });
}

Action moveBy(double seconds, Point offset) {
    return step(seconds,
                [=](Node& node) { return moving(node.position(), node.position() + offset); });
}

Action scaleTo(double seconds, float scale) {
    return step(seconds, [=](Node& node) { return scaling(node, scale, scale); });
}

Action scaleBy(double seconds, float factor) {
    return step(seconds, [=](Node& node) {
        return scaling(node, node.scaleX() * factor, node.scaleY() * factor);
    });
}

Action fadeIn(double seconds) {
    return fadeTo(seconds, 255);
}

Action fadeOut(double seconds) {
    return fadeTo(seconds, 0);
}

Action delay(double seconds) {
    return step(seconds, {});
}

Action call(std::function<void()> callback) {
    return step(0, [callback = std::move(callback)](Node&) {
        callback();
        return Action::Tween{};
    });
}

Action easeOut(Action action, float rate) {
    for (Action::Step& part : action.steps) part.easeRate = rate;
    return action;
}

Action sequence(std::initializer_list<Action> actions) {
    Action joined;
    for (const Action& action : actions) {
        joined.steps.insert(joined.steps.end(), action.steps.begin(), action.steps.end());
    }
    return joined;
}

Action forever(Action action) {
    action.repeats = true;
    return action;
}

Action every(double seconds, std::function<void()> callback) {
    return forever(sequence({delay(seconds), call(std::move(callback))}));
}

}  // namespace engine
