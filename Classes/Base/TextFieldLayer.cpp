/*
 * Builds a one-line field from two backgrounds, a clipped text and a blinking caret, and keeps the
 * caret in step with the text. A tap becomes a caret index by comparing its x with the widths of
 * the text's beginnings, and updatePosition turns the index back into an x. The text node holds a
 * link to the field, through which its changes lead to updatePosition.
 */
#include "Base/TextFieldLayer.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "Core/Utf.h"

namespace {

constexpr Rect kBoxInsets{15, 15, 10, 10};
constexpr float kMargin = 10;
constexpr float kCaretWidth = 2;
// Reaches as high and as low as a Vietnamese line does.
constexpr const char* kLineSample = "HÝ lỵ";
// In a text no longer than this a tap leaves the caret alone.
constexpr std::size_t kShortText = 2;

// The positions, in units, before every character and after the last.
std::vector<int> characterBoundaries(std::u16string_view units) {
    std::vector<int> boundaries;
    for (int index = 0; index < std::ssize(units); ++index) {
        // No boundary stands before the second half of a character: "a", an emoji and "b" give 0,
        // 1, 3 and 4.
        if (!engine::isTrailSurrogate(units[index])) boundaries.push_back(index);
    }
    boundaries.push_back(static_cast<int>(units.size()));
    return boundaries;
}

}  // namespace

Shared<TextFieldLayer> TextFieldLayer::create(const std::string& placeholder,
                                              const std::string& fontFile, float fontSize, Size box,
                                              Alignment alignment, const std::string& bgImage,
                                              const std::string& focusBgImage,
                                              Colour placeholderColour, Colour textColour) {
    const auto background = NineSlice::create(bgImage, kBoxInsets, box);
    const auto focusBackground = NineSlice::create(focusBgImage, kBoxInsets, box);
    if (!background || !focusBackground) return nullptr;

    auto field = make<TextFieldLayer>(engine::Font{fontFile, fontSize}, alignment, background,
                                      focusBackground, textColour);
    field->textNode->setPlaceholderColour(placeholderColour);
    field->textNode->setPlaceholder(placeholder);
    return field;
}

// Members are set in the order of their declaration, so the font is in place when textNode is made
// from it. The parameters of the same names have been moved from by then, hence this->font and
// this->background.
TextFieldLayer::TextFieldLayer(engine::Font font, Alignment alignment, Shared<Node> background,
                               Shared<Node> focusBackground, Colour textColour)
    : font(std::move(font)),
      alignment(alignment),
      background(std::move(background)),
      focusBackground(std::move(focusBackground)),
      textNode(make<TextFieldExTTF>(this->font)) {
    const Size box = this->background->size();
    Node::setSize(box);
    add(this->background, box.centre());
    add(this->focusBackground, box.centre());

    const float lineHeight = measure(kLineSample).height;
    const float lineY = (box.height - lineHeight) / 2;
    // The text is clipped 10 short of either side: a box 300 wide shows 280 of it.
    clipView = GestureScrollView::create({box.width - 2 * kMargin, lineHeight});
    clipView->setDirection(GestureScrollView::Direction::Horizontal);
    // updatePosition places the text, so drags must not scroll it.
    clipView->setTouchEnabled(false);
    add(clipView, {kMargin, lineY});

    textNode->setAnchor(kBottomLeft);
    textNode->setTextColour(textColour);
    clipView->addChild(textNode);

    caret = ColourLayer::create(textColour, {kCaretWidth, lineHeight});
    add(caret, {0, lineY});

    textNode->ownerField = this;
    setFocus(false);
}

void TextFieldLayer::onEnter() {
    using namespace engine;
    // One blink takes 0.4 + 0.7 + 0.4 + 0.5 = 2 seconds. It goes on without the focus too;
    // setFocus just hides the caret.
    caret->run(forever(sequence({fadeIn(0.4), delay(0.7), fadeOut(0.4), delay(0.5)})));
}

void TextFieldLayer::setString(const std::string& text) {
    caretX = -1;
    // Reset before the text changes, as the old index may lie past the end of the new text.
    textNode->caretIndex = TextFieldExTTF::kCaretAtEnd;
    textNode->setString(text);
}

bool TextFieldLayer::onTouch(Point canvasPoint) {
    const bool isHit = Rect::at({}, size()).contains(toLocal(canvasPoint));
    setFocus(isHit);
    return isHit;
}

void TextFieldLayer::setFocus(bool focus) {
    if (!focus) textNode->caretIndex = TextFieldExTTF::kCaretAtEnd;
    background->setVisible(!focus);
    focusBackground->setVisible(focus);
    caret->setVisible(focus);
    textNode->setFocus(focus);
}

void TextFieldLayer::onTouchMe(Point point) {
    const std::u16string units = textNode->getU16String();
    // Without the focus the units may be the placeholder's, and a secure text is edited at its end
    // only.
    if (!textNode->hasFocus || textNode->isSecure() || units.size() <= kShortText) return;

    // From the parent's space to the text's: for a field at 100 and a text shifted by -50, a tap
    // at 200 lies at 200 - 100 - 10 + 50 = 140.
    const float x = point.x - position().x - kMargin - textNode->position().x;
    const auto edge = [&](int index) {
        return widthOf(std::u16string_view(units).substr(0, index));
    };
    const std::vector<int> boundaries = characterBoundaries(units);
    // The end of the character under the tap; the last one's for a tap beyond the text.
    const auto after =
        std::ranges::lower_bound(boundaries.begin() + 1, boundaries.end() - 1, x, {}, edge);
    // The search starts at the second boundary, so there is one before its result even for a tap
    // left of the text.
    const int before = *(after - 1);
    // The nearer edge wins: for a character from 30 to 50, a tap at 38 puts the caret before it
    // and one at 40 after it.
    const int index = x < (edge(before) + edge(*after)) / 2 ? before : *after;

    // Stored as kCaretAtEnd, the caret stays at the end while the text grows.
    textNode->caretIndex = index == boundaries.back() ? TextFieldExTTF::kCaretAtEnd : index;
    updatePosition();
}

void TextFieldLayer::updatePosition() {
    const Size text = textNode->size();
    const float width = text.width > 0 ? text.width : measure(textNode->placeholder()).width;
    const float visibleWidth = clipView->size().width;
    const float spareWidth = visibleWidth - width;
    clipView->setContentSize({std::max(width, visibleWidth), text.height});
    // A text 400 wide in a view of 280 starts at -120, so that its end shows; one 100 wide and
    // centred starts at 90. The caret is placed from this x, so it has to be set first.
    textNode->setX(spareWidth < 0 ? spareWidth : alignedX(spareWidth));

    if (textNode->getString().empty()) {
        // Where a text of no width would stand: in a view of 280 that is 10, 150 or 290 for left,
        // centre and right.
        caret->setX(kMargin + alignedX(visibleWidth));
    } else if (textNode->editsAtEnd()) {
        caret->setX(kMargin + textNode->position().x + text.width + 1);
    } else {
        calculatorcurX();
        caret->setX(caretX);
    }
}

void TextFieldLayer::calculatorcurX() {
    // Needs a caret inside the text: kCaretAtEnd would become a huge count here and measure the
    // whole text.
    const float before = widthOf(textNode->getU16String().substr(0, textNode->caretIndex));
    caretX = kMargin + textNode->position().x + before - kCaretWidth / 2;
}

float TextFieldLayer::alignedX(float spareWidth) const {
    if (alignment == Alignment::Left) return 0;
    return alignment == Alignment::Centre ? spareWidth / 2 : spareWidth;
}

// Makes a label just to read its size. The binary search in onTouchMe keeps the number of these
// low.
Size TextFieldLayer::measure(const std::string& text) const {
    return Label::create(text, font)->size();
}

float TextFieldLayer::widthOf(std::u16string_view units) const {
    return measure(engine::toUtf8(units)).width;
}
