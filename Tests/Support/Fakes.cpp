/*
 * Keeps saved values in a map and plays the Java side of the game, so that a test can set what is
 * answered and see what was asked. A Java call is first noted as looked up, then written down with
 * its arguments, then answered. The sets of missing and throwing methods cut that path short at
 * different points.
 */
#include "Support/Fakes.h"

#include <algorithm>
#include <cctype>

#include "Core/Format.h"

namespace test {
namespace {

std::string describe(const engine::JavaValue& value) {
    if (const bool* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    if (const int* number = std::get_if<int>(&value)) return std::to_string(*number);
    return std::get<std::string>(value);
}

std::string formEncode(const std::string& text) {
    std::string encoded;
    // Unsigned, because isalnum is undefined for the negative values that a signed char gives from
    // byte 128 on.
    for (const unsigned char byte : text) {
        if (std::isalnum(byte) || std::string_view(".-*_").find(byte) != std::string_view::npos) {
            encoded += static_cast<char>(byte);
        } else {
            // A line feed becomes "%0A", and the two UTF-8 bytes of "é" become "%C3%A9".
            encoded += byte == ' ' ? "+" : engine::format("%%%02X", byte);
        }
    }
    return encoded;
}

}  // namespace

std::optional<std::string> MemoryStore::read(const std::string& key) const {
    const auto found = values.find(key);
    return found == values.end() ? std::nullopt : std::optional(found->second);
}

bool MemoryStore::write(const Changes& changes) {
    // A refused write leaves the whole map as it was, so no part of the changes gets in.
    if (allowsWrite && !allowsWrite(changes)) return false;
    for (const auto& [key, value] : changes) values[key] = value;
    return true;
}

engine::JavaResult RecordingJava::callStatic(const std::string& className,
                                             const std::string& method,
                                             const std::string& signature,
                                             const std::vector<engine::JavaValue>& arguments) {
    std::string path = className;
    std::ranges::replace(path, '.', '/');
    lookedUp.insert(path + "." + method + signature);
    // A missing method shows up in `lookedUp` but not in `calls`.
    if (missingMethods.contains(method)) return engine::JavaFailure::kMissing;

    std::string call = method + "(";
    for (const auto& argument : arguments) {
        // Compares addresses, not values, so a later argument equal to the first still gets its
        // comma.
        call.append(&argument == &arguments.front() ? "" : ", ").append(describe(argument));
    }
    calls.push_back(call + ")");
    if (throwingMethods.contains(method)) return engine::JavaFailure::kFailed;

    if (method == "getDeviceId") return deviceId;
    if (method == "getHeiBanner") return bannerHeight;
    if (method == "encodeInput") return formEncode(describe(arguments.at(0)));
    return engine::JavaValue{};
}

std::string RecordingJava::last(const std::string& method) const {
    const auto found = std::find_if(calls.rbegin(), calls.rend(), [&](const std::string& call) {
        // The bracket keeps "get" from matching "getDeviceId(".
        return call.starts_with(method + "(");
    });
    return found == calls.rend() ? "" : *found;
}

}  // namespace test
