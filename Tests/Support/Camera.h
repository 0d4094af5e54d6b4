#pragma once

#include <functional>

#include "Render/Image.h"
#include "Render/Painter.h"

namespace test {

// One frame, painted with real GL and no display. The context is opened on first use and kept for
// the process, so always call from the same thread. Aborts when there is no GL to be had.
engine::Image photograph(engine::Size pixels, const std::function<void(engine::Painter&)>& draw);

}  // namespace test
