package probe;

import java.lang.ref.WeakReference;
import java.util.ArrayList;
import java.util.List;

/** Methods for the test library to call. */
public final class Probe {
    private static final List<WeakReference<String>> texts = new ArrayList<>();

    private Probe() {}

    static String describe(String text, int number, boolean flag) {
        return text + " " + text.codePointCount(0, text.length()) + " " + number + " " + flag;
    }

    static boolean not(boolean flag) {
        return !flag;
    }

    static String nothing() {
        return null;
    }

    static String fail() {
        throw new IllegalStateException("on purpose");
    }

    static void failToStart() {
        throw new IllegalStateException("initialiser failed on purpose");
    }

    static String track(String text) {
        String answer = text + "!";
        texts.add(new WeakReference<>(text));
        texts.add(new WeakReference<>(answer));
        return answer;
    }

    /** How many of the tracked texts the native side still holds. */
    static int survivors() {
        System.gc();
        texts.removeIf(text -> text.get() == null);
        return texts.size();
    }
}

/** A class that cannot be initialised. */
final class Unready {
    static {
        Probe.failToStart();
    }

    private Unready() {}

    static void use() {}
}
