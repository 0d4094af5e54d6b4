package com.dadadadu.desktop;

import java.io.IOException;
import java.lang.ProcessBuilder.Redirect;
import java.util.Locale;

/** Opens web addresses in the user's browser. */
public final class Browser {
    private Browser() {}

    /** Addresses come from servers, so one that could name a file or a program is refused. */
    public static void open(String address) {
        String lowerCase = address.toLowerCase(Locale.ROOT);
        if (!lowerCase.startsWith("http://") && !lowerCase.startsWith("https://")) {
            Host.say("Not opening an address that is neither http nor https");
            return;
        }
        Host.later(0, () -> launch(address));
    }

    private static void launch(String address) {
        // xdg-open may split an address at its blanks when it builds the browser's command.
        ProcessBuilder opener = new ProcessBuilder("xdg-open", address.replaceAll("\\s", "%20"));
        opener.redirectOutput(Redirect.DISCARD).redirectError(Redirect.DISCARD);
        try {
            Process process = opener.start();
            process.getOutputStream().close();
            process.onExit().thenAccept(ended -> {
                if (ended.exitValue() != 0) {
                    Host.say("No browser could be opened");
                }
            });
        } catch (IOException failure) {
            Host.say("No browser could be opened: xdg-open did not start");
        }
    }
}
