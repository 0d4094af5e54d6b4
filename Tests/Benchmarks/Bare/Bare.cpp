#include <GLES2/gl2.h>
#include <SDL.h>
#include <jni.h>

extern "C" JNIEXPORT jboolean JNICALL Java_Bare_showWindow(JNIEnv*, jclass) {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return false;
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_Window* window = SDL_CreateWindow("Bare", 0, 0, 720, 1200, SDL_WINDOW_OPENGL);
    if (!window || !SDL_GL_CreateContext(window)) return false;

    glClear(GL_COLOR_BUFFER_BIT);
    glFinish();
    SDL_GL_SwapWindow(window);
    // A signal that lands on another thread would not end a wait for events.
    while (!SDL_QuitRequested()) SDL_Delay(25);
    SDL_Quit();
    return true;
}
