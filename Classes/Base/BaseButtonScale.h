#pragma once

#include <string>

#include "Utils/Prelude.h"

// A stretchable picture with a centred text. It listens to nothing: its owner asks isTouch.
class BaseButtonScale : public NineSlice {
public:
    // Null when the picture cannot be loaded.
    static Shared<BaseButtonScale> create(const std::string& image, const Rect& capInsets,
                                          Size size, const std::string& text,
                                          const std::string& fontFile, float fontSize,
                                          Colour textColour = kWhite);
    using NineSlice::NineSlice;

    // The point is in the parent's space; the edges do not count. The margin is added to the size.
    bool isTouch(Point point, Point margin = {}) const;

    // A button that was made without a text never gets one.
    void setString(const std::string& text);
    std::string getString() const { return label ? label->text() : ""; }

private:
    Weak<Label> label;
};
