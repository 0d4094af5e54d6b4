/*
 * Plays the user's hands: it taps, drags, types, turns the wheel and reports the keyboard, with
 * the dice choosing what and where. Taps are mostly aimed at visible controls, and a memory of
 * visits and taps steers them towards what has been tried least. Gestures go to the phone, while
 * the world passes frames and answers requests between their steps, so the screen may change in
 * the middle of a gesture.
 */
#include "RandomPlayer/Hands.h"

#include <algorithm>
#include <vector>

#include "Backend/WheelFling.h"
#include "Base/TextFieldLayer.h"
#include "Core/Format.h"
#include "Helper/FromJava.h"
#include "RandomPlayer/Spoiling.h"

namespace test {
namespace {

// The first one taps and drags.
constexpr int kFingerCount = 3;
// In visits to the place that the control leads to.
constexpr int kTapDullness = 4;
// Good as a name, a stake, a phone number, a card and a comment.
constexpr const char* kValidEntry = "0000000300";

// The same for the same control on every visit.
std::string identify(const Node& node) {
    // Goes by the rounded position, as nodes are made anew on each visit. Two controls at one
    // position in the same place share their memory.
    return engine::format("%.0f %.0f", node.position().x, node.position().y);
}

bool catchesTheEye(Node* node) {
    const auto* label = dynamic_cast<Label*>(node);
    return (label ? !label->text().empty() : dynamic_cast<Sprite*>(node) != nullptr) &&
           node->isReachable();
}

}  // namespace

Point Hands::anywhere() {
    constexpr int kBeyondEdge = 10;
    const auto along = [this](float side) {
        // Reaches 10 beyond each edge, so that touches off the canvas occur too.
        return static_cast<float>(
            dice_.between(-kBeyondEdge, static_cast<int>(side) + kBeyondEdge));
    };
    return {along(kCanvas.width), along(kCanvas.height)};
}

Point Hands::aim(float top) {
    auto nodes = phone_.visibleNodes();
    std::erase_if(
        nodes, [top](Node* node) { return !catchesTheEye(node) || Phone::centreOf(node).y > top; });
    if (nodes.empty()) return anywhere();

    const std::string place = world_.place();
    ++visits_[place];
    // Only now is it known where the last tap led, so the place is entered in that control's
    // memory on the next aim.
    if (lastTapped_) lastTapped_->leadsTo = place;
    const auto controlOf = [&](const Node* node) { return &controls_[place + identify(*node)]; };
    const auto dullness = [&](const Node* node) {
        const Control& control = *controlOf(node);
        // The lower, the more tempting. A control tapped twice that leads to a place visited five
        // times scores 5 + 4 * 2 = 13; one tapped once towards a place visited eight times scores
        // 12 and wins.
        return visits_[control.leadsTo] + kTapDullness * control.taps;
    };

    const Node* chosen = dice_.among(nodes);
    // No further glance leaves a purely random choice; 20 come close to finding the least dull
    // control. The mix keeps dull controls in play.
    for (int glances = dice_.oneOf({0, 4, 20}); glances > 0; --glances) {
        const Node* other = dice_.among(nodes);
        if (dullness(other) < dullness(chosen)) chosen = other;
    }
    lastTapped_ = controlOf(chosen);
    ++lastTapped_->taps;
    return Phone::centreOf(chosen);
}

void Hands::tapAt(Point point) {
    world_.tell(engine::format("  at %.0f, %.0f", point.x, point.y));
    phone_.press(point);
    // One tap in eight is held for a few frames, so the game can change between press and release.
    if (dice_.oneIn(8)) world_.passFrames(dice_.between(1, 4));
    phone_.release(point);
    world_.catchUp();
}

bool Hands::tapOneOf(const std::vector<std::string>& texts) {
    auto nodes = phone_.visibleNodes();
    std::erase_if(nodes, [&](Node* node) {
        const auto* label = dynamic_cast<Label*>(node);
        return !label || !label->isReachable() ||
               std::ranges::find(texts, label->text()) == texts.end();
    });
    if (nodes.empty()) return false;
    tapAt(Phone::centreOf(dice_.among(nodes)));
    return true;
}

void Hands::doubleTap() {
    // Both points are chosen before the first tap, so the second may hit whatever the first one
    // has brought up.
    const Point first = aim();
    const Point second = dice_.oneIn(3) ? aim() : first;
    tapAt(first);
    world_.passFrames(dice_.between(0, 6));
    tapAt(second);
}

void Hands::swipe(bool restsAtEnd) {
    const Point from = anywhere();
    Point to = anywhere();
    if (!dice_.oneIn(4)) to.x = from.x;
    // Overrides the line above: one swipe in six is level, five in eight are upright and the rest
    // go anywhere.
    if (dice_.oneIn(6)) to = {anywhere().x, from.y};
    swipe(from, to, restsAtEnd);
}

void Hands::dragUp() {
    constexpr float kMiddle = kCanvas.width / 2;
    swipe({kMiddle, kCanvas.height / 4}, {kMiddle, kCanvas.height * 3 / 4}, true);
}

void Hands::swipe(Point from, Point to, bool restsAtEnd) {
    constexpr int kMoves = 4;
    phone_.press(from);
    for (int i = 1; i <= kMoves; ++i) {
        phone_.move(from + (to - from) * (static_cast<float>(i) / kMoves));
        world_.passFrames(1);
        // An answer may arrive while the finger is down and rebuild what is being dragged.
        if (dice_.oneIn(8)) world_.answerRequest();
    }
    if (restsAtEnd) {
        // Frames without movement, then a move to the same point, let the finger come to rest, so
        // the release carries no speed from the drag.
        world_.passFrames(8);
        phone_.move(to);
    }
    phone_.release(to);
}

void Hands::turnWheel() {
    engine::WheelFling wheel(phone_.input());
    const Point pointer = anywhere();
    wheel.turn(pointer, static_cast<float>(dice_.between(-8, 8)));
    for (int frames = dice_.between(1, 8); frames > 0; --frames) {
        // The wheel is advanced by one frame's time for each frame of the game, to keep the two in
        // step.
        wheel.advance(Phone::kFrame);
        world_.passFrames(1);
    }
    wheel.stop();
}

void Hands::moveOneFinger() {
    const int finger = dice_.between(0, kFingerCount - 1);
    const auto down = fingersDown_.find(finger);
    if (down == fingersDown_.end()) {
        // Stores the point with the press, since the release must be made where the finger is.
        // Later moves update it.
        phone_.press(fingersDown_[finger] = aim(), finger);
    } else if (dice_.oneIn(4)) {
        phone_.move(down->second = anywhere(), finger);
    } else {
        phone_.release(down->second, finger);
        fingersDown_.erase(down);
    }
}

void Hands::liftAllFingers() {
    // Cancels each finger, whether noted as down or not, and forgets the notes so that the next
    // move starts with a press.
    for (int finger = 0; finger < kFingerCount; ++finger) phone_.input().touchCancel(finger);
    fingersDown_.clear();
}

void Hands::pressBack() {
    phone_.pressBack();
}

void Hands::type() {
    switch (dice_.between(0, 5)) {
        case 0: return phone_.type(dice_.oneOf({kValidEntry, Phone::kPassword, "1", "\n"}));
        case 1: return phone_.type(dice_.oneOf({"Nguyễn Văn Đức", "ớ", "⚽", "😀😀"}));
        case 2: return phone_.type(spoiling::badUtf8(dice_));
        case 3: return phone_.type(spoiling::oddText(dice_));
        default:
            // Two of the six cases end here, so one turn in three deletes one to four characters.
            for (int i = dice_.between(1, 4); i > 0; --i) phone_.input().deleteBackward();
    }
}

void Hands::fillInForm() {
    // Held weakly, as tapping one field can destroy the others. The list is gathered first because
    // the taps change what is visible.
    std::vector<Weak<TextFieldLayer>> fields;
    for (Node* node : phone_.visibleNodes()) {
        auto* field = dynamic_cast<TextFieldLayer*>(node);
        if (field && field->isReachable()) fields.emplace_back(field);
    }
    for (const auto& field : fields) {
        if (field) tapAt(Phone::centreOf(field.get()));
        // The tap, or an earlier one, has removed this field, so the form is taken to be gone.
        if (!field) return;
        // Deleting a huge text key by key would take most of a run.
        field->setString("");
        phone_.type(field->getTextFieldTTF()->isSecure() ? Phone::kPassword : kValidEntry);
    }
}

void Hands::showOrHideKeyboard() {
    // Three times in four this is the true state, otherwise its opposite. The height is drawn
    // separately, so a hidden keyboard can come with a height and a shown one with none.
    const bool shown = phone_.display.isKeyboardShown != dice_.oneIn(4);
    const int height = dice_.between(0, 800);
    // Half of the reports take the way in from Java, the others go straight to the input with a
    // frame and a duration.
    if (dice_.oneIn(2)) return fromJava::showHideKeyboard(shown, height);
    phone_.input().reportKeyboard(shown, {{0, 0, kCanvas.width, static_cast<float>(height)}, 0.2f});
}

}  // namespace test
