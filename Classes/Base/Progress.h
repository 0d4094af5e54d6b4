/*
 * Declares a loading dialog that is shown and hidden through static calls, with a weak pointer to
 * the current one.
 */
#pragma once

#include "Base/BaseDialog.h"

// The one modal spinner.
class Progress : public BaseDialog {
public:
    // Does nothing while a spinner is shown.
    static void show(bool backKeyCloses);
    static void hide();
    static bool isShowing() { return static_cast<bool>(mInstance); }
    // Null when no spinner is shown.
    static Weak<Progress> shown() { return mInstance; }

    static Shared<Progress> create() { return make<Progress>(); }
    Progress();

    void onKeyReleased(Key key) override;

private:
    void onExit() override;
    void endLoop();

    static Weak<Progress> mInstance;

    Sprite* spinnerSprite;
    // Set by show; stays true after a plain create.
    bool backKeyCloses = true;
};
