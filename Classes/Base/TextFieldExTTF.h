#pragma once

#include <string>

#include "Utils/Prelude.h"
#include "Widgets/TextInput.h"

class TextFieldLayer;

// The text of a TextFieldLayer, which can be edited anywhere through a caret.
class TextFieldExTTF : public engine::TextInput {
public:
    static constexpr int kCaretAtEnd = -1;

    using TextInput::TextInput;

    // What is shown: the placeholder, the text or its bullets.
    std::u16string getU16String() const;
    // The placeholder is hidden while the node has the focus.
    void setFocus(bool focus);

    void insertText(const std::string& text) override;
    void deleteBackward() override;

protected:
    void didChange() override;

private:
    friend class TextFieldLayer;

    bool editsAtEnd() const;

    // The UTF-16 units before the caret, which never stands inside a character.
    int caretIndex = kCaretAtEnd;
    bool hasFocus = false;
    Weak<TextFieldLayer> ownerField;
};
