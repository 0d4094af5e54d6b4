package com.dadadadu.desktop;

import java.io.IOException;
import java.io.InputStream;
import java.net.URI;
import java.net.URLConnection;
import java.net.URLEncoder;
import java.nio.charset.StandardCharsets;
import java.util.regex.Pattern;

/** Hands a simulated SMS to the local payment server, as a phone company would. */
public final class SmsGateway {
    private static final String SERVICE = ":7982/paymentgame/naptien/simulatesms";
    private static final int TIMEOUT_MILLIS = 5000;
    private static final int LONGEST_REPLY = 4096;
    private static final Pattern ACCEPTED = Pattern.compile("\"status\"\\s*:\\s*1\\s*[,}]");

    private SmsGateway() {}

    /** Waits for the server; true only when it has accepted the message. */
    public static boolean deliver(String number, String text) {
        String address = "http://" + Host.setting("payment-host") + SERVICE
                + "?number=" + URLEncoder.encode(number, StandardCharsets.UTF_8)
                + "&text=" + URLEncoder.encode(text, StandardCharsets.UTF_8);
        try {
            if (ACCEPTED.matcher(get(address)).find()) {
                return true;
            }
            Host.say("The payment server refused the SMS");
        } catch (IOException | IllegalArgumentException failure) {
            // The exception's message may quote the address, and with it the text.
            Host.say("The SMS did not reach the payment server: " + failure.getClass().getName());
        }
        return false;
    }

    private static String get(String address) throws IOException {
        URLConnection connection = URI.create(address).toURL().openConnection();
        connection.setConnectTimeout(TIMEOUT_MILLIS);
        connection.setReadTimeout(TIMEOUT_MILLIS);
        try (InputStream reply = connection.getInputStream()) {
            return new String(reply.readNBytes(LONGEST_REPLY), StandardCharsets.UTF_8);
        }
    }
}
