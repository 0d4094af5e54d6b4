// The native methods of the app's Java classes. Java may call them on any thread.

#include <jni.h>

#include "Helper/FromJava.h"
#include "Services/JniString.h"

using engine::fromJavaString;

extern "C" {

JNIEXPORT void showHideKeyboard1(bool show, int height) {
    fromJava::showHideKeyboard(show, height);
}

JNIEXPORT void JNICALL Java_com_dadadadu_kickora_DadadaduActivity_showHideKeyboard(JNIEnv*, jobject,
                                                                                   jboolean show,
                                                                                   jint height) {
    showHideKeyboard1(show != 0, height);
}

JNIEXPORT void JNICALL Java_com_dadadadu_kickora_DadadaduActivity_requestUpdateGcm(JNIEnv* env,
                                                                                   jobject,
                                                                                   jstring token) {
    fromJava::requestUpdateGcm(fromJavaString(env, token));
}

JNIEXPORT void JNICALL Java_com_dadadadu_kickora_DadadaduActivity_onLoginFb(JNIEnv* env, jobject,
                                                                            jint result, jstring s1,
                                                                            jstring s2, jstring s3,
                                                                            jstring s4) {
    fromJava::onLoginFb(result, fromJavaString(env, s1), fromJavaString(env, s2),
                        fromJavaString(env, s3), fromJavaString(env, s4));
}

JNIEXPORT void JNICALL Java_com_dadadadu_kickora_DadadaduActivity_onInviteFriends(JNIEnv* env,
                                                                                  jobject,
                                                                                  jstring ids) {
    fromJava::onInviteFriends(fromJavaString(env, ids));
}

JNIEXPORT void JNICALL Java_com_dadadadu_util_AdsUtil_showFullDelegate(JNIEnv*, jobject,
                                                                       jint result) {
    fromJava::showFullDelegate(result);
}

JNIEXPORT void JNICALL Java_com_games_helper_GameHelper_onSendSms(JNIEnv*, jobject, jint result) {
    fromJava::onSendSms(result);
}

JNIEXPORT void JNICALL Java_com_android_vending_billing_helper_BillingHelper_onPurchase(
    JNIEnv* env, jclass, jint kind, jint result, jstring text1, jstring text2) {
    fromJava::onPurchase(kind, result, fromJavaString(env, text1), fromJavaString(env, text2));
}

}  // extern "C"
