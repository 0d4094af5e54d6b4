#include "Screen/SplashScreen.h"

#include "App/Application.h"
#include "Base/Elements.h"

Shared<BaseLayer> SplashScreen::onCreateLayer() {
    auto view = BaseLayer::create();
    addBackdrop(*view, Img::LoginBackground, kCanvas.centre());
    addSprite(*view, Img::Logo, kCanvas.centre());
    view->run(engine::sequence({engine::delay(2), engine::call(finisSplash)}));
    return view;
}

void SplashScreen::finisSplash() {
    application().finishSplash();
}
