package qel.fortumo;

import qel.sandbox.Checkout;
import qel.sandbox.Sandbox;

/** Carrier billing through Fortumo, which here charges nobody. */
public final class FortumoPay {
    private static final int OK = 0;
    private static final int FAILED = 1;
    private static final long MESSAGE_ID_BASE = 5_000_000_000L;

    private static final Sandbox SANDBOX = new Sandbox("FortumoPay");
    private static final Checkout CHECKOUT = new Checkout(SANDBOX);

    private FortumoPay() {}

    public static void init(String serviceId, String inAppSecret, boolean debugLogging) {
        SANDBOX.record("init", serviceId, Checkout.mask(inAppSecret), debugLogging);
    }

    public static void pay(int productKind, String displayName, String productId, String price, String currency,
                           double priceFactor, int iconId) {
        SANDBOX.record("pay", productKind, displayName, productId, price, currency, priceFactor, iconId);
        CHECKOUT.pay(paid -> {
            if (!paid) {
                onFinishPay(FAILED, null, 0, null, null, null, null, null);
                return;
            }
            long order = CHECKOUT.nextOrderNumber();
            onFinishPay(OK, "SANDBOX." + order, MESSAGE_ID_BASE + order, null, price, currency, "1", displayName);
        });
    }

    /** Any of the texts may be null. */
    private static native void onFinishPay(int result, String paymentCode, long messageId, String extraText,
                                           String price, String currency, String creditAmount, String creditName);
}
