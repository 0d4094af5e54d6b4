/*
 * Assembles a dialog from buttons, messages and a frame, and runs its life on screen. Heights are
 * passed upwards: addMessage returns where the next part goes, and addFrame takes the last height
 * to size the whole. setCentred leaves the dialog at scale 0, from which onEnter grows it. A tap
 * runs from the tracker's press to its release and on to onBtClick.
 */
#include "Base/PopupDialog.h"

#include "Base/Elements.h"
#include "Utils/GameUtil.h"

namespace {

constexpr Size kButtonSize{270, 75};
constexpr float kTitleHeight = 80;

}  // namespace

void PopupDialog::enableControl() {
    BaseDialog::enableControl();
    controlsEnabled = true;
}

void PopupDialog::disableControl() {
    BaseDialog::disableControl();
    controlsEnabled = false;
    // onTouchEnded does not look at controlsEnabled, so a button already held down has to be
    // dropped here or its release could still click.
    buttons.cancel();
}

void PopupDialog::onTouchEnded(const Touch& touch) {
    if (const auto button = buttons.release(touch)) onBtClick(*button);
}

void PopupDialog::onEnter() {
    BaseDialog::onEnter();
    // hidesBanner is read again in onExit, so it must be set before the dialog enters and then
    // left alone, or the banner is not restored in step.
    if (hidesBanner) GameUtil::showAdvBannerAuto(false);
    run(engine::easeOut(engine::scaleTo(0.2, 1), 3.5f));
}

void PopupDialog::onExit() {
    BaseDialog::onExit();
    if (hidesBanner) GameUtil::showAdvBannerAuto(true);
}

void PopupDialog::addButtons(const std::string& text, Colour textColour) {
    addFrameButton(kLeft, text, textColour, kWidth / 2);
}

void PopupDialog::addButtons(const std::string& leftText, const std::string& rightText,
                             Colour textColour) {
    // 155 and 473 add up to kWidth, which puts the two at equal distances from the middle.
    addFrameButton(kLeft, leftText, textColour, 155);
    addFrameButton(kRight, rightText, textColour, 473);
}

void PopupDialog::addFrameButton(Button button, const std::string& text, Colour textColour,
                                 float x) {
    const Img picture = button == kLeft ? Img::AcceptButton : Img::CancelButton;
    const ButtonStyle style{.size = kButtonSize, .capInsets = kBoxInsets, .textColour = textColour};
    // The Button value is the key under which the tracker reports the tap, and so what onBtClick
    // receives. The height of 57.5 is half of kContentBottom, the middle of the button row.
    buttons.add(button, hitButton(addButton(*this, picture, text, style, {x, 57.5f})));
}

void PopupDialog::addDivider(float y) {
    addRule(*this, {4, y}, kWidth - 8);
}

float PopupDialog::addMessage(const std::string& message, Alignment alignment, float y) {
    const bool isCentred = alignment == Alignment::Centre;
    const TextStyle style{.colour = kBlack,
                          .alignment = isCentred ? Alignment::Centre : Alignment::Left,
                          .maxLineWidth = kContentWidth};
    const Label* label = isCentred ? addLabel(*this, message, style, {kWidth / 2, y}, kBottomCentre)
                                   : addLabel(*this, message, style, {kMargin, y}, kBottomLeft);
    // A label 60 high placed at 115 gives 115 + 60 + 20 = 195. The scaled size counts, as that is
    // the room the text takes up.
    return y + label->scaledSize().height + kMargin;
}

void PopupDialog::addFrame(const std::string& title, float y) {
    // With y at 300 the frame is 380 high and the title is placed at 340.
    const Size frame{kWidth, y + kTitleHeight};
    addDivider(y);
    addLabel(*this, title, {font::kBold, 34, kBlack}, {kWidth / 2, y + kTitleHeight / 2});
    // The background is added after the contents, so it needs the lower z-order to lie behind
    // them.
    addPanel(*this, Img::Popup, kBoxInsets, Rect::at({}, frame))->setZOrder(-1);
    setCentred(frame);
}

void PopupDialog::setCentred(Size size) {
    setSize(size);
    setAnchor(kCentre);
    setPosition(kCanvas.centre());
    setScale(0);
}
