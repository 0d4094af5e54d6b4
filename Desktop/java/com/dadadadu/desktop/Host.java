package com.dadadadu.desktop;

import java.util.HashMap;
import java.util.Map;
import java.util.concurrent.Executors;
import java.util.concurrent.ScheduledExecutorService;
import java.util.concurrent.TimeUnit;

/**
 * What the app's classes share on a desktop: the settings, the console, and the thread on which
 * they call the game back. No console line may hold a token, a card code or a password.
 */
public final class Host {
    /** How long a simulated service takes. */
    public static final long MOMENT_MILLIS = 600;

    private static final Map<String, String> settings = new HashMap<>();
    private static final ScheduledExecutorService callbacks =
            Executors.newSingleThreadScheduledExecutor();

    private Host() {}

    static void configure(String[] entries) {
        for (String entry : entries) {
            String[] nameAndValue = entry.split("=", 2);
            settings.put(nameAndValue[0], nameAndValue[1]);
        }
    }

    public static String setting(String name) {
        return settings.getOrDefault(name, "");
    }

    public static boolean isSimulating() {
        return setting("simulate").equals("true");
    }

    public static void say(String line) {
        System.err.println("kickora: " + line);
    }

    /** Runs the task on the callback thread, never on the engine's. */
    public static void later(long millis, Runnable task) {
        callbacks.schedule(() -> runReporting(task), millis, TimeUnit.MILLISECONDS);
    }

    /** Says that a phone's service is simulated, or that it is missing. True when simulated. */
    public static boolean announce(String service) {
        say(isSimulating() ? "Simulated: " + service : "Not available on a desktop: " + service);
        return isSimulating();
    }

    /** A service that a desktop lacks: it fails at once, or its simulation runs after a moment. */
    public static void simulate(String service, Runnable simulation, Runnable failure) {
        if (announce(service)) {
            later(MOMENT_MILLIS, simulation);
        } else {
            later(0, failure);
        }
    }

    // The executor would keep a failure to itself.
    private static void runReporting(Runnable task) {
        try {
            task.run();
        } catch (RuntimeException | LinkageError failure) {
            say("A callback failed: " + failure);
        }
    }
}
