#pragma once

#include <string>

#include "Base/TextFieldLayer.h"
#include "Support/Device.h"

namespace test {

// Changes every text field on the screen, as no finger could while the spinner is up.
inline void overwriteFields(const Device& device, const std::string& text) {
    for (Node* node : device.visibleNodes()) {
        if (auto* field = dynamic_cast<TextFieldLayer*>(node)) field->setString(text);
    }
}

}  // namespace test
