#pragma once

#include <string>
#include <vector>

#include "Services/Java.h"

inline constexpr const char* kActivityClass = "com.dadadadu.kickora.DadadaduActivity";

// What became of a call whose answer Java gives later, through a callback.
enum class Handover {
    // The call returned: its answer will come.
    kHandedOver,
    // There is no method to take it, so nothing was done and no answer comes.
    kNotMade,
    // The call failed otherwise, as when it threw: it may have taken effect and its answer may
    // still come, though none is awaited.
    kUncertain,
};

// A static method of the app's Java part; its signature follows from the arguments and from which
// call is made. A missing method is logged; it, and one that threw, give false, 0 or an empty text.
// Main thread only.
struct JavaMethod {
    using Arguments = std::vector<engine::JavaValue>;

    const char* className;
    const char* name;
    const char* nameInLog = name;

    // Whether the call was made and returned.
    bool call(const Arguments& arguments = {}) const {
        return handOver(arguments) == Handover::kHandedOver;
    }
    Handover handOver(const Arguments& arguments = {}) const;
    int callForInteger() const;
    std::string callForText(const Arguments& arguments = {}) const;
};
