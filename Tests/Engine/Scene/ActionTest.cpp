#include "Scene/Action.h"

#include <gmock/gmock.h>

#include "Support/Stage.h"

namespace test {
namespace {

using namespace engine;

struct Actions : testing::Test {
    Node* addNode(Point position = {}) { return stage.scene().add(Node::create(), position); }
    Action note(char letter) {
        return call([this, letter] { trace += letter; });
    }

    Stage stage;
    std::string trace;
};

TEST_F(Actions, EaseOutFollowsTheRootAndEndsExactlyAndOnTime) {
    Node* node = addNode({0.1f, 0});
    node->run(sequence({easeOut(moveTo(0.25, {720.3f, 100}), 2.5f), note('e')}));
    stage.advance(0.1);
    EXPECT_NEAR(node->position().y, 100 * std::pow(0.4, 1 / 2.5), 0.001);
    stage.advance(0.125);
    EXPECT_EQ(trace, "");
    stage.advance(0.025);
    EXPECT_EQ(node->position(), (Point{720.3f, 100}));
    EXPECT_EQ(trace, "e");
}

TEST_F(Actions, OneActionRunsOnSeveralNodesAndAgainEachFromWhereItStands) {
    const Action action = sequence({moveBy(0.1, {10, 0}), scaleBy(0.1, 2), fadeOut(0.1)});
    Node* first = addNode();
    Node* second = addNode({100, 0});
    first->run(action);
    second->run(action);
    stage.advance(0.3);
    first->run(action);
    stage.advance(0.3);
    EXPECT_EQ(first->position().x, 20);
    EXPECT_EQ(first->scaleY(), 4);
    EXPECT_EQ(second->position().x, 110);
    EXPECT_EQ(second->opacity(), 0);
}

TEST_F(Actions, ALongFrameCarriesOverIntoLaterStepsButARepeatDoesNotCatchUp) {
    Node* node = addNode();
    node->run(sequence({moveTo(1, {10, 0}), note('a'), moveTo(1, {30, 0})}));
    stage.director().step(1.5);
    EXPECT_EQ(trace, "a");
    EXPECT_FLOAT_EQ(node->position().x, 20);

    int ticks = 0;
    node->run(every(0.1, [&] { ++ticks; }));
    stage.advance(10);
    EXPECT_EQ(ticks, 100);
    stage.director().step(3600);
    EXPECT_LE(ticks, 102);
}

TEST_F(Actions, WaitOutsideTheSceneAndWhilePausedAndEndWhenTheNodeLeaves) {
    const auto node = Node::create();
    node->run(forever(sequence({delay(0.1), note('t')})));
    stage.advance(1);
    stage.scene().addChild(node);
    stage.director().pause();
    stage.advance(1);
    stage.director().resume();
    stage.advance(0.1);
    EXPECT_EQ(trace, "t");

    node->removeFromParent();
    stage.scene().addChild(node);
    stage.advance(1);
    EXPECT_EQ(trace, "t");
}

TEST_F(Actions, ACallbackMayRemoveItsOwnNodeOrAnotherOne) {
    const Weak<Node> own = addNode();
    const Weak<Node> other = addNode();
    own->run(sequence({call([&] { stage.scene().removeAllChildren(); }), note('x')}));
    own->run(note('y'));
    other->run(note('z'));
    stage.advance(0.1);
    EXPECT_EQ(trace, "");
    EXPECT_FALSE(own);
    EXPECT_FALSE(other);
}

TEST_F(Actions, ACallbackMayReplaceItsOwnActionWhichThenStartsInTheNextFrame) {
    constexpr int kTag = 5;
    Node* node = addNode();
    const auto replace = [&] {
        node->stopActions(kTag);
        for (int i = 0; i < 3; ++i) node->run(note('n'), kTag);
    };
    node->run(sequence({call(replace), note('x')}), kTag);
    node->run(note('u'));
    stage.advance(Stage::kFrame);
    EXPECT_EQ(trace, "u");
    stage.advance(Stage::kFrame);
    EXPECT_EQ(trace, "unnn");
}

}  // namespace
}  // namespace test
