// The seven callbacks, printing what Java gives them.

#include <unistd.h>

#include "Core/Format.h"
#include "Probe.h"
#include "Services/JniString.h"

namespace {

using engine::format;
using engine::fromJavaString;

void report(const std::string& line) {
    test::print(gettid() == test::engineThread ? "on the engine's thread: " + line : line);
}

}  // namespace

extern "C" {

JNIEXPORT void JNICALL Java_com_dadadadu_kickora_DadadaduActivity_showHideKeyboard(JNIEnv*, jclass,
                                                                                   jboolean shown,
                                                                                   jint height) {
    report(format("keyboard %d %d", shown, height));
}

JNIEXPORT void JNICALL Java_com_dadadadu_kickora_DadadaduActivity_requestUpdateGcm(JNIEnv* env,
                                                                                   jclass,
                                                                                   jstring token) {
    report("push [" + fromJavaString(env, token) + "]");
}

JNIEXPORT void JNICALL Java_com_dadadadu_kickora_DadadaduActivity_onLoginFb(JNIEnv* env, jclass,
                                                                            jint result, jstring,
                                                                            jstring token, jstring,
                                                                            jstring) {
    report(format("login %d [%s]", result, fromJavaString(env, token).c_str()));
}

JNIEXPORT void JNICALL Java_com_dadadadu_kickora_DadadaduActivity_onInviteFriends(JNIEnv* env,
                                                                                  jclass,
                                                                                  jstring ids) {
    report("invited [" + fromJavaString(env, ids) + "]");
}

JNIEXPORT void JNICALL Java_com_games_helper_GameHelper_onSendSms(JNIEnv*, jclass, jint result) {
    report(format("sms %d", result));
}

JNIEXPORT void JNICALL Java_com_android_vending_billing_helper_BillingHelper_onPurchase(
    JNIEnv* env, jclass, jint kind, jint result, jstring, jstring product) {
    report(format("purchase %d %d [%s]", kind, result, fromJavaString(env, product).c_str()));
}

JNIEXPORT void JNICALL Java_com_dadadadu_util_AdsUtil_showFullDelegate(JNIEnv*, jclass,
                                                                       jint result) {
    report(format("video %d", result));
}

}  // extern "C"
