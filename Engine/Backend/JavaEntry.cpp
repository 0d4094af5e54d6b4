// The native methods of com.dadadadu.desktop.Engine.

#include <SDL.h>
#include <dlfcn.h>
#include <clocale>
#include <filesystem>

#include "Backend/DesktopRun.h"
#include "Core/MainQueue.h"
#include "Core/ResourceFolder.h"
#include "Scene/Director.h"
#include "Services/JniJava.h"
#include "Services/JniString.h"

namespace {

using namespace engine;

// The address of a function in this library makes dladdr report the library's own file, not
// Java's. A library in /opt/kickora/lib leads to /opt/kickora/share/kickora/resources.
std::string resourcesBesideLibrary() {
    Dl_info library{};
    dladdr(reinterpret_cast<void*>(&resourcesBesideLibrary), &library);
    return std::filesystem::path(library.dli_fname).parent_path().parent_path() /
           "share/kickora/resources";
}

// Splits each entry at its first "=", so a value may contain more of them: "a=b=c" sets "a" to
// "b=c". Entries without the sign are skipped.
Services::Deployment readSettings(JNIEnv* env, jobjectArray entries) {
    Services::Deployment settings;
    for (jsize i = 0; i < env->GetArrayLength(entries); ++i) {
        const auto element = static_cast<jstring>(env->GetObjectArrayElement(entries, i));
        const std::string entry = fromJavaString(env, element);
        // Otherwise the references would pile up until the native method returns.
        env->DeleteLocalRef(element);
        if (const auto sign = entry.find('='); sign != std::string::npos) {
            settings[entry.substr(0, sign)] = entry.substr(sign + 1);
        }
    }
    return settings;
}

}  // namespace

extern "C" {

JNIEXPORT jboolean JNICALL Java_com_dadadadu_desktop_Engine_run(JNIEnv* env, jclass,
                                                                jobjectArray settings) {
    // Java has switched to the user's locale, in which printf may write odds with a decimal comma.
    std::setlocale(LC_ALL, "C");
    setResourceFolder(resourcesBesideLibrary());
    JniJava java(env);
    // The callback borrows `java`, which lives until runOnDesktop returns at the end of the run.
    return runOnDesktop(readSettings(env, settings), java, [&java](bool shown) {
        java.callStatic("com/dadadadu/desktop/Engine", "onKeyboard", "(Z)V", {shown});
    });
}

// Engine.run keeps its thread busy for the whole game, so this call may come from another one. The
// director is therefore ended from the main queue.
JNIEXPORT void JNICALL Java_com_dadadadu_desktop_Engine_quit(JNIEnv*, jclass) {
    postToMain([] { Director::get().end(); });
}

JNIEXPORT void JNICALL Java_com_dadadadu_desktop_Engine_copyText(JNIEnv* env, jclass,
                                                                 jstring text) {
    // The text is copied now, because the Java reference ends with this call.
    postToMain([copied = fromJavaString(env, text)] { SDL_SetClipboardText(copied.c_str()); });
}

}  // extern "C"
