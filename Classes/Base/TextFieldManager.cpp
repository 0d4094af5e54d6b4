/*
 * Gives the focus to one of a form's fields at a time and slides the form with the keyboard. A
 * touch is offered to the fields in the order added; the one hit is remembered by its index and
 * attached to the keyboard. A keyboard notice is then measured against that field, and the form is
 * lifted if it is covered. Hiding takes the form back to the place noted at construction.
 */
#include "Base/TextFieldManager.h"

#include <cmath>

#include "Scene/Director.h"

namespace {

// Between the keyboard and the field above it.
constexpr float kClearance = 50;
constexpr float kRefocusSeconds = 0.15f;
constexpr int kLiftTag = 1;

// Leaves x alone, as the keyboard also goes while a screen slides sideways.
engine::Action moveToY(double seconds, float y) {
    // The outer function notes where the node stands, the inner one moves it from there: from 0 to
    // 200, a progress of 0.25 gives 50.
    return {{{seconds, [y](Node& start) -> engine::Action::Tween {
                  return [y, from = start.position().y](Node& node, float progress) {
                      node.setY(std::lerp(from, y, progress));
                  };
              }}}};
}

}  // namespace

TextFieldManager::TextFieldManager(Node* form) : form(form), formOrigin(form->position()) {
    engine::Director::get().input().observeKeyboard(this);
}

void TextFieldManager::addTextField(const Weak<TextFieldLayer>& field) {
    if (field) fields.push_back(field);
}

void TextFieldManager::requestRelease() {
    fields.clear();
    focusedIndex = kNoField;
    form = nullptr;
}

TextFieldLayer* TextFieldManager::fieldAt(int index) const {
    // Null means either that no field has the focus or that the field is gone.
    return index == kNoField ? nullptr : fields[index].get();
}

int TextFieldManager::focusFieldAt(Point canvasPoint) {
    for (int index = 0; index < std::ssize(fields); ++index) {
        // Fields after the one hit are not asked and so keep their focus; onTouch takes it from
        // the one that had it.
        if (fields[index] && fields[index]->onTouch(canvasPoint)) return index;
    }
    return kNoField;
}

void TextFieldManager::onTouch(Point canvasPoint) {
    if (!touchEnabled || !form) return;
    const int hitIndex = focusFieldAt(canvasPoint);
    TextFieldLayer* hit = fieldAt(hitIndex);
    TextFieldLayer* focused = fieldAt(focusedIndex);

    if (!hit) {
        // Works on the old focusedIndex, which is therefore replaced only further down.
        closeKeyboard();
    } else if (hit == focused) {
        hit->onTouchMe(form->toLocal(canvasPoint));
    } else if (focused) {
        focused->setFocus(false);
        // The height is zero until a keyboard has been shown; the first notice then does the
        // lifting.
        if (keyboardHeight > 0) followFocus(*hit);
    }
    // Set before attach, so that a keyboard notice coming during it finds the new field.
    focusedIndex = hitIndex;
    if (hit) hit->getTextFieldTTF()->attach();
}

void TextFieldManager::closeKeyboard() {
    TextFieldLayer* field = fieldAt(focusedIndex);
    if (!field) return;
    field->setFocus(false);
    field->getTextFieldTTF()->detach();
}

void TextFieldManager::followFocus(const TextFieldLayer& field) {
    // The y of the form at which the field would rest on the keyboard. With the form at 300, its
    // origin at 100 and 80 covered, this is 380, so the form goes to 430. A result below 100 sends
    // it back to 100.
    const float onKeyboard = form->position().y + getDiffY(field, keyboardHeight);
    moveForm(formOrigin.y < onKeyboard ? onKeyboard + kClearance : formOrigin.y, kRefocusSeconds);
}

void TextFieldManager::keyboardWillShow(const engine::KeyboardNotice& notice) {
    keyboardWillShowWithH(notice.end.top(), notice.seconds);
}

void TextFieldManager::keyboardWillHide(const engine::KeyboardNotice& notice) {
    keyboardWillHideWithH(notice.end.top(), notice.seconds);
}

void TextFieldManager::keyboardWillShowWithH(float height, float duration) {
    keyboardHeight = height;
    const TextFieldLayer* field = fieldAt(focusedIndex);
    if (!field || !form) return;
    const float covered = getDiffY(*field, height);
    // With 30 covered the form rises by 80. A second notice of the same height then finds the
    // field 50 clear and moves nothing.
    if (covered > 0) moveForm(form->position().y + covered + kClearance, duration);
}

void TextFieldManager::keyboardWillHideWithH(float /*height*/, float duration) {
    if (form) moveForm(formOrigin.y, duration);
}

float TextFieldManager::getDiffY(const TextFieldLayer& field, float height) {
    // In the field's own space its lower edge is at 0, so the local y is the distance: an edge at
    // 200 and a height of 260.7 give 60.
    return field.toLocal({0, std::trunc(height)}).y;
}

void TextFieldManager::moveForm(float y, float duration) {
    // Two moves at once would both set y.
    form->stopActions(kLiftTag);
    form->run(moveToY(duration, y), kLiftTag);
}
