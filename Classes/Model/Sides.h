#pragma once

#include <string>
#include <tuple>
#include <utility>

#include "Utils/StringUtil.h"

inline constexpr const char* kVersus = " vs ";

// The home and away side of "A vs B" or "2 : 1"; the fallback for both when there are not two.
inline std::pair<std::string, std::string> splitSides(const std::string& text,
                                                      const std::string& separator,
                                                      const std::string& fallback) {
    StringUtil::Pieces sides;
    StringUtil::split(text, separator, sides);
    if (sides.size() < 2) return {fallback, fallback};
    return {sides[0], sides[1]};
}
