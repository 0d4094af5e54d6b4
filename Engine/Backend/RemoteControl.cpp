/*
 * Hands the game to a program at the other end of a link, one move per frame. takeTurn sends what
 * view gathers from the nodes on show and from the HTTP service, waits for the answer and lets
 * make carry it out. Touches, keys and text go into the same Input that DesktopInput feeds, while
 * photograph draws through the window.
 */
#include "Backend/RemoteControl.h"

#include "Core/Log.h"
#include "Widgets/CircleClip.h"
#include "Widgets/InView.h"
#include "Widgets/Label.h"
#include "Widgets/Sprite.h"
#include "Widgets/WebView.h"

namespace engine {
namespace {

using remote::Move;
using remote::Sight;

constexpr int kFinger = 0;

// Without content where the node shows neither words nor a picture file.
Sight sightOf(const Node& node) {
    // The area is in canvas units, as are the points of the moves, so a sight's centre can come
    // straight back as the place to press.
    const Rect area = node.toCanvas().bounds(Rect::at({}, node.size()));
    Sight sight{Sight::Kind::Text, "", area.centre(), area.size(), node.opacity(),
                node.isReachable()};
    if (const auto* label = dynamic_cast<const Label*>(&node)) {
        if (isOnButton(node)) sight.kind = Sight::Kind::ButtonText;
        sight.content = label->text();
    } else if (const auto* sprite = dynamic_cast<const Sprite*>(&node)) {
        // Only the direct parent counts; a sprite deeper inside a circle is an ordinary picture.
        const bool isRound = dynamic_cast<const CircleClip*>(node.parent()) != nullptr;
        sight.kind = isRound ? Sight::Kind::RoundPicture : Sight::Kind::Picture;
        if (sprite->texture()) sight.content = sprite->texture()->file();
    } else if (const auto* page = dynamic_cast<const WebView*>(&node)) {
        sight.kind = Sight::Kind::WebPage;
        sight.content = page->pageText();
    }
    return sight;
}

}  // namespace

// If sending fails, no answer is awaited. A failure either way leaves no move, and that ends the
// run.
void RemoteControl::takeTurn() {
    const auto move = link_.send(view()) ? link_.receiveMove() : std::nullopt;
    move ? make(*move) : director_.end();
}

remote::View RemoteControl::view() const {
    remote::View view{http_.requestCount(), http_.isBusy(), {}};
    for (const Node* node : nodesInView(director_)) {
        Sight sight = sightOf(*node);
        // Drops nodes with nothing to tell, such as a sprite without a texture or an empty label.
        if (!sight.content.empty()) view.sights.push_back(std::move(sight));
    }
    return view;
}

// A tap takes two turns, Press and later Release, so at least one frame passes in between. Back is
// pressed and released within one turn.
void RemoteControl::make(const Move& move) {
    Input& input = director_.input();
    switch (move.kind) {
        case Move::Kind::Wait: return;
        case Move::Kind::Press: return input.touchDown(kFinger, move.point);
        case Move::Kind::Slide: return input.touchMove(kFinger, move.point);
        case Move::Kind::Release: return input.touchUp(kFinger, move.point);
        case Move::Kind::Back: input.keyDown(Key::Back); return input.keyUp(Key::Back);
        case Move::Kind::Type: return input.type(move.text);
        case Move::Kind::Erase: return input.deleteBackward();
        // For this move the text is the path of the picture to write.
        case Move::Kind::Photograph: return photograph(move.text);
    }
}

// Runs between sending the view and stepping the director, so the picture shows the state which
// that view described. A picture that cannot be saved is logged, and the run goes on.
void RemoteControl::photograph(const std::string& path) {
    const Image frame = window_.photograph([this](Painter& painter) { director_.draw(painter); });
    if (!savePng(frame, path)) logWarning("Cannot save the picture " + path);
}

}  // namespace engine
