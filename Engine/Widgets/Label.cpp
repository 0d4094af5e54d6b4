/*
 * Turns a text into lines of glyphs and draws them from the top down. Setters that affect the
 * wrapping go through rewrap(), which lays the text out again if need be; resize() then fits the
 * node to its box or lines and asks for a redraw. Colours and alignment only need the redraw, as
 * they leave the layout alone.
 */
#include "Widgets/Label.h"

#include <algorithm>
#include <utility>

#include "Render/Painter.h"

namespace engine {
namespace {

constexpr float kOutlineWidth = 1.4f;
constexpr Point kAllRound[] = {{-1, -1}, {0, -1}, {1, -1}, {-1, 0},
                               {1, 0},   {-1, 1}, {0, 1},  {1, 1}};

// A box of n line heights must hold n lines, whatever the rounding.
constexpr float kLineTolerance = 0.01f;

float indent(Alignment alignment, float spareWidth) {
    if (alignment == Alignment::Left) return 0;
    return alignment == Alignment::Centre ? spareWidth / 2 : spareWidth;
}

}  // namespace

Shared<Label> Label::create(std::string text, const Font& font) {
    return make<Label>(std::move(text), font);
}

Label::Label(std::string text, const Font& font)
    : typeface_(Typeface::get(font.file)),
      fontSize_(font.size),
      lineHeight_(typeface_.lineHeight() * font.size) {
    setAnchor(kCentre);
    setText(std::move(text));
}

void Label::setText(std::string text) {
    // A new label starts with an empty text_, so creating one with an empty text ends here and
    // leaves the layout empty.
    if (text == text_) return;
    text_ = std::move(text);
    layout_ = layOut(text_, typeface_, fontSize_, wrapping_);
    resize();
}

void Label::setColour(Colour colour) {
    if (std::exchange(colour_, colour) != colour) redraw();
}

void Label::setOutline(Colour colour) {
    outline_ = colour;
    redraw();
}

void Label::setAlignment(Alignment horizontal, VerticalAlignment vertical) {
    alignment_ = horizontal;
    verticalAlignment_ = vertical;
    redraw();
}

void Label::setBox(Size box) {
    box_ = box;
    rewrap();
}

void Label::setMaxLineWidth(float width) {
    maxLineWidth_ = width;
    rewrap();
}

void Label::setBreaksAnywhere(bool anywhere) {
    breaksAnywhere_ = anywhere;
    rewrap();
}

float Label::lineHeight() const {
    return lineHeight_;
}

void Label::setLineHeight(float height) {
    lineHeight_ = height;
    rewrap();
}

int Label::lineCount() const {
    return static_cast<int>(layout_.lines.size());
}

bool Label::isCutOff() const {
    return layout_.isCutOff;
}

Wrapping Label::wantedWrapping() const {
    // The width of the box wins over the maximum line width.
    Wrapping wrapping{.width = box_.width > 0 ? box_.width : maxLineWidth_};
    wrapping.breaksAnywhere = breaksAnywhere_ && wrapping.width > 0;
    if (box_.height > 0 && lineHeight_ > 0) {
        const float lines = box_.height / lineHeight_ + kLineTolerance;
        wrapping.maxLines = static_cast<std::size_t>(std::max(lines, 1.0f));
    }
    return wrapping;
}

void Label::rewrap() {
    if (const Wrapping wanted = wantedWrapping(); wanted != wrapping_) {
        wrapping_ = wanted;
        layout_ = layOut(text_, typeface_, fontSize_, wrapping_);
    }
    // Needed even when the wrapping is the same: a new line height can change the label's height
    // without moving a break.
    resize();
}

void Label::resize() {
    setSize({box_.width > 0 ? box_.width : layout_.width,
             box_.height > 0 ? box_.height : static_cast<float>(lineCount()) * lineHeight_});
    redraw();
}

void Label::draw(Painter& painter, const Transform& toPixels) {
    if (outline_.alpha > 0) {
        // In whole pixels, so that the rim is equally thick all round.
        const float rim = std::max(std::round(kOutlineWidth * toPixels.a), 1.0f);
        for (const auto [x, y] : kAllRound) {
            // The shift stands on the left, so it applies after toPixels and counts in pixels.
            drawLines(painter, Transform{.tx = x * rim, .ty = y * rim} * toPixels,
                      outline_.faded(opacity()));
        }
    }
    // The letters come last, to lie over the eight shifted copies.
    drawLines(painter, toPixels, colour_.faded(opacity()));
}

void Label::drawLines(Painter& painter, const Transform& toPixels, Colour colour) {
    float top = size().height;
    if (verticalAlignment_ == VerticalAlignment::Middle) {
        // Text 40 high in a box of 100 starts at 70, with 30 free above and below.
        top = (top + static_cast<float>(lineCount()) * lineHeight_) / 2;
    }
    // Here y runs upward, so the baseline sinks by one line height per line.
    float baseline = top - lineHeight_ / 2 - typeface_.baselineDrop() * fontSize_;
    for (const TextLayout::Line& line : layout_.lines) {
        const Point origin{indent(alignment_, size().width - line.width), baseline};
        const TextRun run{typeface_, fontSize_, layout_.glyphsOf(line), origin};
        if (!painter.write(run, toPixels, colour)) redraw();
        baseline -= lineHeight_;
    }
}

}  // namespace engine
