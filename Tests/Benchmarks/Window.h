#pragma once

#include "Backend/SdlWindow.h"

namespace bench {

// The game's own kind of window, 720x1200 and without a frame cap. It is opened on first use and
// kept for the process. Aborts when there is no display.
engine::SdlWindow& window();

// How many textures GL holds for it.
int glTextureCount();

}  // namespace bench
