#pragma once

#include <string>
#include <variant>
#include <vector>

namespace engine {

// std::monostate is the result of a void method.
using JavaValue = std::variant<std::monostate, bool, int, std::string>;

// Why a call gave no value.
enum class JavaFailure {
    // There is no such class or method.
    kMissing,
    // It threw, or could not be made; the reason has been logged.
    kFailed,
};

// A value of the signature's result type, or why there is none.
using JavaResult = std::variant<JavaValue, JavaFailure>;

// Calls into the app's Java classes, on the main thread. Texts are UTF-8; a null string is "".
class Java {
public:
    virtual ~Java() = default;

    // The class is named with dots or slashes, the signature as JNI writes it.
    virtual JavaResult callStatic(const std::string& className, const std::string& method,
                                  const std::string& signature,
                                  const std::vector<JavaValue>& arguments) = 0;
};

}  // namespace engine
