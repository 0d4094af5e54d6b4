#include "Utils/JavaMethod.h"

#include "Core/Log.h"
#include "Services/Services.h"

namespace {

const char* typeCode(const engine::JavaValue& value) {
    if (std::holds_alternative<bool>(value)) return "Z";
    if (std::holds_alternative<int>(value)) return "I";
    return std::holds_alternative<std::string>(value) ? "Ljava/lang/String;" : "V";
}

template <class Result>
std::optional<Result> invoke(const JavaMethod& method, const JavaMethod::Arguments& arguments) {
    std::string signature = "(";
    for (const auto& argument : arguments) signature += typeCode(argument);
    signature.append(")").append(typeCode(Result{}));

    const auto result =
        engine::services().java.callStatic(method.className, method.name, signature, arguments);
    if (const auto* value = std::get_if<engine::JavaValue>(&result))
        return std::get<Result>(*value);
    // Java has said why a method that it found failed.
    if (std::get<engine::JavaFailure>(result) == engine::JavaFailure::kMissing) {
        engine::logWarning(std::string("Can't not find static method ") + method.nameInLog);
    }
    return std::nullopt;
}

}  // namespace

bool JavaMethod::call(const Arguments& arguments) const {
    return invoke<std::monostate>(*this, arguments).has_value();
}

int JavaMethod::callForInteger() const {
    return invoke<int>(*this, {}).value_or(0);
}

std::string JavaMethod::callForText(const Arguments& arguments) const {
    return invoke<std::string>(*this, arguments).value_or("");
}
