#include "Base/Elements.h"

#include <cstdlib>

#include "Core/Log.h"
#include "Utils/Util.h"

namespace {

template <class T>
Shared<T> required(Shared<T> node, const std::string& path) {
    if (node) return node;
    engine::logWarning("The app is damaged: its picture " + path + " cannot be loaded");
    std::_Exit(EXIT_FAILURE);
}

}  // namespace

Label* addLabel(Node& parent, const std::string& text, const TextStyle& style, Point position,
                Point anchor) {
    // The text comes last, so that it is laid out once.
    Label* label = parent.add(Label::create("", {style.font, style.size}), position);
    label->setAnchor(anchor);
    label->setColour(style.colour);
    label->setAlignment(style.alignment, style.verticalAlignment);
    label->setBreaksAnywhere(style.breaksAnywhere);
    label->setLineHeight(label->lineHeight() * style.lineSpacing);
    label->setMaxLineWidth(style.maxLineWidth);
    label->setBox({style.boxWidth, style.boxLines * label->lineHeight()});
    label->setText(text);
    Util::reScaleSprite(label);
    return label;
}

Label* addLabel(Node& parent, Text text, const TextStyle& style, Point position, Point anchor) {
    return addLabel(parent, Res::getString(text), style, position, anchor);
}

void setLabel(Node& parent, int tag, const std::string& text) {
    parent.childByTag<Label>(tag)->setText(text);
}

Shared<Sprite> loadSprite(const std::string& path) {
    return required(Sprite::create(path), path);
}

Shared<NineSlice> loadPanel(const std::string& path, const Rect& capInsets, Size size) {
    return required(NineSlice::create(path, capInsets, size), path);
}

Sprite* addSprite(Node& parent, Img picture, Point position, Point anchor, float scale) {
    Sprite* sprite = addBackdrop(parent, picture, position, anchor);
    sprite->setScale(scale);
    Util::reScaleSprite(sprite);
    return sprite;
}

Sprite* addBackdrop(Node& parent, Img picture, Point position, Point anchor) {
    Sprite* sprite = parent.add(loadSprite(Res::getImg(picture)), position);
    sprite->setAnchor(anchor);
    return sprite;
}

NineSlice* addPanel(Node& parent, Img picture, const Rect& capInsets, const Rect& area) {
    return parent.add(loadPanel(Res::getImg(picture), capInsets, area.size()), area.centre());
}

BaseButtonScale* addButton(Node& parent, Img picture, const std::string& text,
                           const ButtonStyle& style, Point centre) {
    const std::string path = Res::getImg(picture);
    const auto button = BaseButtonScale::create(path, style.capInsets, style.size, text, style.font,
                                                style.fontSize, style.textColour);
    return parent.add(required(button, path), centre);
}

ColourLayer* addBox(Node& parent, Colour colour, const Rect& area) {
    return parent.add(ColourLayer::create(colour, area.size()), area.origin());
}

ColourLayer* addRule(Node& parent, Point start, float length, Colour colour) {
    return addBox(parent, colour, Rect::at(start, {length, kRuleThickness}));
}

ColourLayer* addUprightRule(Node& parent, Point start, float length, Colour colour) {
    return addBox(parent, colour, Rect::at(start, {kRuleThickness, length}));
}

ColourLayer* addSectionHeader(Node& parent, Text caption, float y) {
    ColourLayer* header =
        addBox(parent, colour::kHeader, {0, y, kCanvas.width, kSectionHeaderHeight});
    addLabel(*header, caption, {font::kBold, 30, colour::kHeaderText}, {20, 36}, kMiddleLeft);
    return header;
}
