#include "Base/BaseScreen.h"

#include <utility>

#include "App/Application.h"
#include "Base/Listening.h"
#include "Loader/ManagerImageLoader.h"
#include "Res/Style.h"

namespace {

constexpr double kTapDelaySeconds = 0.1;

engine::Action slideTo(float x) {
    return engine::easeOut(engine::moveTo(0.25, {x, 0}), 2.5f);
}

}  // namespace

void BaseScreen::enableControl() {
    if (layer) layer->enableControl();
    setKeyPadEnable(true);
    registerTouch();
}

void BaseScreen::disableControl() {
    if (layer) layer->disableControl();
    setKeyPadEnable(false);
    unRegisterTouch();
    targets.cancel();
}

void BaseScreen::onLayerCreated() {
    registerTouch();
    setKeyPadEnable(true);
}

void BaseScreen::onDesTroyLayer() {
    unRegisterTouch();
    setKeyPadEnable(false);
    targets.clear();
}

void BaseScreen::onDestroy() {
    setLayer(nullptr);
    actions.reset();
}

bool BaseScreen::onChangeTab(const std::function<void(bool)>& callback) {
    tabCallback = callback;
    return true;
}

void BaseScreen::onTouchEnded(const Touch& touch) {
    if (const auto target = targets.release(touch)) onMenuClick(*target);
}

void BaseScreen::setLayer(BaseLayer* view) {
    if (view && layer) return;
    layer = view;
    if (view) view->setExitCallback(engine::whileAlive(this, [this] { onDesTroyLayer(); }));
}

void BaseScreen::setKeyPadEnable(bool enabled) {
    if (!enabled) {
        stopListening(keyListener);
    } else if (!keyListener && layer) {
        keyListener = layer->listen({
            .keyPressed = engine::whileAlive(this, [this](Key key) { onKeyPressed(key); }),
            .keyReleased = engine::whileAlive(this, [this](Key key) { onKeyReleased(key); }),
        });
    }
}

void BaseScreen::registerTouch() {
    if (!touchListener && layer) touchListener = listenToTouches(*layer, this, Swallow::Yes);
}

void BaseScreen::unRegisterTouch() {
    stopListening(touchListener);
}

void BaseScreen::finish() {
    ManagerImageLoader::getInstance()->clearQueue();
    application().finishCurrentScreen();
}

void BaseScreen::afterTapDelay(std::function<void()> action) {
    const auto ifCurrent = engine::whileAlive(this, [this, action = std::move(action)] {
        if (application().getCurrentScreen() == this) action();
    });
    if (layer)
        layer->run(engine::sequence({engine::delay(kTapDelaySeconds), engine::call(ifCurrent)}));
}

void BaseScreen::createAni() {
    if (!actions)
        actions = Slides{slideTo(0), slideTo(kCanvas.width), slideTo(0), slideTo(-kCanvas.width)};
}

void BaseScreen::onStartAniShow(int direction) {
    showDirection = direction;
    if (!layer) return;
    if (showDirection == kFromRight) layer->setX(kCanvas.width);
    if (showDirection == kFromLeft) layer->setX(-kCanvas.width);
}
