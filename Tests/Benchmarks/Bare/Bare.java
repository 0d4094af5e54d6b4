/** The least that any game on this footing costs: a Java runtime and an empty GL window. */
public final class Bare {
    private Bare() {}

    public static void main(String[] arguments) {
        System.loadLibrary("bare");
        System.exit(showWindow() ? 0 : 1);
    }

    /** Returns when the window is closed, or SIGTERM arrives. */
    private static native boolean showWindow();
}
