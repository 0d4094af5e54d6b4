#include "Base/BaseDialog.h"

#include "App/Application.h"
#include "Base/Listening.h"

void BaseDialog::enableControl() {
    BaseLayer::enableControl();
    setKeyPadEnable(true);
}

void BaseDialog::disableControl() {
    BaseLayer::disableControl();
    setKeyPadEnable(false);
}

void BaseDialog::onKeyReleased(Key key) {
    if (key == Key::Back) close();
}

void BaseDialog::onEnter() {
    registerTouch();
    setKeyPadEnable(true);
}

void BaseDialog::onExit() {
    unRegisterTouch();
    setKeyPadEnable(false);
}

void BaseDialog::registerTouch() {
    if (!touchListener) touchListener = listenToTouches(*this, this, Swallow::Yes);
}

void BaseDialog::unRegisterTouch() {
    stopListening(touchListener);
}

void BaseDialog::close() {
    application().removeDialog(this);
}

void BaseDialog::setKeyPadEnable(bool enabled) {
    if (!enabled) {
        stopListening(keyListener);
    } else if (!keyListener) {
        keyListener = listen({.keyReleased = [this](Key key) { onKeyReleased(key); }});
    }
}
