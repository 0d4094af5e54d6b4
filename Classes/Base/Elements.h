#pragma once

#include <string>

#include "Base/BaseButtonScale.h"
#include "Res/Res.h"
#include "Res/Style.h"
#include "Utils/Prelude.h"

// What views are made of. Each function adds a node to `parent` and hands it back. Pictures and
// texts are corrected for the shape of the screen (Util::reScaleSprite) unless it says otherwise.

struct TextStyle {
    const char* font = font::kRegular;
    float size = 30;
    Colour colour = kWhite;
    Alignment alignment = Alignment::Left;
    VerticalAlignment verticalAlignment = VerticalAlignment::Top;
    bool breaksAnywhere = false;
    // A factor on the font's line height.
    float lineSpacing = 1;
    // Longer lines wrap, while the label stays as wide as its text.
    float maxLineWidth = 0;
    // A fixed width, and a fixed height in lines; 0 follows the text.
    float boxWidth = 0;
    int boxLines = 0;
};

Label* addLabel(Node& parent, const std::string& text, const TextStyle& style, Point position,
                Point anchor = kCentre);
Label* addLabel(Node& parent, Text text, const TextStyle& style, Point position,
                Point anchor = kCentre);
// For the labels of a reused row.
void setLabel(Node& parent, int tag, const std::string& text);

// An app whose own pictures are missing cannot run: these end it with a message.
Shared<Sprite> loadSprite(const std::string& path);
Shared<NineSlice> loadPanel(const std::string& path, const Rect& capInsets, Size size);
Sprite* addSprite(Node& parent, Img picture, Point position, Point anchor = kCentre,
                  float scale = 1);
// Not corrected: for bars and backgrounds, which stretch with the canvas.
Sprite* addBackdrop(Node& parent, Img picture, Point position, Point anchor = kCentre);
NineSlice* addPanel(Node& parent, Img picture, const Rect& capInsets, const Rect& area);

struct ButtonStyle {
    Size size;
    Rect capInsets = kButtonInsets;
    const char* font = font::kBold;
    float fontSize = 30;
    Colour textColour = kWhite;
};

BaseButtonScale* addButton(Node& parent, Img picture, const std::string& text,
                           const ButtonStyle& style, Point centre);

ColourLayer* addBox(Node& parent, Colour colour, const Rect& area);
// Thin lines, rightwards and upwards from `start`.
ColourLayer* addRule(Node& parent, Point start, float length = kCanvas.width,
                     Colour colour = colour::kRule);
ColourLayer* addUprightRule(Node& parent, Point start, float length, Colour colour = colour::kRule);
// A grey band across the canvas with a caption; `y` is its lower edge.
ColourLayer* addSectionHeader(Node& parent, Text caption, float y);
