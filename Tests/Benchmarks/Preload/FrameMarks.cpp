// Preloaded into a program, this prints a line for every frame that it has shown.

#include <dlfcn.h>
#include <cstdio>

struct SDL_Window;

extern "C" [[gnu::visibility("default")]] void SDL_GL_SwapWindow(SDL_Window* window) {
    // Java keeps the libraries that it loads out of the reach of RTLD_NEXT.
    static const auto swap = reinterpret_cast<decltype(&SDL_GL_SwapWindow)>(
        dlsym(dlopen("libSDL2-2.0.so.0", RTLD_LAZY | RTLD_NOLOAD), "SDL_GL_SwapWindow"));
    swap(window);
    std::fputs("> frame\n", stderr);
}
