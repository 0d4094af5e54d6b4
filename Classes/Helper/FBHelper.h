#pragma once

#include <string>
#include <vector>

#include "Core/Counted.h"
#include "Core/RunLocal.h"

class FBDelegate {
public:
    virtual void onLoginFBFaild() = 0;
    // The second text is the access token.
    virtual void onLoginFBSuccess(const std::string& text1, const std::string& text2,
                                  const std::string& text3, const std::string& text4) = 0;

protected:
    virtual ~FBDelegate() = default;
};

class FBInviteFriendDelegate {
public:
    virtual void onInviteFriends(const std::vector<std::string>& newIds) = 0;

protected:
    virtual ~FBInviteFriendDelegate() = default;
};

class FBSendScoreDelegate {
public:
    virtual void onSubmitScore(int result) = 0;

protected:
    virtual ~FBSendScoreDelegate() = default;
};

class FBgetScoreDelegate {
protected:
    virtual ~FBgetScoreDelegate() = default;
};

// The social network: starts its dialogs and hands their results to whoever asked last, on the
// main thread. A result whose delegate is gone is dropped.
class FBHelper {
public:
    static FBHelper* getInstance() { return &*mInstance; }

    // A login that the Java side cannot start is reported as failed at once.
    static void getFbProfile(const engine::Weak<FBDelegate>& delegate);
    static void onLoginFb(int result, const std::string& s1, const std::string& s2,
                          const std::string& s3, const std::string& s4);

    static void inviteFriends(const engine::Weak<FBInviteFriendDelegate>& delegate);
    // The ids are joined by "|".
    static void onInviteFriends(const std::string& ids);

    static void openFanpage();
    static void submitScore(int score, const engine::Weak<FBSendScoreDelegate>& delegate);
    static void onSubmitScore(int result);
    static void getScores(const engine::Weak<FBgetScoreDelegate>& delegate);
    static void onGetScores(int /*result*/, const std::string& /*scores*/) {}

    void onUpdate(float dt);

private:
    static constexpr float kIdle = -1;

    static void cleatWait() {}

    static engine::RunLocal<FBHelper> mInstance;

    engine::Weak<FBgetScoreDelegate> getScoreDelegate;
    engine::Weak<FBDelegate> loginDelegate;
    engine::Weak<FBSendScoreDelegate> sendScoreDelegate;
    engine::Weak<FBInviteFriendDelegate> inviteDelegate;
    float waitTimer = kIdle;
};
