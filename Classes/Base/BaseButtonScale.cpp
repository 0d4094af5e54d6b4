#include "Base/BaseButtonScale.h"

#include "Utils/Util.h"

Shared<BaseButtonScale> BaseButtonScale::create(const std::string& image, const Rect& capInsets,
                                                Size size, const std::string& text,
                                                const std::string& fontFile, float fontSize,
                                                Colour textColour) {
    const auto texture = engine::Texture::load(image);
    if (!texture) return nullptr;
    auto button = make<BaseButtonScale>(texture, capInsets, size);
    if (!text.empty()) {
        button->label = button->add(Label::create(text, {fontFile, fontSize}), size.centre());
        button->label->setColour(textColour);
        Util::reScaleSprite(button->label.get());
    }
    return button;
}

bool BaseButtonScale::isTouch(Point point, Point margin) const {
    return Rect::around(position(), {size().width + margin.x, size().height + margin.y})
        .encloses(point);
}

void BaseButtonScale::setString(const std::string& text) {
    if (label) label->setText(text);
}
