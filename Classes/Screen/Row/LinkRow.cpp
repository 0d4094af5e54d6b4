/*
 * Builds a row's name label, arrow and rule once, and on each fill writes the name and hands over
 * the logo's slot and address.
 */
#include "Screen/Row/LinkRow.h"

#include "Base/Elements.h"
#include "Base/RemotePicture.h"

namespace {

enum RowTag { kLogo, kName };

}  // namespace

void LinkRow::build(Node& row) const {
    const TextStyle style{.font = font::kBold,
                          .colour = colour::kInk,
                          .breaksAnywhere = true,
                          .boxWidth = nameWidth,
                          .boxLines = 1};
    addLabel(row, "", style, {nameLeft, height / 2}, kMiddleLeft)->setTag(kName);
    addSprite(row, Img::Arrow, {690, height / 2});
    addRule(row, {0, 0});
}

void LinkRow::fill(Node& row, const std::string& name, const std::string& logoUrl) const {
    // The label is found by the tag that build gave it, so build must have run on this row.
    setLabel(row, kName, name);
    showLogo(row, {kLogo, Img::DefaultLeague, {logoX, height / 2}, logoBox}, logoUrl);
}
