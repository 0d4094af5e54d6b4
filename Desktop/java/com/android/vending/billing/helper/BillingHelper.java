package com.android.vending.billing.helper;

import com.dadadadu.desktop.Host;

/** Store purchases, which a desktop can only simulate. No money moves. */
public final class BillingHelper {
    private static final int KEPT = 0;
    private static final int CONSUMED = 1;
    private static final int KEPT_BY_SERVER = 2;

    private static final int FAILED = 0;
    private static final int BOUGHT = 1;

    private BillingHelper() {}

    public static native void onPurchase(int kind, int result, String text, String productId);

    public static void purchase(String productId) {
        buy(KEPT, productId);
    }

    public static void purchaseWithConsume(String productId) {
        buy(CONSUMED, productId);
    }

    public static void purchaseServer(String productId, String payload) {
        buy(KEPT_BY_SERVER, productId);
    }

    public static void purchaseWithConsumeServer(String productId, String payload) {
        buy(CONSUMED, productId);
    }

    public static void onPurchaseServer(String verdict) {
        Host.announce("confirming a purchase to the store");
    }

    private static void buy(int kind, String productId) {
        Host.simulate("the store purchase of " + productId,
                () -> onPurchase(kind, BOUGHT, "", productId),
                () -> onPurchase(kind, FAILED, "", productId));
    }
}
