#pragma once

#include <vector>

#include "Base/TextFieldLayer.h"
#include "Scene/Input.h"
#include "Utils/Prelude.h"

// Gives the focus and the keyboard to the tapped field of a form, and lifts the form so that the
// keyboard does not cover that field. The form's owner keeps it; form and fields may go first.
class TextFieldManager : public Counted, public engine::KeyboardObserver {
public:
    // The form returns to where it stands now.
    static Shared<TextFieldManager> create(Node* form) { return make<TextFieldManager>(form); }
    explicit TextFieldManager(Node* form);

    // Ignores null.
    void addTextField(const Weak<TextFieldLayer>& field);
    void enableTouch() { touchEnabled = true; }
    void disableTouch() { touchEnabled = false; }
    // Forgets the form and its fields.
    void requestRelease();

    void onTouch(Point canvasPoint);
    void closeKeyboard();

    void keyboardWillShow(const engine::KeyboardNotice& notice) override;
    void keyboardWillHide(const engine::KeyboardNotice& notice) override;
    // The height is the canvas y of the keyboard's top edge.
    void keyboardWillShowWithH(float height, float duration);
    void keyboardWillHideWithH(float height, float duration);

    // How far that height lies above the field's lower edge.
    static float getDiffY(const TextFieldLayer& field, float height);

private:
    static constexpr int kNoField = -1;

    TextFieldLayer* fieldAt(int index) const;
    int focusFieldAt(Point canvasPoint);
    void followFocus(const TextFieldLayer& field);
    void moveForm(float y, float duration);

    Weak<Node> form;
    std::vector<Weak<TextFieldLayer>> fields;
    bool touchEnabled = true;
    int focusedIndex = kNoField;
    float keyboardHeight = 0;
    Point formOrigin;
};
