#pragma once

#include <string>

// What the exports do once their arguments are native values. Safe on any thread: each hands its
// work to the main thread. A payment's result that comes as a run ends, or between runs, is taken
// by the next run of the process; the others may be dropped with their run.
namespace fromJava {

void showHideKeyboard(bool show, int height);
void requestUpdateGcm(const std::string& token);
void onLoginFb(int result, const std::string& s1, const std::string& s2, const std::string& s3,
               const std::string& s4);
void onInviteFriends(const std::string& ids);
void showFullDelegate(int result);
void onSendSms(int result);
void onPurchase(int kind, int result, const std::string& text1, const std::string& text2);

}  // namespace fromJava
