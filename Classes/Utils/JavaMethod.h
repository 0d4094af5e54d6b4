#pragma once

#include <optional>
#include <string>
#include <vector>

#include "Services/Java.h"

inline constexpr const char* kActivityClass = "com.dadadadu.kickora.DadadaduActivity";

// A static method of the app's Java part; its signature follows from the arguments and from which
// call is made. A missing method is logged; it, and one that threw, give false, 0 or an empty text.
// Main thread only.
struct JavaMethod {
    using Arguments = std::vector<engine::JavaValue>;

    const char* className;
    const char* name;
    const char* nameInLog = name;

    // Whether the call was made and returned.
    bool call(const Arguments& arguments = {}) const { return !tryCall(arguments); }
    // Nothing when the call was made and returned; otherwise what went wrong.
    std::optional<engine::JavaFailure> tryCall(const Arguments& arguments = {}) const;
    int callForInteger() const;
    std::string callForText(const Arguments& arguments = {}) const;
};
