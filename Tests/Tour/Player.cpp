/*
 * Turns a tour's steps into moves sent over the link, and judges the game by the view it sends
 * back. make() sends one move and look() takes in the view that answers it; await() repeats this
 * with empty moves until a condition holds. A view replaces the one before, so pointers into
 * sights() last until the next move. The first failure closes the link, after which the guards on
 * failure_ turn further steps into nothing.
 */
#include "Player.h"

#include <algorithm>
#include <chrono>
#include <sstream>
#include <utility>

#include "Core/Format.h"
#include "Support/Eventually.h"

namespace tour {
namespace {

using Clock = std::chrono::steady_clock;

// Only ends a hang.
constexpr std::chrono::seconds kPatience{90};
constexpr int kFramesAtRest = 4;
constexpr int kDragFrames = 6;
constexpr int kRestingFrames = 8;
constexpr Point kLowInList{360, 300};
constexpr Point kHighInList{360, 850};

}  // namespace

Player::Player(Rig& rig, Language language, std::filesystem::path album)
    : rig_(rig),
      texts_(language == Language::English ? ResEn::R_String : ResDefault::R_String),
      album_(std::move(album)) {}

void Player::startGame() {
    if (!failure_.empty()) return;
    link_ = rig_.startGame();
    link_.isOpen() ? look() : fail("The game did not start");
}

void Player::quitBy(const Thing& thing) {
    const Point place = placeOf(thing);
    make({Move::Kind::Press, place});
    if (!failure_.empty()) return;
    peakMemory_ = std::max(peakMemory_, rig_.peakMemory());
    // Sent bare, unlike the press: the game ends on it, and look() would take the missing view for
    // a failure.
    link_.send(Move{Move::Kind::Release, place});
    if (!rig_.awaitEnd()) fail("The game did not end well");
    checkConsole();
}

void Player::see(const Thing& thing) {
    await(quoted(thing), [&] { return find(thing) != nullptr; });
}

void Player::seeNo(const Thing& thing) {
    await(quoted(thing) + " to go", [&] {
        // Unlike find(), this also counts what is out of reach.
        return std::ranges::none_of(sights(), [&](auto& sight) { return thing.is(sight, texts_); });
    });
}

void Player::await(const std::string& what, const std::function<bool()>& holds) {
    const auto limit = Clock::now() + kPatience;
    // The condition comes first, so one that holds already costs no frame. The loop also ends on
    // failure, so returning does not mean that it holds.
    while (failure_.empty() && !holds()) {
        Clock::now() > limit ? fail("Waited in vain for " + what) : make({});
    }
}

void Player::photograph(const std::string& name) {
    settle();
    snap(name);
}

void Player::snap(const std::string& name) {
    if (!failure_.empty()) return;
    lastPicture_ = engine::format("%02d-%s.png", ++pictureCount_, name.c_str());
    make({Move::Kind::Photograph, {}, album_ / lastPicture_});
    checkConsole();
}

void Player::tap(const Thing& thing) {
    tapAt(placeOf(thing));
}

void Player::tapAt(Point point) {
    make({Move::Kind::Press, point});
    make({Move::Kind::Release, point});
}

void Player::fill(const Thing& shown, const std::string& text) {
    tap(shown);
    // One erase for a byte of the shown text, which is more than enough where a character takes
    // several: ten bullets of three bytes give 30.
    for (std::size_t left = shown.name(texts_).size(); left > 0; --left) make({Move::Kind::Erase});
    make({Move::Kind::Type, {}, text});
}

void Player::pressBack() {
    settle();
    make({Move::Kind::Back});
}

void Player::drag(Point from, Point to, const std::function<void()>& beforeLifting) {
    settle();
    make({Move::Kind::Press, from});
    for (int frame = 1; frame <= kDragFrames + kRestingFrames; ++frame) {
        // Frame 3 is half way, frame 6 there; the eight frames after it hold the finger still.
        const float share = std::min(static_cast<float>(frame) / kDragFrames, 1.0f);
        make({Move::Kind::Slide, from + (to - from) * share});
    }
    if (beforeLifting) beforeLifting();
    make({Move::Kind::Release, to});
}

void Player::scrollUntil(const std::string& what, const std::function<bool()>& holds, Way way) {
    await(what + " to scroll into view", [&] {
        settle();
        // Checked at rest, before a drag could carry the thing out of view.
        if (holds()) return true;
        way == Way::On ? drag(kLowInList, kHighInList) : drag(kHighInList, kLowInList);
        return false;
    });
}

void Player::scrollTo(const Thing& thing, Way way) {
    scrollUntil(
        quoted(thing), [&] { return find(thing) != nullptr; }, way);
}

Point Player::placeOf(const Thing& thing) {
    // A moving thing would be elsewhere by the time of the tap.
    await(quoted(thing), [&] { return stillFrames_ >= kFramesAtRest && find(thing); });
    return failure_.empty() ? find(thing)->centre : Point{};
}

void Player::make(const Move& move) {
    if (!failure_.empty()) return;
    // What the move sets off may take frames to show, so the stillness seen before it no longer
    // counts.
    if (move.kind != Move::Kind::Wait) stillFrames_ = 0;
    link_.send(move);
    look();
}

void Player::look() {
    if (!test::eventually([this] { return link_.hasNews(); })) return fail("The game hangs");
    auto view = link_.receiveView();
    if (!view) return fail("The game has ended");
    // Compared before view_ is overwritten; find() below then searches the new view.
    const bool isStill = !view->isLoading && *view == view_;
    view_ = std::move(*view);
    stillFrames_ = isStill && !find(Thing::picture(picture::kSpinner)) ? stillFrames_ + 1 : 0;
}

void Player::settle() {
    await("the screen to come to rest", [this] { return stillFrames_ >= kFramesAtRest; });
}

const Sight* Player::find(const Thing& thing) const {
    const auto isButton = [](const Sight* sight) {
        return sight && sight->kind == Sight::Kind::ButtonText;
    };
    const Sight* best = nullptr;
    for (const Sight& sight : sights()) {
        // Later sights win among equals, but a plain text does not displace a button: text,
        // button, text gives the button.
        if (sight.isReachable && thing.is(sight, texts_) && isButton(&sight) >= isButton(best)) {
            best = &sight;
        }
    }
    return best;
}

void Player::checkConsole() {
    if (const auto warning = rig_.warning()) fail("The console has a warning: " + *warning);
}

void Player::fail(const std::string& reason) {
    if (!failure_.empty()) return;
    std::ostringstream report;
    report << reason << ", after " << lastPicture_ << ".\nThe screen shows:";
    for (const Sight& sight : sights()) {
        if (sight.hasWords() && sight.isReachable) report << " [" << sight.content << ']';
    }
    const std::string picture = album_ / "failure.png";
    // Sent without make(), whose look() could call fail() again while failure_ is still empty.
    if (link_.send(Move{Move::Kind::Photograph, {}, picture}) &&
        test::eventually([this] { return link_.hasNews(); }) && link_.receiveView()) {
        report << "\nSee " << picture;
    }
    report << "\nThe console says:\n" << rig_.console();
    failure_ = report.str();
    link_ = {};
}

}  // namespace tour
