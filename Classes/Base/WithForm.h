/*
 * Wraps an owner class so that its touch, control and keyboard hooks also reach a
 * TextFieldManager. The manager exists only once manageFields has been called; until then the
 * touch and control hooks just do what the owner does. Fields are made with addField, then handed
 * over together. The screen variant also lets go of the manager when its layer is destroyed.
 */
#pragma once

#include <string>

#include "Base/TextFieldLayer.h"
#include "Base/TextFieldManager.h"
#include "Res/Res.h"
#include "Res/Style.h"

// The last two members may be left out of a braced list, which gives centred text of size 30.
struct FieldStyle {
    Size box;
    Img background;
    Colour textColour;
    float fontSize = 30;
    Alignment alignment = Alignment::Centre;
};

// Gives a dialog text fields that take the focus and stay above the soft keyboard.
template <class Owner>
class WithForm : public Owner {
public:
    using Owner::Owner;

    void enableControl() override {
        Owner::enableControl();
        if (textFieldManager) textFieldManager->enableTouch();
    }

    void disableControl() override {
        Owner::disableControl();
        if (textFieldManager) textFieldManager->disableTouch();
    }

    // The hook brings no duration, so the form moves for keyboardSeconds. The owner's own version
    // is not called.
    void onShowKeyboard(bool shown, float height) override {
        if (!textFieldManager) return;
        if (shown) {
            textFieldManager->keyboardWillShowWithH(height, keyboardSeconds);
        } else {
            textFieldManager->keyboardWillHideWithH(height, keyboardSeconds);
        }
    }

    bool onTouchBegan(const Touch& touch) override {
        // The fields see the touch first but do not use it up: the owner gets it too, and its
        // answer decides.
        if (textFieldManager) textFieldManager->onTouch(touch.location);
        return Owner::onTouchBegan(touch);
    }

protected:
    // The form keeps the field; the plain pointer returned does not.
    static TextFieldLayer* addField(Node& form, const std::string& placeholder,
                                    const FieldStyle& style, Point lowerLeft) {
        // The same picture serves with and without the focus, so the caret is what marks the
        // focused field.
        const std::string background = Res::getImg(style.background);
        return form.add(TextFieldLayer::create(placeholder, font::kRegular, style.fontSize,
                                               style.box, style.alignment, background, background,
                                               colour::kPlaceholder, style.textColour),
                        lowerLeft);
    }

    // Call it once the form stands where it belongs: that is where it returns to.
    void manageFields(Node& form, std::initializer_list<TextFieldLayer*> fields) {
        // Made anew on each call, so the list has to name every field that is to be managed.
        textFieldManager = TextFieldManager::create(&form);
        for (TextFieldLayer* field : fields) textFieldManager->addTextField(field);
    }

    // Null before manageFields, hence the checks in the hooks.
    Shared<TextFieldManager> textFieldManager;
    float keyboardSeconds = 0.25f;
};

// The same for a screen, whose fields go with its view.
template <class Screen>
class FormScreen : public WithForm<Screen> {
public:
    void onDesTroyLayer() override {
        WithForm<Screen>::onDesTroyLayer();
        // Emptied before it is let go, so that even if something else still holds the manager, it
        // no longer moves the form.
        if (this->textFieldManager) this->textFieldManager->requestRelease();
        this->textFieldManager = nullptr;
    }
};
