#pragma once

#include <jni.h>

#include "Services/Java.h"

namespace engine {

// Calls into a real Java runtime. It belongs to the thread of `env` and finds classes as the
// native method under way on that thread does. Every failure is logged, and leaves no exception
// pending. Arguments that do not fit the signature are such a failure.
class JniJava final : public Java {
public:
    explicit JniJava(JNIEnv* env) : env_(env) {}

    std::optional<JavaValue> callStatic(const std::string& className, const std::string& method,
                                        const std::string& signature,
                                        const std::vector<JavaValue>& arguments) override;

private:
    JNIEnv* env_;
};

}  // namespace engine
