#pragma once

#include <span>
#include <string>
#include <string_view>

#include "Res/Img.h"
#include "Res/Text.h"

inline constexpr int kEnglish = 0;
inline constexpr int kVietnamese = 1;

// The texts of the chosen language and the paths of the app's pictures. An id that a table does
// not have gives an empty text. What a view already shows does not change with the language.
class Res {
public:
    static Res* getInstance();

    // Any language but English gets the Vietnamese texts.
    static void initRes(int language);

    static std::string getString(Text id);
    static std::string getImg(Img id);
    static std::string getSound(int id);

private:
    static Res instance;

    std::span<const std::string_view> sounds;
    std::span<const std::string_view> images;
    std::span<const std::string_view> texts;
};
