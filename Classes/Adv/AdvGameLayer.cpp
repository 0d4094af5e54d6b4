#include "Adv/AdvGameLayer.h"

#include <utility>

#include "Base/Elements.h"
#include "Base/Listening.h"
#include "Base/TapTracker.h"
#include "Core/Random.h"
#include "Loader/CachedPicture.h"
#include "Utils/GameUtil.h"

namespace {

constexpr int kForced = 1;
constexpr double kSlideSeconds = 0.5;
constexpr Point kSlide{0, kCanvas.height};
constexpr Point kDownloadCentre{kCanvas.width / 2, 300};
constexpr Size kCloseTarget{80, 80};

Point closeCentre(bool onTop) {
    const bool onRight = engine::randomInt(0, 10) > 4;
    return {onRight ? 660.0f : 60.0f, onTop ? 1150.0f : 50.0f};
}

}  // namespace

Shared<AdvGameLayer> AdvGameLayer::create(const std::string& imagePath, std::string link,
                                          int isForce, bool closeOnTop,
                                          std::function<void()> onDismiss) {
    const Shared<Sprite> picture = CachedPicture::decode(imagePath);
    if (!picture) return nullptr;
    return make<AdvGameLayer>(picture, std::move(link), isForce, closeOnTop, std::move(onDismiss));
}

AdvGameLayer::AdvGameLayer(const Shared<Sprite>& picture, std::string link, int isForce,
                           bool closeOnTop, std::function<void()> onDismiss)
    : link(std::move(link)), isForce(isForce), onDismiss(std::move(onDismiss)) {
    setSize(kCanvas);
    add(picture, kCanvas.centre() - kSlide);
    picture->setScale(kCanvas.width / picture->size().width,
                      kCanvas.height / picture->size().height);
    downloadButton = addButton(picture::kAdDownload, kDownloadCentre - kSlide);
    pressedDownloadButton = addButton(picture::kAdDownloadPressed, kDownloadCentre);
    pressedDownloadButton->setVisible(false);
    closeButton = addButton(picture::kAdClose, closeCentre(closeOnTop) - kSlide);

    const engine::Action slide = engine::moveBy(kSlideSeconds, kSlide);
    downloadButton->run(slide);
    closeButton->run(slide);
    picture->run(engine::sequence({slide, engine::call([this] { tapEnabled = true; })}));
}

Sprite* AdvGameLayer::addButton(const char* path, Point position) {
    Sprite* button = add(loadSprite(path), position);
    Util::reScaleSprite(button);
    return button;
}

void AdvGameLayer::onEnter() {
    listenToTouches(*this, this, Swallow::Yes);
}

bool AdvGameLayer::onTouchBegan(const Touch& touch) {
    highlight(touch.location);
    return true;
}

void AdvGameLayer::highlight(Point point) {
    const bool isPressed =
        Rect::around(downloadButton->position(), downloadButton->scaledSize()).contains(point);
    downloadButton->setVisible(!isPressed);
    pressedDownloadButton->setVisible(isPressed);
}

void AdvGameLayer::onTouchEnded(const Touch& touch) {
    if (!tapEnabled || distance(touch.start, touch.location) > TapTracker::kSlipLimit) return;
    if (isForce == kForced || !Util::isTouch(closeButton.get(), kCloseTarget, touch.location)) {
        GameUtil::openUrl(link);
    }
    if (onDismiss) onDismiss();
    removeFromParent();
}
