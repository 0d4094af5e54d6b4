#include "Screen/Row/TeamBand.h"

#include "Base/Elements.h"
#include "Base/RemotePicture.h"

namespace teamBand {
namespace {

constexpr float kLogoSide = 55;
constexpr TextStyle kNameStyle{.font = font::kBold,
                               .size = 28,
                               .alignment = Alignment::Centre,
                               .verticalAlignment = VerticalAlignment::Middle,
                               .lineSpacing = kLineSpacing,
                               .boxWidth = 180,
                               .boxLines = 2};

void addText(Node& row, RowTag tag, const TextStyle& style, Point position, Point anchor) {
    Label* label = addLabel(row, "", style, position, anchor);
    label->setTag(tag);
    // White alone is hard to read on the light band.
    if (style.colour == kWhite) label->setOutline({70, 80, 75});
}

}  // namespace

void build(Node& row, float bottom, Colour timeColour) {
    const float y = bottom + 45;
    const TextStyle timeStyle{.size = 28,
                              .colour = timeColour,
                              .alignment = Alignment::Centre,
                              .lineSpacing = kLineSpacing};
    addBox(row, colour::kRule, {0, bottom, kCanvas.width, kHeight});
    addText(row, kTime, timeStyle, {kCanvas.width / 2, y}, kCentre);
    addText(row, kHomeName, kNameStyle, {190, y}, kMiddleRight);
    addText(row, kAwayName, kNameStyle, {530, y}, kMiddleLeft);
}

void fill(Node& row, float bottom, const std::string& time, const Team& home, const Team& away) {
    const float y = bottom + kHeight / 2;
    setLabel(row, kTime, time);
    setLabel(row, kHomeName, home.name);
    setLabel(row, kAwayName, away.name);
    showLogo(row, teamLogoSlot(kHomeLogo, {260, y}, kLogoSide, kMiddleRight), home.logoUrl);
    showLogo(row, teamLogoSlot(kAwayLogo, {460, y}, kLogoSide, kMiddleLeft), away.logoUrl);
}

}  // namespace teamBand
