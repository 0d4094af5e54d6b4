#pragma once

#include "Core/Geometry.h"

namespace font {

inline constexpr const char* kRegular = "fonts/UTM Neo Sans Intel.ttf";
inline constexpr const char* kBold = "fonts/UTM HelveBold.ttf";
inline constexpr const char* kTitle = "fonts/UTM Hanzel.ttf";

}  // namespace font

// The colours that several screens share.
namespace colour {

inline constexpr engine::Colour kGreen{0, 195, 60};
inline constexpr engine::Colour kAmber{245, 156, 2};
inline constexpr engine::Colour kInk{0, 0, 21};
inline constexpr engine::Colour kPlaceholder{130, 130, 130};
inline constexpr engine::Colour kRule{204, 204, 204};
inline constexpr engine::Colour kDarkRule{170, 170, 170};
inline constexpr engine::Colour kHeader{235, 235, 235};
inline constexpr engine::Colour kHeaderText{123, 123, 123};

}  // namespace colour

inline constexpr engine::Size kCanvas{720, 1200};
inline constexpr float kTitleBarHeight = 124;
inline constexpr float kTitleBarBottom = kCanvas.height - kTitleBarHeight;
inline constexpr float kTabBarHeight = 127;
inline constexpr float kSectionHeaderHeight = 73;
inline constexpr float kRuleThickness = 1.5f;

// The parts that stretch in the nine-slice pictures of dialogs and fields, and of buttons.
inline constexpr engine::Rect kBoxInsets{15, 15, 10, 10};
inline constexpr engine::Rect kButtonInsets{10, 10, 20, 20};

// Z-orders in the application object; screens lie at 0.
namespace z {

inline constexpr int kOverlay = 999;
inline constexpr int kDialog = 1000;
inline constexpr int kLoginNotice = 1010;
inline constexpr int kInterstitial = 2000;
inline constexpr int kToast = 10000;

}  // namespace z
