#pragma once

#include "Utils/JavaMethod.h"

// The activity's calls for the social network.
class FBAndroid {
public:
    // False when the activity has no such method, and so will never answer.
    static bool callLoginFacebook() { return method("getFBProfile").call(); }
    static void inviteFriends() { method("inviteFriends").call(); }
    static void openFanpage() { method("openFanpage").call(); }
    static void getScores() { method("showLeaderboard").call(); }
    static void submitScore(int score) { method("submitScore").call({score}); }

private:
    static JavaMethod method(const char* name) {
        return {"com/dadadadu/kickora/DadadaduActivity", name};
    }
};
