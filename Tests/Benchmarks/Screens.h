#pragma once

#include <functional>
#include <string>
#include <vector>

#include "Base/BaseScreen.h"

namespace bench {

struct ScreenCase {
    std::string name;
    std::function<Shared<BaseScreen>()> create;
    // The list that it asks for, if any, and a reply of 200 rows.
    std::string endpoint = {};
    std::string reply = {};
    // For a list on a tab page, the tab's caption.
    std::string tab = {};
};

// Every screen of the game.
const std::vector<ScreenCase>& screenCases();

}  // namespace bench
