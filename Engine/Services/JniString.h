#pragma once

#include <jni.h>
#include <string>
#include <string_view>

namespace engine {

// Texts cross JNI as UTF-16, because its own "modified UTF-8" mangles emoji. Safe on any thread,
// with that thread's environment.

// Null gives "".
std::string fromJavaString(JNIEnv* env, jstring text);
// A new local reference; null, with an exception pending, when Java is out of memory.
jstring toJavaString(JNIEnv* env, std::string_view text);

}  // namespace engine
