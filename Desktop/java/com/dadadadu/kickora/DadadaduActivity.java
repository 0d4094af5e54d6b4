package com.dadadadu.kickora;

import com.dadadadu.desktop.Browser;
import com.dadadadu.desktop.Device;
import com.dadadadu.desktop.Engine;
import com.dadadadu.desktop.Host;
import com.dadadadu.util.AdsUtil;
import com.games.helper.GameHelper;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;

/** The app's activity on a desktop. The game calls it on the engine's main thread. */
public final class DadadaduActivity {
    private static final int LOGIN_FAILED = 0;
    private static final int LOGGED_IN = 1;

    private DadadaduActivity() {}

    public static native void showHideKeyboard(boolean shown, int height);

    public static native void requestUpdateGcm(String token);

    public static native void onLoginFb(
            int result, String text1, String token, String text3, String text4);

    public static native void onInviteFriends(String ids);

    public static void onCreate() {
        if (Host.isSimulating()) {
            Host.later(Host.MOMENT_MILLIS, () -> {
                Host.announce("push registration");
                requestUpdateGcm("simulated-push-" + Device.id());
            });
        }
    }

    /** A real keyboard covers none of the window, so its height is 0. */
    public static void reportKeyboard(boolean shown) {
        Host.later(0, () -> showHideKeyboard(shown, 0));
    }

    public static void finishApp() {
        Engine.quit();
    }

    public static String getDeviceId() {
        return Device.id();
    }

    public static String encodeInput(String text) {
        return URLEncoder.encode(text, StandardCharsets.UTF_8);
    }

    public static void openUrl(String address) {
        Browser.open(address);
    }

    public static void coppyText(String text) {
        Engine.copyText(text);
    }

    public static void sendSms(String number, String text) {
        GameHelper.sendSms(number, text);
    }

    public static void getFBProfile() {
        Host.simulate("social login",
                () -> onLoginFb(LOGGED_IN, "", "simulated-" + Device.number(), "", ""),
                () -> onLoginFb(LOGIN_FAILED, "", "", "", ""));
    }

    public static void inviteFriends() {
        Host.simulate("inviting friends",
                () -> onInviteFriends("100000000000001|100000000000002"),
                () -> onInviteFriends(""));
    }

    public static void showFanpage(String pageId, String address) {
        Browser.open(address);
    }

    public static void openFanpage() {
        Browser.open(Host.setting("fanpage-url"));
    }

    public static void showLeaderboard() {
        Host.announce("the social leader board");
    }

    public static void submitScore(int score) {
        Host.announce("submitting a score");
    }

    public static void share() {
        Host.announce("sharing the app");
    }

    public static void shareText(String title, String text) {
        Host.announce("sharing a text");
    }

    public static void shareImage(String title, String text, String path) {
        Host.announce("sharing a picture");
    }

    public static void sharephoto(String text, String product) {
        Host.announce("sharing a score");
    }

    public static void rate() {
        Host.announce("rating the app in the store");
    }

    public static void createNotifyLogin() {
        Host.announce("the reminder to log in");
    }

    /** A desktop collects no analytics. */
    public static void trackEventFb(String name, String parameters) {}

    public static void showAdvVideo(int kind) {
        AdsUtil.showVideo();
    }

    public static void showAd() {
        Host.announce("a full-screen advertisement");
    }

    /** The game keeps this many pixels free. No banner fills them, so none is shown or hidden. */
    public static int getHeiBanner() {
        return Integer.parseInt(Host.setting("banner"));
    }

    public static void showAdvBannerAuto(boolean shown) {}

    public static void showAdBannerBottom() {}

    public static void hideBanner() {}
}
