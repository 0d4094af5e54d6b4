#include "Scene/Input.h"

#include <gmock/gmock.h>

#include "Support/Stage.h"

namespace test {
namespace {

using namespace engine;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Point kSpot{50, 50};

struct Dispatch : testing::Test {
    // Claims every touch and writes down what it hears; `hook` runs on a press and on a key.
    Handlers recorder(
        const std::string& name, const std::function<void()>& hook = [] {}) {
        const auto note = [this, name](const char* event) {
            return [this, line = name + event](const auto&) { heard.push_back(line); };
        };
        return {.began = [=](const Touch& touch) { return hook(), note("")(touch), true; },
                .moved = note(" moved"),
                .ended = note(" ended"),
                .cancelled = note(" cancelled"),
                .keyReleased = [=](Key key) { hook(), note(" key")(key); }};
    }
    Node* add(Node& parent, Handlers handlers, int zOrder = 0) {
        Node* node = parent.add(Node::create(), {}, zOrder);
        node->listen(std::move(handlers));
        return node;
    }
    std::vector<std::string> take() { return std::exchange(heard, {}); }

    Stage stage;
    Node& scene = stage.scene();
    std::vector<std::string> heard;
};

TEST_F(Dispatch, TouchesAndKeysGoFrontToBack) {
    add(scene, recorder("raised"), 1);
    Node* first = add(scene, recorder("first"));
    add(*first, recorder("child"), 99);
    add(scene, recorder("second"));
    stage.press(kSpot);
    EXPECT_THAT(take(), ElementsAre("raised", "second", "child", "first"));

    first->setZOrder(1);
    stage.pressBack();
    EXPECT_THAT(take(), ElementsAre("child key", "first key", "raised key", "second key"));
}

TEST_F(Dispatch, OnlyThoseWhoClaimedHearTheRestAndSwallowingNeedsAClaim) {
    add(scene, recorder("back"));
    Handlers swallowing = recorder("middle");
    swallowing.swallows = true;
    add(scene, swallowing);
    Handlers declining = recorder("front");
    declining.swallows = true;
    declining.began = [](const Touch&) { return false; };
    add(scene, declining);

    stage.press(kSpot);
    stage.move(kSpot);
    stage.release(kSpot);
    stage.release(kSpot);
    EXPECT_THAT(take(), ElementsAre("middle", "middle moved", "middle ended"));
}

TEST_F(Dispatch, EachFingerKeepsItsOwnTrail) {
    std::vector<Touch> ends;
    add(scene, {.began = [](const Touch&) { return true; },
                .ended = [&](const Touch& touch) { ends.push_back(touch); }});
    stage.press({1, 1}, 0);
    stage.press({2, 2}, 1);
    stage.move({3, 3}, 0);
    stage.release({4, 4}, 1);
    stage.release({5, 5}, 0);
    ASSERT_EQ(ends.size(), 2u);
    EXPECT_EQ(ends[0].previous, (Point{2, 2}));
    EXPECT_EQ(ends[1].start, (Point{1, 1}));
    EXPECT_EQ(ends[1].previous, (Point{3, 3}));
}

TEST_F(Dispatch, HiddenShutOffAndClippedAwayNodesHearNothing) {
    Node* window = scene.add(Node::create(), {100, 100});
    window->setSize({50, 50});
    window->setScale(2);
    window->setClipsChildren(true);
    add(*window, recorder("inner"));
    stage.tap(Point{201, 150});
    window->setVisible(false);
    stage.tap(Point{199, 150});
    stage.pressBack();
    window->setVisible(true);
    window->setTakesInput(false);
    stage.tap(Point{199, 150});
    stage.pressBack();
    EXPECT_THAT(take(), IsEmpty());

    window->setTakesInput(true);
    stage.press({199, 150});
    EXPECT_THAT(take(), ElementsAre("inner"));
}

TEST_F(Dispatch, ATouchIsCancelledWhenItsNodeIsShutOffOrItsFingerLandsAgain) {
    Node* node = add(scene, recorder("node"));
    stage.press(kSpot);
    stage.press(kSpot);
    node->setTakesInput(false);
    stage.move(kSpot);
    stage.release(kSpot);
    EXPECT_THAT(take(), ElementsAre("node", "node cancelled", "node", "node cancelled"));
}

TEST_F(Dispatch, AHandlerMayRemoveItsOwnNodeAndThoseStillToBeAsked) {
    for (const bool byKey : {false, true}) {
        add(scene, recorder("back"));
        const Weak<Node> front = add(scene, recorder("front", [&] { scene.removeAllChildren(); }));
        byKey ? stage.pressBack() : stage.tap(kSpot);
        EXPECT_THAT(take(), ElementsAre(byKey ? "front key" : "front"));
        EXPECT_FALSE(front);
    }
}

TEST_F(Dispatch, AListenerAddedDuringAnEventGetsOnlyTheNextOne) {
    Node* back = scene.add(Node::create(), {});
    Weak<Listener> first;
    first = scene.add(Node::create(), {})->listen(recorder("first", [&] {
        first->remove();
        back->listen(recorder("second"));
    }));
    stage.pressBack();
    EXPECT_THAT(take(), ElementsAre("first key"));
    stage.pressBack();
    EXPECT_THAT(take(), ElementsAre("second key"));
}

TEST_F(Dispatch, ListenersGoWhenAParentLeavesTheSceneEvenInTheMiddleOfATouch) {
    const auto parent = Node::create();
    scene.addChild(parent);
    add(*parent, recorder("child"));
    stage.press(kSpot);
    parent->removeFromParent();
    scene.addChild(parent);
    stage.release(kSpot);
    stage.tap(kSpot);
    EXPECT_THAT(take(), ElementsAre("child"));
}

}  // namespace
}  // namespace test
