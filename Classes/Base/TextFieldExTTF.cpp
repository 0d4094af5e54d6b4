/*
 * Edits the text either at its end, which is left to TextInput, or at a caret inside it: there the
 * text is turned into UTF-16, changed at the caret index and written back with setString. A change
 * is passed on to the owning field, which places text and caret again.
 */
#include "Base/TextFieldExTTF.h"

#include "Base/TextFieldLayer.h"
#include "Core/Utf.h"

std::u16string TextFieldExTTF::getU16String() const {
    return engine::toUtf16(text());
}

void TextFieldExTTF::setFocus(bool focus) {
    hasFocus = focus;
    setShowsPlaceholder(!focus);
}

bool TextFieldExTTF::editsAtEnd() const {
    // An index at or past the last unit counts as the end too, which covers a text that has become
    // shorter.
    return caretIndex == kCaretAtEnd || isSecure() || caretIndex >= std::ssize(getU16String());
}

void TextFieldExTTF::insertText(const std::string& text) {
    const std::string line = firstLine(text);
    const bool endsLine = line.size() < text.size();
    if (editsAtEnd() || line.empty()) {
        if (editsAtEnd()) caretIndex = kCaretAtEnd;
        // A line break in the input gives up the focus.
        if (endsLine && ownerField) ownerField->setFocus(false);
        TextInput::insertText(text);
        return;
    }
    const std::u16string inserted = engine::toUtf16(line);
    std::u16string units = getU16String();
    units.insert(caretIndex, inserted);
    caretIndex += static_cast<int>(inserted.size());
    setString(engine::toUtf8(units));
}

void TextFieldExTTF::deleteBackward() {
    if (editsAtEnd()) {
        caretIndex = kCaretAtEnd;
        TextInput::deleteBackward();
        return;
    }
    if (caretIndex == 0) return;
    std::u16string units = getU16String();
    // A character may take two units. In "a", an emoji and "b" with the caret at 3, unit 2 is a
    // trail surrogate, so the caret goes to 1 and units 1 and 2 are erased.
    const int length = engine::isTrailSurrogate(units[caretIndex - 1]) ? 2 : 1;
    caretIndex -= length;
    setString(engine::toUtf8(units.erase(caretIndex, length)));
}

void TextFieldExTTF::didChange() {
    if (ownerField) ownerField->updatePosition();
}
