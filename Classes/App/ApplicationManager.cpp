#include "App/ApplicationManager.h"

#include <algorithm>
#include <utility>

#include "Base/Elements.h"
#include "Core/Log.h"
#include "Loader/ManagerImageLoader.h"

namespace {

constexpr float kTickSeconds = 0.1f;
constexpr Colour kOverlayColour{0, 0, 0, 102};
// Apart from the tags that screens give to the actions of their own views.
constexpr int kSlideTag = 1000;

}  // namespace

ApplicationManager::ApplicationManager() {
    run(engine::every(0.1, [this] { tick(kTickSeconds); }));
}

ApplicationManager::~ApplicationManager() {
    if (ManagerImageLoader::exists()) ManagerImageLoader::destroy();
}

void ApplicationManager::tick(float dt) {
    if (const auto screen = currentScreen) screen->onUpdate(dt);
}

void ApplicationManager::switchScreenWithAni(const Shared<BaseScreen>& screen, int direction,
                                             bool callOnCreate) {
    ManagerImageLoader::getInstance()->clearQueue();
    const bool slides = direction != BaseScreen::kNoSlide;
    if (slides) screen->createAni();

    if (const auto covered = currentScreen; covered && slides) {
        hidingScreens.push_back(covered);
        covered->disableControl();
        slide(*covered, screen->getSlides()->hideOut, &ApplicationManager::endAniHide);
    } else if (covered) {
        removeView(*covered);
    }

    currentScreen = screen;
    if (callOnCreate) screen->onCreate();
    screenStack.push_back(screen);
    buildView(*screen);
    if (slides) {
        screen->onStartAniShow(direction);
        slide(*screen, screen->getSlides()->showIn, &ApplicationManager::endAniShow);
    } else {
        announceView();
    }
}

void ApplicationManager::finishCurrentScreen() {
    const auto finished = std::exchange(currentScreen, nullptr);
    if (!finished) return;
    screenStack.pop_back();
    if (const auto& slides = finished->getSlides()) {
        finishingScreens.push_back(finished);
        slide(*finished, slides->finishOut, &ApplicationManager::endAniFinish);
        revealTopScreen(&slides->backIn);
    } else {
        removeView(*finished);
        finished->onDestroy();
        revealTopScreen(nullptr);
    }
}

void ApplicationManager::bringScreen(BaseScreen* screen) {
    if (currentScreen == screen) return;
    const Shared<BaseScreen> kept(screen);
    const bool wasOnStack = std::erase(screenStack, kept) > 0;
    const bool slides = !wasOnStack || kept->getSlides();
    switchScreenWithAni(kept, slides ? BaseScreen::kFromRight : BaseScreen::kNoSlide, !wasOnStack);
}

void ApplicationManager::finishScreen(BaseScreen* screen) {
    const Shared<BaseScreen> kept(screen);
    if (kept == currentScreen) {
        finishCurrentScreen();
    } else if (std::erase(screenStack, kept) > 0) {
        removeView(*kept);
        kept->onDestroy();
    }
}

void ApplicationManager::removeScreen(BaseScreen* screen) {
    const Shared<BaseScreen> kept(screen);
    if (std::erase(screenStack, kept) == 0 || kept != currentScreen) return;
    // A view must not stay behind without its screen.
    removeView(*std::exchange(currentScreen, nullptr));
    revealTopScreen(nullptr);
}

void ApplicationManager::buildView(BaseScreen& screen) {
    // Its last view may still be sliding out.
    removeView(screen);
    const Shared<BaseLayer> view = screen.onCreateLayer();
    screen.setLayer(view.get());
    addChild(view);
    isViewInPlace = false;
    routeInput();
}

void ApplicationManager::removeView(BaseScreen& screen) {
    if (BaseLayer* view = screen.getLayer()) view->removeFromParent();
    screen.setLayer(nullptr);
    std::erase(hidingScreens, &screen);
}

// A new slide replaces the one that the view is in, together with what was to follow that one.
void ApplicationManager::slide(BaseScreen& screen, const engine::Action& action,
                               void (ApplicationManager::*onEnd)(BaseScreen&)) {
    BaseLayer* view = screen.getLayer();
    view->setTakesInput(false);
    view->stopActions(kSlideTag);
    const auto ending =
        engine::whileAlive(&screen, [this, &screen, onEnd] { (this->*onEnd)(screen); });
    view->run(engine::sequence({action, engine::call(ending)}), kSlideTag);
}

void ApplicationManager::revealTopScreen(const engine::Action* slideIn) {
    if (screenStack.empty()) return;
    currentScreen = screenStack.back();
    buildView(*currentScreen);
    if (slideIn) {
        currentScreen->onStartAniShow(BaseScreen::kFromLeft);
        slide(*currentScreen, *slideIn, &ApplicationManager::endAniShow);
    } else {
        announceView();
    }
}

void ApplicationManager::announceView() {
    const Shared<BaseScreen> screen = currentScreen;
    const bool isUnderDialog = !dialogStack.empty();
    isViewInPlace = true;
    routeInput();
    screen->onLayerCreated();
    if (isUnderDialog && !dialogStack.empty()) screen->disableControl();
}

void ApplicationManager::endAniHide(BaseScreen& screen) {
    engine::logDebug("endAniHide");
    removeView(screen);
}

void ApplicationManager::endAniShow(BaseScreen& screen) {
    engine::logDebug("endAniShow");
    if (currentScreen == &screen) announceView();
}

void ApplicationManager::endAniFinish(BaseScreen& screen) {
    engine::logDebug("endAniFinish");
    removeView(screen);
    screen.onDestroy();
    std::erase(finishingScreens, &screen);
}

void ApplicationManager::addDialog(const Shared<BaseDialog>& dialog) {
    int zOrder = z::kDialog;
    if (BaseDialog* covered = getTopDialog()) {
        covered->disableControl();
        // The top dialog is drawn on top, also over one that was raised.
        zOrder = std::max(zOrder, covered->zOrder());
    } else {
        if (currentScreen) currentScreen->disableControl();
        addtrans();
    }
    dialogStack.push_back(dialog);
    addChild(dialog, zOrder);
    routeInput();
}

void ApplicationManager::removeDialog(BaseDialog* dialog) {
    if (dialogStack.empty()) return;
    const Shared<BaseDialog> kept(dialog);
    const bool wasOnTop = dialog == getTopDialog();
    dialog->removeFromParent();
    std::erase(dialogStack, kept);
    if (!wasOnTop) return;

    routeInput();
    if (BaseDialog* uncovered = getTopDialog()) {
        uncovered->enableControl();
    } else {
        if (currentScreen) currentScreen->enableControl();
        removeTrans();
    }
}

void ApplicationManager::addtrans() {
    ColourLayer* overlay = addBox(*this, kOverlayColour, Rect::at({}, kCanvas));
    overlay->setTag(kOverlayTag);
    overlay->setZOrder(z::kOverlay);
}

void ApplicationManager::removeTrans() {
    removeChildByTag(kOverlayTag);
}

void ApplicationManager::routeInput() {
    for (const auto& dialog : dialogStack) dialog->setTakesInput(dialog == getTopDialog());
    if (currentScreen && currentScreen->getLayer()) {
        currentScreen->getLayer()->setTakesInput(isViewInPlace && dialogStack.empty());
    }
}
