#pragma once

#include <string>

#include "Render/TextLayout.h"
#include "Scene/Node.h"

namespace engine {

enum class Alignment { Left = 0, Centre = 1, Right = 2 };
enum class VerticalAlignment { Top, Middle };

struct Font {
    // Empty for the platform's default font.
    std::string file;
    float size = 0;
};

// A text, white and anchored at its centre until told otherwise. Its size is that of its box, or
// of its lines where the box leaves a side open; an empty text without a box has no size.
class Label : public Node {
public:
    static Shared<Label> create(std::string text, const Font& font);
    Label(std::string text, const Font& font);

    const std::string& text() const { return text_; }
    void setText(std::string text);

    Colour colour() const { return colour_; }
    void setColour(Colour colour);
    // A thin rim round the letters, which sets them off from a ground of a similar colour.
    void setOutline(Colour colour);

    void setAlignment(Alignment horizontal, VerticalAlignment vertical = VerticalAlignment::Top);

    // A side of 0 follows the text. Lines wrap at the width, and only whole lines are shown,
    // though never fewer than one.
    void setBox(Size box);
    // Wraps longer lines while the label stays as wide as its widest line.
    void setMaxLineWidth(float width);
    // Lines break at blanks, and inside a word only when that is wider than a line. With this, the
    // last line of a box is filled to its end instead of leaving out a word that does not fit.
    void setBreaksAnywhere(bool anywhere);

    float lineHeight() const;
    void setLineHeight(float height);

    // How many lines are shown, and whether the box leaves any out.
    int lineCount() const;
    bool isCutOff() const;

protected:
    void draw(Painter& painter, const Transform& toPixels) override;

private:
    Wrapping wantedWrapping() const;
    void rewrap();
    void resize();
    void drawLines(Painter& painter, const Transform& toPixels, Colour colour);

    std::string text_;
    Typeface& typeface_;
    float fontSize_;
    float lineHeight_;
    Colour colour_ = kWhite;
    Colour outline_ = kTransparent;
    Alignment alignment_ = Alignment::Left;
    VerticalAlignment verticalAlignment_ = VerticalAlignment::Top;
    Size box_;
    float maxLineWidth_ = 0;
    bool breaksAnywhere_ = false;
    Wrapping wrapping_;
    TextLayout layout_;
};

}  // namespace engine
