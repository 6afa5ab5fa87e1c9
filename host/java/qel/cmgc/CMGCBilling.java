package qel.cmgc;

import qel.sandbox.Checkout;
import qel.sandbox.Sandbox;

/** China Mobile's game billing, which here charges nobody. */
public final class CMGCBilling {
    private static final int OK = 0;
    private static final int FAILED = 1;

    private static final Sandbox SANDBOX = new Sandbox("CMGCBilling");
    private static final Checkout CHECKOUT = new Checkout(SANDBOX);

    private CMGCBilling() {}

    public static void init() {
        SANDBOX.record("init");
    }

    public static void doBilling(boolean useSms, boolean isRepeated, String billingIndex) {
        SANDBOX.record("doBilling", useSms, isRepeated, billingIndex);
        CHECKOUT.pay(paid -> {
            if (paid)
                SANDBOX.state().increment(billingIndex);
            onBillingResult(paid ? OK : FAILED, billingIndex);
        });
    }

    /** Whether that charge point has been paid before. */
    public static boolean getActivateFlag(String billingIndex) {
        return SANDBOX.state().has(billingIndex);
    }

    public static boolean isMusicEnabled() {
        return true;
    }

    private static native void onBillingResult(int result, String text);
}
