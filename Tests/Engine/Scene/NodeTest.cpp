#include "Scene/Node.h"

#include <gmock/gmock.h>

#include "Support/Stage.h"

namespace test {
namespace {

using namespace engine;

struct Tracing : Node {
    Tracing(char name, std::string& trace) : name(name), trace(trace) {}
    void onEnter() override { trace += {'+', name}; }
    void onExit() override { trace += {'-', name}; }

    char name;
    std::string& trace;
};

TEST(Nodes, PointsMapThroughAnchorScaleAndClockwiseTurnAndFollowEveryChange) {
    const auto parent = Node::create();
    parent->setSize({100, 40});
    parent->setPosition({300, 500});
    const Node* child = parent->add(Node::create(), {100, 20});
    EXPECT_EQ(child->toCanvas().apply({}), (Point{400, 520}));

    parent->setAnchor(kCentre);
    parent->setScale(2, 3);
    parent->setRotation(90);
    EXPECT_LT(distance(child->toCanvas().apply({0, 10}), {330, 400}), 0.001);
    EXPECT_LT(distance(child->toLocal({330, 400}), {0, 10}), 0.001);

    parent->setScale(0);
    EXPECT_FALSE(Rect::at({}, parent->size()).contains(parent->toLocal({300, 500})));
}

TEST(Nodes, ChildrenEnterAfterTheirParentAndLeaveBeforeItEvenWhenOneRemovesAnother) {
    std::string trace;
    Stage stage;
    const auto parent = make<Tracing>('p', trace);
    Node* first = parent->add(make<Tracing>('a', trace), {});
    const Weak<Node> second = parent->add(make<Tracing>('b', trace), {});
    parent->addChild(make<Tracing>('c', trace));
    first->setExitCallback([&] { second->removeFromParent(); });

    stage.scene().addChild(parent);
    parent->removeFromParent();
    EXPECT_EQ(trace, "+p+a+b+c-a-b-c-p");
    EXPECT_FALSE(second);
}

TEST(Nodes, AChildThatOutlivesItsParentHasNone) {
    const auto child = Node::create();
    Node::create()->addChild(child);
    EXPECT_EQ(child->parent(), nullptr);
}

}  // namespace
}  // namespace test
