#pragma once

#include <jni.h>

#include "Services/Java.h"

namespace engine {

// Calls into a real Java runtime. It belongs to the thread of `env` and finds classes as the
// native method under way on that thread does. No failure leaves an exception pending. Each is
// logged, arguments that do not fit the signature included, except a missing class or method, which
// the caller is told of.
class JniJava final : public Java {
public:
    explicit JniJava(JNIEnv* env) : env_(env) {}

    JavaResult callStatic(const std::string& className, const std::string& method,
                          const std::string& signature,
                          const std::vector<JavaValue>& arguments) override;

private:
    JNIEnv* env_;
};

}  // namespace engine
