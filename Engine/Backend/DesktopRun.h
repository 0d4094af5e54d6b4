#pragma once

#include <functional>

#include "Services/Java.h"
#include "Services/Services.h"

namespace engine {

// One whole run of the program on a desktop: the data folder, the real services, the window and
// the main loop, on the calling thread. The settings become Services::deployment; those read here
// are "title", "data-dir", "language", "size" ("WxH"), "ca-file" and "remote-control". False, with
// the reason logged, when the program could not start.
bool runOnDesktop(const Services::Deployment& settings, Java& java,
                  std::function<void(bool shown)> onKeyboard);

}  // namespace engine
