/*
 * Keeps the typed text apart from what the label shows. Setters and typing change the stored state
 * and then call refresh, which chooses between placeholder, bullets and plain text and reports
 * through didChange.
 */
#include "Widgets/TextInput.h"

#include <utility>

#include "Scene/Director.h"

namespace engine {
namespace {

constexpr std::string_view kBullet = "•";

bool continuesCharacter(char byte) {
    // In UTF-8 the bytes after a character's first have 10 as their top bits: "é" is C3 A9, where
    // A9 continues and C3 starts.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

std::string bullets(std::size_t count) {
    std::string text;
    while (count-- > 0) text += kBullet;
    return text;
}

}  // namespace

void TextInput::setString(std::string text) {
    typed_ = std::move(text);
    refresh();
}

void TextInput::setTextColour(Colour colour) {
    textColour_ = colour;
    refresh();
}

void TextInput::setPlaceholder(std::string text) {
    placeholder_ = std::move(text);
    refresh();
}

void TextInput::setPlaceholderColour(Colour colour) {
    placeholderColour_ = colour;
    refresh();
}

void TextInput::setShowsPlaceholder(bool shows) {
    showsPlaceholder_ = shows;
    refresh();
}

void TextInput::setSecure(bool secure) {
    isSecure_ = secure;
    refresh();
}

void TextInput::attach() {
    Director::get().input().attach(this);
}

void TextInput::detach() {
    Director::get().input().detach(this);
}

void TextInput::onExit() {
    Label::onExit();
    detach();
}

std::string TextInput::firstLine(std::string_view text) {
    return std::string(text.substr(0, text.find_first_of("\r\n")));
}

void TextInput::insertText(const std::string& text) {
    const std::string line = firstLine(text);
    setString(typed_ + line);
    // A shorter line means that a break was cut off: "ab\ncd" adds "ab" and detaches.
    if (line.size() < text.size()) detach();
}

void TextInput::deleteBackward() {
    if (typed_.empty()) return;
    // Steps back to the first byte of the last character, so that no half character stays: "aé"
    // has three bytes, start goes from 2 to 1, and "a" is left.
    std::size_t start = typed_.size() - 1;
    while (start > 0 && continuesCharacter(typed_[start])) --start;
    setString(typed_.substr(0, start));
}

void TextInput::refresh() {
    if (typed_.empty() && showsPlaceholder_) {
        setText(placeholder_);
        setColour(placeholderColour_);
    } else {
        setText(isSecure_ ? bullets(typed_.size()) : typed_);
        setColour(textColour_);
    }
    didChange();
}

}  // namespace engine
