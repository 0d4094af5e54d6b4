#include "Helper/FBHelper.h"

#include <algorithm>

#include "Helper/FBAndroid.h"
#include "Utils/Settings.h"
#include "Utils/StringUtil.h"

namespace {

constexpr int kLoginSucceeded = 1;

}  // namespace

engine::RunLocal<FBHelper> FBHelper::mInstance;

void FBHelper::getFbProfile(const engine::Weak<FBDelegate>& delegate) {
    const auto receiver = delegate.lock();
    if (!receiver) return;
    mInstance->loginDelegate = delegate;
    if (!FBAndroid::callLoginFacebook()) receiver->onLoginFBFaild();
}

void FBHelper::onLoginFb(int result, const std::string& s1, const std::string& s2,
                         const std::string& s3, const std::string& s4) {
    const auto delegate = mInstance->loginDelegate.lock();
    if (!delegate) return;
    if (result == kLoginSucceeded) {
        delegate->onLoginFBSuccess(s1, s2, s3, s4);
    } else {
        delegate->onLoginFBFaild();
    }
}

void FBHelper::inviteFriends(const engine::Weak<FBInviteFriendDelegate>& delegate) {
    mInstance->inviteDelegate = delegate;
    FBAndroid::inviteFriends();
}

void FBHelper::onInviteFriends(const std::string& ids) {
    const auto delegate = mInstance->inviteDelegate.lock();
    if (!delegate) return;
    auto invited = StringUtil::split(settings().text(key::kInvitedFriends), ',');
    std::vector<std::string> newIds;
    for (const std::string& id : StringUtil::split(ids, '|')) {
        if (id.empty() || std::ranges::count(invited, id) > 0) continue;
        invited.push_back(id);
        newIds.push_back(id);
    }
    if (!newIds.empty()) settings().setText(key::kInvitedFriends, StringUtil::join(invited, ','));
    delegate->onInviteFriends(newIds);
}

void FBHelper::openFanpage() {
    FBAndroid::openFanpage();
}

void FBHelper::submitScore(int /*score*/, const engine::Weak<FBSendScoreDelegate>& delegate) {
    if (!delegate) return;
    mInstance->sendScoreDelegate = delegate;
    FBAndroid::callLoginFacebook();
}

void FBHelper::onSubmitScore(int result) {
    if (const auto delegate = mInstance->sendScoreDelegate.lock()) delegate->onSubmitScore(result);
}

void FBHelper::getScores(const engine::Weak<FBgetScoreDelegate>& delegate) {
    if (!delegate) return;
    mInstance->getScoreDelegate = delegate;
    FBAndroid::callLoginFacebook();
}

void FBHelper::onUpdate(float dt) {
    if (waitTimer < 0) return;
    waitTimer += dt;
    if (waitTimer <= 1) return;
    waitTimer = kIdle;
    cleatWait();
}
