/*
 * Shows a spinner over a dimmed canvas, at most one at a time through show and hide. The
 * application is given the dialog, while mInstance merely points to it and is cleared when it
 * leaves the scene. The animation steps through the nine frames of a picture sheet, then turns the
 * sprite by a quarter and starts again.
 */
#include "Base/Progress.h"

#include <algorithm>

#include "App/Application.h"
#include "Base/Elements.h"

namespace {

constexpr int kFrameCount = 9;
constexpr int kFramesInRow = 3;
constexpr float kFrameSide = 120;
constexpr double kFrameSeconds = 0.04;
constexpr float kScale = 4.7f / 6;

Rect spinnerFrame(int index) {
    // Frames run along the rows: index 5 is in row 1, column 2, so at (240, 120).
    const int row = index / kFramesInRow;
    return {kFrameSide * (index % kFramesInRow), kFrameSide * row, kFrameSide, kFrameSide};
}

}  // namespace

Weak<Progress> Progress::mInstance;

void Progress::show(bool backKeyCloses) {
    // The spinner already shown also keeps its own backKeyCloses, whatever this call asks for.
    if (isShowing()) return;
    const auto spinner = create();
    spinner->backKeyCloses = backKeyCloses;
    mInstance = spinner;
    application().addDialog(spinner);
}

void Progress::hide() {
    if (isShowing()) mInstance->close();
}

Progress::Progress() {
    addBox(*this, {0, 0, 0, 120}, Rect::at({}, kCanvas));
    spinnerSprite = add(loadSprite(picture::kSpinner), kCanvas.centre());
    spinnerSprite->setFrame(spinnerFrame(0));

    const auto [sx, sy] = application().viewScale;
    // Undoes uneven stretching by enlarging the less stretched axis. For a view scale of 1 by 1.2
    // the sprite gets 1.2 times kScale across and kScale up, which comes out square on screen.
    spinnerSprite->setScale(kScale * std::max(sy / sx, 1.0f), kScale * std::max(sx / sy, 1.0f));

    engine::Action loop;
    for (int i = 0; i < kFrameCount; ++i) {
        const auto showFrame = [this, i] { spinnerSprite->setFrame(spinnerFrame(i)); };
        loop = engine::sequence({loop, engine::call(showFrame), engine::delay(kFrameSeconds)});
    }
    // A round lasts 9 * 0.04 = 0.36 seconds, and four rounds make a full turn.
    spinnerSprite->run(
        engine::forever(engine::sequence({loop, engine::call([this] { endLoop(); })})));
}

void Progress::onKeyReleased(Key key) {
    // If closing is not allowed, the key is dropped here and BaseDialog never hears of it.
    if (backKeyCloses) BaseDialog::onKeyReleased(key);
}

void Progress::onExit() {
    BaseDialog::onExit();
    // From here on show may put up a new spinner, even if something still holds this one.
    mInstance = nullptr;
}

void Progress::endLoop() {
    // The remainder keeps the angle below 360: after 270 comes 0.
    spinnerSprite->setRotation((static_cast<int>(spinnerSprite->rotation()) + 90) % 360);
    // The axes have changed places, so the correction for the screen's shape does too.
    spinnerSprite->setScale(spinnerSprite->scaleY(), spinnerSprite->scaleX());
}
