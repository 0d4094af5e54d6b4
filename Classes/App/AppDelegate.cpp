#include "App/AppDelegate.h"

#include "App/Application.h"
#include "Core/Log.h"
#include "Res/Style.h"
#include "Scene/Director.h"

std::unique_ptr<engine::Program> engine::createProgram() {
    log(LogLevel::Info, "main", "Kickora is starting");
    return std::make_unique<AppDelegate>();
}

engine::SurfaceFormat AppDelegate::surfaceFormat() const {
    return {.red = 8, .green = 8, .blue = 8, .alpha = 8, .depth = 24, .stencil = 8};
}

bool AppDelegate::onLaunched() {
    engine::Director& director = engine::Director::get();
    engine::Display& display = director.display();
    if (!display.isOpen() && !display.open("Coinvale", kCanvas, 0.6f)) return false;

    director.setCanvasSize(kCanvas);
    director.setFrameInterval(0.025);
    director.runScene(&application());
    application().startApp();
    application().viewScale = {director.scaleX(), director.scaleY()};
    return true;
}

void AppDelegate::onBackground() {
    engine::Director& director = engine::Director::get();
    director.pause();
    director.stopDrawing();
    if (director.display().isOpen()) director.input().hideKeyboard();
}

void AppDelegate::onForeground() {
    engine::Director::get().resume();
    engine::Director::get().startDrawing();
    if (application().isLoggedIn) application().requestUpdateFixData();
}
