/*
 * Shows messages one at a time. A request is shown at once if no toast is up and queued otherwise;
 * when a toast's fade has run out, it takes itself off and starts the next in the queue. The queue
 * and the flag are shared by all toasts, so clearing resets both.
 */
#include "Base/Toast.h"

#include <utility>

#include "App/Application.h"
#include "Base/Elements.h"

namespace {

constexpr TextStyle kTextStyle{.font = "", .size = 34, .alignment = Alignment::Centre};
constexpr float kMaxTextWidth = 660;
constexpr double kFadeSeconds = 0.3;

}  // namespace

engine::RunLocal<std::deque<Shared<Toast>>> Toast::mListWait4Show;
engine::RunLocal<bool> Toast::mIsShowing;

void Toast::show(Node* scene, std::string text, float seconds) {
    const auto made = create(scene, std::move(text), seconds);
    if (*mIsShowing) {
        mListWait4Show->push_back(made);
    } else {
        made->show();
    }
}

void Toast::clearToast(Node* scene) {
    mListWait4Show->clear();
    scene->removeChildByTag(kTag);
    *mIsShowing = false;
}

Shared<Toast> Toast::create(Node* scene, std::string text, float seconds) {
    return make<Toast>(scene, std::move(text), seconds);
}

Toast::Toast(Node* scene, std::string text, float seconds)
    : toastText(std::move(text)), seconds(seconds), targetScene(scene) {}

void Toast::show() {
    *mIsShowing = true;
    Label* label = addLabel(*this, toastText, kTextStyle, {});
    // Only a text wider than 660 gets the box; a shorter one keeps its width and a background to
    // fit.
    if (label->size().width > kMaxTextWidth) label->setBox({kMaxTextWidth, 0});
    setSize({label->scaledSize().width + 40, label->scaledSize().height + 16});
    label->setPosition(size().centre());

    const auto fading = engine::sequence(
        {engine::fadeIn(kFadeSeconds), engine::delay(seconds), engine::fadeOut(kFadeSeconds)});
    // Added before the loop below, so that it fades with the text. If it cannot be made, the text
    // is shown alone.
    if (const auto background = NineSlice::create(picture::kToast, {5, 5, 2, 2}, size())) {
        add(background, size().centre(), -1);
    }
    for (const auto& child : children()) {
        child->setOpacity(1);
        child->run(fading);
    }
    // The toast runs the same sequence to time its end: 0.3 + 2 + 0.3 = 2.6 seconds for a short
    // one.
    run(engine::sequence({fading, engine::call([this] { endShow(); })}));

    setAnchor(kCentre);
    setTag(kTag);
    targetScene->add(Shared(this), {kCanvas.width / 2, 150}, z::kToast);
}

void Toast::endShow() {
    // The scene may have been the last owner of this toast, so only static members are used from
    // here on.
    removeFromParent();
    *mIsShowing = false;
    if (mListWait4Show->empty()) return;
    // Shown before it is popped, so that the queue owns it until the scene does.
    mListWait4Show->front()->show();
    mListWait4Show->pop_front();
}

void toast(const std::string& text, float seconds) {
    Toast::show(&application(), text, seconds);
}

void toast(Text text, float seconds) {
    toast(Res::getString(text), seconds);
}
