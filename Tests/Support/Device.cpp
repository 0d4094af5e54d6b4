/*
 * Runs the engine on fakes and drives it as a user would, by touches, typing and the passing of
 * time. The constructor installs the services and a log sink, powerOn() makes the director that
 * input and lookups need, and advance() steps it frame by frame. Taps by text or picture search
 * the visible nodes and end in a touch at the centre of the one found. The destructor undoes all
 * this and then checks for warnings and leaks.
 */
#include "Support/Device.h"

#include <gmock/gmock.h>

#include "Core/Log.h"
#include "Core/ResourceFolder.h"
#include "Core/RunLocal.h"
#include "Support/Camera.h"
#include "Widgets/InView.h"

namespace test {
namespace {

using engine::Label;
using engine::Node;
using engine::Point;

}  // namespace

Device::Device()
    : services{clock,
               server,
               java,
               settings,
               protectedStorage,
               audio,
               dataFolder.path(),
               "en",
               {{"game-host", "game.test"},
                {"payment-host", "pay.test"},
                {"ad-host", "ads.test"},
                {"picture-host", "faces.test"},
                {"fanpage-id", "42"},
                {"fanpage-url", "https://fans.test/kickora"},
                {"web-service-url", "http://web.test/service/"},
                {"sound-folder", "sounds"}}} {
    engine::setResourceFolder(KICKORA_RESOURCES);
    engine::installServices(&services);
    // Each message goes to log, but only warnings go to warnings_ too; those that takeWarnings()
    // has not removed by the end fail the test. The sink captures this, so the destructor has to
    // take it away.
    engine::setLogSink([this](engine::LogLevel level, std::string_view, std::string_view text) {
        log.emplace_back(text);
        if (level == engine::LogLevel::Warning) warnings_.emplace_back(text);
    });
}

Device::~Device() {
    powerOff();
    engine::setLogSink({});
    engine::installServices(nullptr);
    // Comes before the count of live objects, so that what the engine keeps for the process is not
    // taken for a leak.
    engine::endProcess();
    EXPECT_THAT(warnings_, testing::IsEmpty()) << "Unexpected warnings";
    EXPECT_EQ(engine::Counted::liveCount(), objectsAtStart_) << "Counted objects were leaked";
}

void Device::powerOn() {
    director_.emplace(display);
}

void Device::powerOff() {
    server.waiting.clear();
    director_.reset();
}

void Device::endProcess() {
    engine::endProcess();
}

void Device::advance(double seconds) {
    // Rounds to whole frames: 0.2 seconds are 8 steps, and 0.01 seconds are none. The clock moves
    // 25 ms before each step, so the frame sees the new time.
    for (long frames = std::lround(seconds / kFrame); frames > 0; --frames) {
        skip(std::lround(kFrame * 1000));
        director_->step(kFrame);
    }
}

void Device::tap(Point point) {
    press(point);
    release(point);
}

void Device::tap(const std::string& text) {
    const auto rank = [](const Node* node) {
        // Pairs compare their first part first, so a plain label within reach beats a covered
        // button. Being on a button decides only between labels that are equally reachable.
        return std::pair(node->isReachable(), engine::isOnButton(*node));
    };
    const Node* best = nullptr;
    for (const Node* node : visibleNodes()) {
        const auto* found = dynamic_cast<const Label*>(node);
        // Nodes come back to front, and >= lets a later equal replace an earlier one, so the
        // frontmost wins. A covered label can still be chosen, which lets the failure say that it
        // is covered and not missing.
        if (found && found->text() == text && (!best || rank(node) >= rank(best))) best = node;
    }
    tap(best, text);
}

void Device::tapPicture(const std::string& path) {
    const auto found = pictures(path);
    tap(found.empty() ? nullptr : found.back(), path);
}

void Device::tap(const Node* node, const std::string& description) {
    if (!node) {
        // The failure does not end the test: it goes on without the touch, so later failures may
        // only follow from this one.
        ADD_FAILURE() << '"' << description << "\" is not shown; there is "
                      << testing::PrintToString(texts());
    } else if (!node->isReachable()) {
        ADD_FAILURE() << '"' << description << "\" is covered, or its screen is still sliding";
    } else {
        tap(centreOf(node));
    }
}

void Device::type(const std::string& placeholder, const std::string& text) {
    tap(placeholder);
    type(text);
}

void Device::pressBack() {
    input().keyDown(engine::Key::Back);
    input().keyUp(engine::Key::Back);
}

void Device::drag(Point from, Point to) {
    constexpr int kMoves = 20;
    press(from);
    for (int i = 1; i <= kMoves; ++i) {
        move(from + (to - from) * (static_cast<float>(i) / kMoves));
        // A frame passes after every fourth move, 5 in all, and the rest below adds 8 more. A drag
        // therefore takes 0.325 seconds of the test's time.
        if (i % 4 == 0) advance(kFrame);
    }
    advance(0.2);
    move(to);
    release(to);
}

std::vector<Node*> Device::visibleNodes() const {
    return engine::nodesInView(*director_);
}

std::vector<std::string> Device::texts() const {
    std::vector<std::string> found;
    for (const Node* node : visibleNodes()) {
        const auto* shown = dynamic_cast<const Label*>(node);
        if (shown && !shown->text().empty()) found.push_back(shown->text());
    }
    return found;
}

Label* Device::label(const std::string& text) const {
    Label* frontmost = nullptr;
    for (Node* node : visibleNodes()) {
        auto* shown = dynamic_cast<Label*>(node);
        // Each match overwrites the one before, which leaves the frontmost.
        if (shown && shown->text() == text) frontmost = shown;
    }
    return frontmost;
}

std::vector<engine::Sprite*> Device::pictures(const std::string& path) const {
    const auto texture = engine::Texture::load(path);
    std::vector<engine::Sprite*> found;
    for (Node* node : visibleNodes()) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        // Compares the textures themselves, not paths, so it relies on load() giving the one that
        // the sprite holds. The null check keeps a failed load from matching sprites without a
        // texture.
        if (sprite && texture && texture == sprite->texture()) found.push_back(sprite);
    }
    return found;
}

Point Device::centreOf(const Node* node) {
    return engine::centreOf(*node);
}

void Device::savePng(const std::string& path) {
    // Draws the director as it stands, without a step, so no time passes.
    const auto image =
        photograph(display.pixels, [this](engine::Painter& painter) { director_->draw(painter); });
    EXPECT_TRUE(engine::savePng(image, path)) << path;
}

}  // namespace test
