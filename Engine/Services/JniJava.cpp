#include "Services/JniJava.h"

#include <algorithm>
#include <array>
#include <optional>
#include <string_view>

#include "Core/Log.h"
#include "Services/JniString.h"

namespace engine {
namespace {

constexpr std::string_view kStringType = "Ljava/lang/String;";
// In the order of JavaValue's alternatives.
constexpr std::array<std::string_view, 4> kTypes{"V", "Z", "I", kStringType};
// The class, the result, and what telling and describing an exception take.
constexpr jint kSpareReferences = 12;

// JNI checks neither: it would take a number for a reference and crash.
std::optional<std::string_view> resultTypeIfFitting(std::string_view signature,
                                                    const std::vector<JavaValue>& arguments) {
    std::string parameters = "(";
    for (const JavaValue& argument : arguments) parameters += kTypes.at(argument.index());
    parameters += ')';
    if (!signature.starts_with(parameters)) return std::nullopt;
    signature.remove_prefix(parameters.size());
    if (std::ranges::find(kTypes, signature) == kTypes.end()) return std::nullopt;
    return signature;
}

jvalue toJava(JNIEnv* env, const JavaValue& value) {
    if (const auto* flag = std::get_if<bool>(&value)) return {.z = *flag};
    if (const auto* number = std::get_if<int>(&value)) return {.i = *number};
    return {.l = toJavaString(env, std::get<std::string>(value))};
}

// The result means nothing when an exception is pending afterwards.
JavaValue call(JNIEnv* env, jclass owner, jmethodID method, std::string_view resultType,
               const std::vector<JavaValue>& arguments) {
    std::vector<jvalue> values;
    for (const JavaValue& argument : arguments) {
        values.push_back(toJava(env, argument));
        if (env->ExceptionCheck()) return {};
    }
    if (resultType == "Z") return env->CallStaticBooleanMethodA(owner, method, values.data()) != 0;
    if (resultType == "I") return env->CallStaticIntMethodA(owner, method, values.data());
    if (resultType == kStringType) {
        jobject text = env->CallStaticObjectMethodA(owner, method, values.data());
        if (!env->ExceptionCheck()) return fromJavaString(env, static_cast<jstring>(text));
    } else {
        env->CallStaticVoidMethodA(owner, method, values.data());
    }
    return {};
}

// Clears the pending exception and gives it.
jthrowable takeException(JNIEnv* env) {
    jthrowable exception = env->ExceptionOccurred();
    env->ExceptionClear();
    return exception;
}

std::string describe(JNIEnv* env, jthrowable exception) {
    jmethodID toString =
        env->GetMethodID(env->GetObjectClass(exception), "toString", "()Ljava/lang/String;");
    jobject text = toString ? env->CallObjectMethod(exception, toString) : nullptr;
    if (!env->ExceptionCheck()) return fromJavaString(env, static_cast<jstring>(text));
    env->ExceptionClear();
    return "an exception";
}

bool isA(JNIEnv* env, jobject object, const char* type) {
    jclass found = env->FindClass(type);
    if (found) return env->IsInstanceOf(object, found) != 0;
    env->ExceptionClear();
    return false;
}

// What a lookup throws when there is no such class or method. A class whose initialiser failed
// throws something else at first, and later an error without a class that could not be found.
bool saysNotFound(JNIEnv* env, jthrowable exception) {
    if (isA(env, exception, "java/lang/NoSuchMethodError") ||
        isA(env, exception, "java/lang/ClassNotFoundException")) {
        return true;
    }
    if (!isA(env, exception, "java/lang/NoClassDefFoundError")) return false;
    jmethodID getCause =
        env->GetMethodID(env->GetObjectClass(exception), "getCause", "()Ljava/lang/Throwable;");
    jobject cause = getCause ? env->CallObjectMethod(exception, getCause) : nullptr;
    if (env->ExceptionCheck()) {
        env->ExceptionClear();
        return false;
    }
    return cause && isA(env, cause, "java/lang/ClassNotFoundException");
}

}  // namespace

JavaResult JniJava::callStatic(const std::string& className, const std::string& method,
                               const std::string& signature,
                               const std::vector<JavaValue>& arguments) {
    const auto fail = [&](const std::string& reason) {
        logWarning("Calling " + className + "." + method + " failed: " + reason);
        return JavaFailure::kFailed;
    };
    const auto resultType = resultTypeIfFitting(signature, arguments);
    if (!resultType) return fail("the values do not fit " + signature);

    // The main loop never returns to Java, so nothing else would free the local references.
    if (env_->PushLocalFrame(static_cast<jint>(arguments.size()) + kSpareReferences) != JNI_OK) {
        env_->ExceptionClear();
        return fail("out of memory");
    }
    std::string path = className;
    std::ranges::replace(path, '.', '/');
    jclass owner = env_->FindClass(path.c_str());
    jmethodID id =
        owner ? env_->GetStaticMethodID(owner, method.c_str(), signature.c_str()) : nullptr;

    JavaResult result = JavaFailure::kMissing;
    if (id) {
        result = call(env_, owner, id, *resultType, arguments);
        if (env_->ExceptionCheck()) result = fail(describe(env_, takeException(env_)));
    } else if (env_->ExceptionCheck()) {
        jthrowable exception = takeException(env_);
        if (!saysNotFound(env_, exception)) result = fail(describe(env_, exception));
    }
    env_->PopLocalFrame(nullptr);
    return result;
}

}  // namespace engine
