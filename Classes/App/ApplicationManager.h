#pragma once

#include <vector>

#include "Base/BaseDialog.h"
#include "Base/BaseScreen.h"

// The scene: a stack of screens, of which only the top one has a view, under a stack of modal
// dialogs. It owns both. Input goes to the top dialog, or without one to the current screen once
// its view is in place, and to nothing else.
class ApplicationManager : public Node {
public:
    static constexpr int kOverlayTag = 7658;

    ApplicationManager();
    ~ApplicationManager() override;

    void switchScreen(const Shared<BaseScreen>& screen) {
        switchScreenWithAni(screen, BaseScreen::kNoSlide);
    }
    void switchScreenWithAni(const Shared<BaseScreen>& screen,
                             int direction = BaseScreen::kFromRight, bool callOnCreate = true);
    void finishCurrentScreen();

    // Moves a screen of the stack to the top, or pushes one that is not on it.
    void bringScreen(BaseScreen* screen);
    // Closes a screen wherever it is on the stack.
    void finishScreen(BaseScreen* screen);
    // Takes a screen off the stack without telling it.
    void removeScreen(BaseScreen* screen);

    virtual void addDialog(const Shared<BaseDialog>& dialog);
    virtual void removeDialog(BaseDialog* dialog);

    BaseScreen* getCurrentScreen() const { return currentScreen.get(); }
    BaseDialog* getTopDialog() const {
        return dialogStack.empty() ? nullptr : dialogStack.back().get();
    }

protected:
    // Every 0.1 s.
    virtual void tick(float dt);

private:
    void buildView(BaseScreen& screen);
    void removeView(BaseScreen& screen);
    void slide(BaseScreen& screen, const engine::Action& action,
               void (ApplicationManager::*onEnd)(BaseScreen&));
    void revealTopScreen(const engine::Action* slideIn);
    void announceView();
    void endAniHide(BaseScreen& screen);
    void endAniShow(BaseScreen& screen);
    void endAniFinish(BaseScreen& screen);

    void addtrans();
    void removeTrans();
    void routeInput();

    Shared<BaseScreen> currentScreen;
    std::vector<Shared<BaseDialog>> dialogStack;
    std::vector<Shared<BaseScreen>> screenStack;
    // The screens whose views are still sliding out: covered ones, and closed ones.
    std::vector<Shared<BaseScreen>> hidingScreens;
    std::vector<Shared<BaseScreen>> finishingScreens;
    bool isViewInPlace = false;
};
