#include "Scene/Director.h"

#include <gmock/gmock.h>

#include "Core/MainQueue.h"
#include "Core/RunLocal.h"
#include "Support/Stage.h"

namespace test {
namespace {

using namespace engine;

struct Frames : testing::Test {
    // How many frames a second brings after the change.
    int after(const std::function<void()>& change) {
        stage.advance(1);
        const int before = stage.display.frames;
        change();
        stage.advance(1);
        return stage.display.frames - before;
    }

    Stage stage;
    Node* parent = stage.scene().add(Node::create(), {});
    Node* node = parent->add(Node::create(), {5, 5});
};

TEST_F(Frames, EveryVisibleChangeBringsOne) {
    EXPECT_EQ(after([&] { node->setPosition({6, 5}); }), 1);
    EXPECT_EQ(after([&] { node->setOpacity(9); }), 1);
    EXPECT_EQ(after([&] { node->setZOrder(2); }), 1);
    EXPECT_EQ(after([&] { node->setVisible(false); }), 1);
    EXPECT_EQ(after([&] { node->setVisible(true); }), 1);
    EXPECT_EQ(after([&] { node->run(moveBy(0.25, {10, 0})); }), 10);
    EXPECT_EQ(after([&] { node->addChild(Node::create()); }), 1);
    EXPECT_EQ(after([&] { node->removeFromParent(); }), 1);
}

TEST_F(Frames, NoneIsDrawnWhileNothingThatShowsChanges) {
    EXPECT_EQ(after([&] { node->run(every(0.1, [&] { node->setPosition({5, 5}); })); }), 0);
    EXPECT_EQ(after([&] { stage.tap(Point{5, 5}); }), 0);
    parent->setVisible(false);
    EXPECT_EQ(after([&] { node->run(forever(scaleBy(0.1, 1.01f))); }), 0);
}

TEST_F(Frames, NoneIsDrawnInTheBackgroundAndOneOnReturn) {
    stage.director().stopDrawing();
    EXPECT_EQ(after([&] { node->setX(9); }), 0);
    EXPECT_EQ(after([&] { stage.director().startDrawing(); }), 1);
}

TEST(Run, PostedTasksRunAlsoWhilePausedAndThoseThatTheyPostWaitAFrame) {
    Stage stage;
    std::string trace;
    stage.director().pause();
    postToMain([&] {
        trace += 'a';
        postToMain([&] { trace += 'c'; });
    });
    postToMain([&] { trace += 'b'; });
    stage.advance(Stage::kFrame);
    EXPECT_EQ(trace, "ab");
    stage.advance(Stage::kFrame);
    EXPECT_EQ(trace, "abc");
}

TEST(Run, NothingOfItRunsAfterItsEndOrIsLeftForTheNextOne) {
    static RunLocal<int> score;
    const auto fail = [](auto...) { ADD_FAILURE(); };
    {
        Stage stage;
        *score = 3;
        stage.scene().run(call(fail));
        stage.scene().listen({.keyReleased = fail});
        postToMain(fail);
        stage.director().end();
        stage.advance(1);
        stage.pressBack();
    }
    Stage next;
    next.advance(1);
    EXPECT_EQ(*score, 0);
}

TEST(Run, TasksPostedAcrossRunsThatItLeavesRunInTheNextInTheirOrder) {
    std::string trace;
    Stage stage;
    postToMainAcrossRuns([&] { trace += 'a'; });
    postToMain([&] { trace += 'x'; });
    stage.advance(Stage::kFrame);
    postToMain([&] { trace += 'w'; });
    postToMainAcrossRuns([&] { trace += 'b'; });
    stage.director().end();
    stage.advance(Stage::kFrame);
    postToMainAcrossRuns([&] { trace += 'c'; });
    postToMain([&] { trace += 'y'; });
    stage.endRun();
    EXPECT_EQ(trace, "ax");

    postToMainAcrossRuns([&] { trace += 'd'; });
    stage.startRun();
    stage.advance(Stage::kFrame);
    EXPECT_EQ(trace, "axbcd");
}

}  // namespace
}  // namespace test
