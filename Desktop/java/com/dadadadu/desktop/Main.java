package com.dadadadu.desktop;

import com.dadadadu.kickora.DadadaduActivity;

/** What the launcher starts. Each argument is one setting, written as name=value. */
public final class Main {
    private Main() {}

    public static void main(String[] settings) {
        System.exit(play(settings) ? 0 : 1);
    }

    /** Runs the game on this thread until it ends; false when it could not start. */
    public static boolean play(String[] settings) {
        Host.configure(settings);
        System.loadLibrary("kickora");
        DadadaduActivity.onCreate();
        return Engine.run(settings);
    }
}
