package com.games.helper;

import com.dadadadu.desktop.Browser;
import com.dadadadu.desktop.Host;
import com.dadadadu.desktop.SmsGateway;
import com.dadadadu.kickora.DadadaduActivity;

/** The phone's messaging, browser and store pages on a desktop. */
public final class GameHelper {
    private static final int NOT_SENT = 0;
    private static final int SENT = 1;

    private GameHelper() {}

    public static native void onSendSms(int result);

    public static void sendSms(String number, String text) {
        Host.simulate("an SMS to " + number,
                () -> onSendSms(SmsGateway.deliver(number, text) ? SENT : NOT_SENT),
                () -> onSendSms(NOT_SENT));
    }

    public static void openWeb(String address) {
        Browser.open(address);
    }

    public static void gotoStore(String address) {
        Browser.open(address);
    }

    public static void rate() {
        DadadaduActivity.rate();
    }

    public static void shareApp() {
        DadadaduActivity.share();
    }

    public static void callPhone(String number) {
        Host.announce("a phone call");
    }
}
