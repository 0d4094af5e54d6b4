#pragma once

#include <string>

#include "Utils/JavaMethod.h"

class DeviceHelper {
public:
    // Empty when the activity cannot tell.
    static std::string getDeviceId() {
        return JavaMethod{kActivityClass, "getDeviceId"}.callForText();
    }
};
