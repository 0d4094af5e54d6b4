#pragma once

#include <string>
#include <string_view>

#include "Base/GestureScrollView.h"
#include "Base/TextFieldExTTF.h"
#include "Utils/Prelude.h"

// A boxed one-line text field with a caret, placed by its lower left corner. A text that is too
// long shows its end. A TextFieldManager gives it the focus and the keyboard.
class TextFieldLayer : public Node {
public:
    // Null when a background cannot be loaded.
    static Shared<TextFieldLayer> create(const std::string& placeholder,
                                         const std::string& fontFile, float fontSize, Size box,
                                         Alignment alignment, const std::string& bgImage,
                                         const std::string& focusBgImage, Colour placeholderColour,
                                         Colour textColour);
    TextFieldLayer(engine::Font font, Alignment alignment, Shared<Node> background,
                   Shared<Node> focusBackground, Colour textColour);

    TextFieldExTTF* getTextFieldTTF() const { return textNode.get(); }
    const std::string& getString() const { return textNode->getString(); }
    // Puts the caret at the end.
    void setString(const std::string& text);

    // Takes the focus when the point is on the box and gives it up otherwise; true for the first.
    bool onTouch(Point canvasPoint);
    void setFocus(bool focus);
    // Moves the caret to a tap, given in the parent's space.
    void onTouchMe(Point point);
    // Places the text and the caret.
    void updatePosition();

protected:
    void onEnter() override;

private:
    Size measure(const std::string& text) const;
    float widthOf(std::u16string_view units) const;
    float alignedX(float spareWidth) const;
    void calculatorcurX();

    engine::Font font;
    Alignment alignment;
    Shared<Node> background;
    Shared<Node> focusBackground;
    Shared<TextFieldExTTF> textNode;
    Shared<GestureScrollView> clipView;
    Shared<Node> caret;
    // Of a caret inside the text.
    float caretX = -1;
};
