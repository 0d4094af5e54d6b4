#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// std::monostate is the result of a void method.
using JavaValue = std::variant<std::monostate, bool, int, std::string>;

// Calls into the app's Java classes, on the main thread. Texts are UTF-8; a null string is "".
class Java {
public:
    virtual ~Java() = default;

    // The class is named with dots or slashes, the signature as JNI writes it. Gives nothing when
    // there is no such method or it threw; otherwise a value of the signature's result type.
    virtual std::optional<JavaValue> callStatic(const std::string& className,
                                                const std::string& method,
                                                const std::string& signature,
                                                const std::vector<JavaValue>& arguments) = 0;
};

}  // namespace engine
