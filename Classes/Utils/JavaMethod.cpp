#include "Utils/JavaMethod.h"

#include <optional>

#include "Core/Log.h"
#include "Services/Services.h"

namespace {

const char* typeCode(const engine::JavaValue& value) {
    if (std::holds_alternative<bool>(value)) return "Z";
    if (std::holds_alternative<int>(value)) return "I";
    return std::holds_alternative<std::string>(value) ? "Ljava/lang/String;" : "V";
}

template <class Result>
engine::JavaResult invoke(const JavaMethod& method, const JavaMethod::Arguments& arguments) {
    std::string signature = "(";
    for (const auto& argument : arguments) signature += typeCode(argument);
    signature.append(")").append(typeCode(Result{}));

    auto result =
        engine::services().java.callStatic(method.className, method.name, signature, arguments);
    // Java has said why a method that it found failed.
    const auto* failure = std::get_if<engine::JavaFailure>(&result);
    if (failure && *failure == engine::JavaFailure::kMissing) {
        engine::logWarning(std::string("Can't not find static method ") + method.nameInLog);
    }
    return result;
}

template <class Result>
std::optional<Result> valueOf(const engine::JavaResult& result) {
    if (const auto* value = std::get_if<engine::JavaValue>(&result))
        return std::get<Result>(*value);
    return std::nullopt;
}

}  // namespace

Handover JavaMethod::handOver(const Arguments& arguments) const {
    const auto result = invoke<std::monostate>(*this, arguments);
    const auto* failure = std::get_if<engine::JavaFailure>(&result);
    if (!failure) return Handover::kHandedOver;
    return *failure == engine::JavaFailure::kMissing ? Handover::kNotMade : Handover::kUncertain;
}

int JavaMethod::callForInteger() const {
    return valueOf<int>(invoke<int>(*this, {})).value_or(0);
}

std::string JavaMethod::callForText(const Arguments& arguments) const {
    return valueOf<std::string>(invoke<std::string>(*this, arguments)).value_or("");
}
