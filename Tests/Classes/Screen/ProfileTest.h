#pragma once

#include <string>

#include "Support/GameTest.h"

namespace test {

struct ProfileTest : GameTest {
    void openProfile(const JsonMembers& changesToLogin = {}) {
        server.always("getleagues", kNoLeagues);
        phone.startAtHome(changesToLogin);
        phone.tap("Profile");
        phone.settle();
    }

    void scrollBy(float distance) {
        const float start = distance > 0 ? 200 : 900;
        phone.drag({360, start}, {360, start + distance});
        phone.settle();
    }

    // Scrolls down to the row first where that is needed.
    void tapRow(const std::string& text) {
        for (int tries = 0; tries < 5 && !phone.shows(text); ++tries) scrollBy(400);
        phone.tap(text);
        phone.settle();
    }
};

}  // namespace test
