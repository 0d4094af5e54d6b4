#include "Window.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <cstdlib>

#include "App/AppDelegate.h"
#include "Res/Style.h"

namespace bench {

engine::SdlWindow& window() {
    static engine::SdlWindow shown(AppDelegate().surfaceFormat(), [](bool) {});
    if (shown.isOpen()) return shown;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (!shown.open("Benchmarks", kCanvas, 1) || shown.pixelSize() != kCanvas) std::abort();
    SDL_GL_SetSwapInterval(0);
    return shown;
}

// GL cannot list its textures, but it names them by counting up.
int glTextureCount() {
    constexpr GLuint kLastName = 1 << 20;
    int count = 0;
    for (GLuint name = 1; name <= kLastName; ++name) count += glIsTexture(name);
    return count;
}

}  // namespace bench
