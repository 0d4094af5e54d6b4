#pragma once

#include <string>

#include "Res/Img.h"
#include "Utils/Prelude.h"

// The place of a picture from the web among the children of a node.
struct PictureSlot {
    int tag;
    Img placeholder;
    Point position;
    // The box that a logo is shrunk into, or the square round an avatar's circle.
    Size box;
    float placeholderScale = 1;
    Point anchor = kCentre;
};

// Both put a fresh placeholder into the slot and, unless the address or id is empty, ask for the
// picture. One that comes after the slot has been filled again is dropped.
void showLogo(Node& parent, const PictureSlot& slot, const std::string& url);
void showAvatar(Node& parent, const PictureSlot& slot, const std::string& fbId);

// A team's logo in a square, with the default logo scaled to fill it.
constexpr PictureSlot teamLogoSlot(int tag, Point position, float side, Point anchor = kCentre) {
    constexpr float kDefaultLogoSide = 120;
    return {tag, Img::DefaultTeam, position, {side, side}, side / kDefaultLogoSide, anchor};
}
