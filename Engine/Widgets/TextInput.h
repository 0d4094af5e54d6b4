#pragma once

#include <string>
#include <string_view>

#include "Scene/Input.h"
#include "Widgets/Label.h"

namespace engine {

// One line of text that is typed at its end while the node is attached to the keyboard. `text()`
// is what it shows: the placeholder while it is empty, one bullet a byte while it is secure.
class TextInput : public Label, public TextReceiver {
public:
    explicit TextInput(const Font& font) : Label("", font) {}

    // What was typed.
    const std::string& getString() const { return typed_; }
    void setString(std::string text);
    void setTextColour(Colour colour);

    const std::string& placeholder() const { return placeholder_; }
    void setPlaceholder(std::string text);
    void setPlaceholderColour(Colour colour);

    bool isSecure() const { return isSecure_; }
    void setSecure(bool secure);

    void attach();
    // Also happens when the node leaves the scene.
    void detach();

    // A line break ends the inserted text and detaches the node.
    void insertText(const std::string& text) override;
    void deleteBackward() override;

protected:
    static std::string firstLine(std::string_view text);

    void onExit() override;
    void setShowsPlaceholder(bool shows);
    // Runs after every change to what is shown.
    virtual void didChange() {}

private:
    void refresh();

    std::string typed_;
    std::string placeholder_;
    Colour textColour_ = kWhite;
    Colour placeholderColour_ = kWhite;
    bool showsPlaceholder_ = true;
    bool isSecure_ = false;
};

}  // namespace engine
