package qel.mol;

import qel.sandbox.Checkout;
import qel.sandbox.Sandbox;

/** The web view with MOL's payment page, which here loads nothing and charges nobody. */
public final class MOLPay {
    private static final Sandbox SANDBOX = new Sandbox("MOLPay");
    private static final Checkout CHECKOUT = new Checkout(SANDBOX);

    private MOLPay() {}

    public static void openWebView(int width, int height, String paymentUrl, String returnUrl, String paymentId) {
        SANDBOX.record("openWebView", width, height, paymentUrl, returnUrl, paymentId);
        CHECKOUT.pay(paid -> onFinishPay(!paid, paymentId));
    }

    private static native void onFinishPay(boolean failed, String paymentId);
}
