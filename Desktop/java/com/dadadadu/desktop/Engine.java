package com.dadadadu.desktop;

import com.dadadadu.kickora.DadadaduActivity;

/** The engine's desktop backend, in the native library. */
public final class Engine {
    private Engine() {}

    /** Makes this thread the engine's main thread until the game ends. */
    static native boolean run(String[] settings);

    /** Ends the run at the next frame. Safe on any thread. */
    public static native void quit();

    /** Puts the text on the clipboard. Safe on any thread. */
    public static native void copyText(String text);

    /** Called by the engine when typing starts and stops. */
    static void onKeyboard(boolean shown) {
        DadadaduActivity.reportKeyboard(shown);
    }
}
