#pragma once

#include <cstdint>
#include <string>

#include "Utils/Prelude.h"
#include "Widgets/CircleClip.h"

// Components from 0 to 1.
struct FloatColour {
    float red = 0;
    float green = 0;
    float blue = 0;
    float alpha = 0;
};

class Util {
public:
    // Undoes the stretch of the canvas, so that the node keeps its proportions on any screen.
    // It multiplies the scale: a node is corrected once, after its own scale has been set.
    static void reScaleSprite(Node* node);

    // 1234567 gives "1.234.567".
    static std::string convertMoney(std::int64_t amount);
    // Rounds down, and stops at the ends of the range.
    static std::int64_t wholeCoins(double amount);

    // The point is in the space of the node's parent. Edges count; a hidden node is never hit.
    static bool isTouch(const Node* node, Point point);
    static bool isTouch(const Node* node, Size box, Point point);

    static std::int64_t systemCurrentMilisecond();
    // Also true when the clock has been set back, which would otherwise prolong the wait.
    static bool hasElapsed(std::int64_t sinceMs, std::int64_t intervalMs);

    // The picture fitted into a circle; an empty circle when there is no picture.
    static Shared<engine::CircleClip> createCircleImage(const Shared<Sprite>& sprite, float radius);
    static Shared<engine::CircleClip> createCircleImage(const std::string& file, float radius);

    static FloatColour RGB24F(Colour colour);
    static FloatColour RGB24F(int red, int green, int blue, int alpha);

    // The first four bytes, the most significant first.
    static int byteToInt(const char* bytes);
};
