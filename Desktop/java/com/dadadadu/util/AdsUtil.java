package com.dadadadu.util;

import com.dadadadu.desktop.Host;

/** Video advertisements, which a desktop can only simulate. */
public final class AdsUtil {
    private static final int LOADED = 1;
    private static final int LOAD_FAILED = 2;
    private static final int CLOSED = 3;

    private AdsUtil() {}

    public static native void showFullDelegate(int result);

    public static void showVideo() {
        Host.simulate("a video advertisement", AdsUtil::play, () -> showFullDelegate(LOAD_FAILED));
    }

    private static void play() {
        showFullDelegate(LOADED);
        Host.later(Host.MOMENT_MILLIS, () -> showFullDelegate(CLOSED));
    }
}
