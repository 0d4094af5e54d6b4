#pragma once

#include <array>
#include <string_view>

#include "Res/Img.h"
#include "Res/Text.h"

using TextTable = std::array<std::string_view, kTextCount>;
using ImgTable = std::array<std::string_view, kImgCount>;
using SoundTable = std::array<std::string_view, 0>;

// Vietnamese, and what is the same in every language.
struct ResDefault {
    static const SoundTable R_Sound;
    static const ImgTable R_Img;
    static const TextTable R_String;
};

struct ResEn {
    static const TextTable R_String;
};
