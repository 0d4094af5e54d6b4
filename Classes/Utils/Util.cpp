#include "Utils/Util.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Scene/Director.h"
#include "Services/Services.h"
#include "Utils/StringUtil.h"

void Util::reScaleSprite(Node* node) {
    const float sx = engine::Director::get().scaleX();
    const float sy = engine::Director::get().scaleY();
    if (sx < sy) {
        node->setScale(node->scaleX(), node->scaleY() * (sx / sy));
    } else {
        node->setScale(node->scaleX() * (sy / sx), node->scaleY());
    }
}

std::string Util::convertMoney(std::int64_t amount) {
    return StringUtil::groupDigits(std::to_string(amount));
}

std::int64_t Util::wholeCoins(double amount) {
    using Limits = std::numeric_limits<std::int64_t>;
    if (amount >= static_cast<double>(Limits::max())) return Limits::max();
    if (amount <= static_cast<double>(Limits::min())) return Limits::min();
    return static_cast<std::int64_t>(std::floor(amount));
}

bool Util::isTouch(const Node* node, Point point) {
    const Size scaled = node->scaledSize();
    const Point anchor{scaled.width * node->anchor().x, scaled.height * node->anchor().y};
    return node->isVisible() && Rect::at(node->position() - anchor, node->size()).contains(point);
}

bool Util::isTouch(const Node* node, Size box, Point point) {
    const Point toCentre = kCentre - node->anchor();
    const Point offset{toCentre.x * node->size().width, toCentre.y * node->size().height};
    return node->isVisible() && Rect::around(node->position() + offset, box).contains(point);
}

std::int64_t Util::systemCurrentMilisecond() {
    return engine::services().clock.millisecondsSinceEpoch();
}

bool Util::hasElapsed(std::int64_t sinceMs, std::int64_t intervalMs) {
    const std::int64_t elapsed = systemCurrentMilisecond() - sinceMs;
    return elapsed >= intervalMs || elapsed < 0;
}

Shared<engine::CircleClip> Util::createCircleImage(const Shared<Sprite>& sprite, float radius) {
    if (!sprite) return engine::CircleClip::create(0);
    auto circle = engine::CircleClip::create(radius);
    sprite->setScale(2 * radius / std::max(sprite->size().width, sprite->size().height));
    circle->add(sprite, {radius, radius});
    return circle;
}

Shared<engine::CircleClip> Util::createCircleImage(const std::string& file, float radius) {
    return createCircleImage(Sprite::create(file), radius);
}

FloatColour Util::RGB24F(Colour colour) {
    return RGB24F(colour.red, colour.green, colour.blue, colour.alpha);
}

FloatColour Util::RGB24F(int red, int green, int blue, int alpha) {
    return {red / 255.0f, green / 255.0f, blue / 255.0f, alpha / 255.0f};
}

int Util::byteToInt(const char* bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | static_cast<unsigned char>(bytes[i]);
    return static_cast<int>(value);
}
