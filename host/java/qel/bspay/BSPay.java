package qel.bspay;

import qel.sandbox.Checkout;
import qel.sandbox.Sandbox;

/** Premium text messages through BShark, which here sends none. */
public final class BSPay {
    private static final String OK = "00";
    private static final String FAILED = "01";

    private static final Sandbox SANDBOX = new Sandbox("BSPay");
    private static final Checkout CHECKOUT = new Checkout(SANDBOX);

    private BSPay() {}

    public static void init(String appId, String appKey) {
        SANDBOX.record("init", appId, Checkout.mask(appKey));
    }

    public static void getPayInfo() {
        SANDBOX.record("getPayInfo");
        SANDBOX.answer(() -> onGetPayInfo(new PayInfo(OK, nextOrderId(), new SmsInfo())));
    }

    public static void pay(String requestPrice) {
        SANDBOX.record("pay", requestPrice);
        CHECKOUT.pay(paid -> onFinishPay(paid ? OK : FAILED, paid ? nextOrderId() : "", requestPrice));
    }

    private static String nextOrderId() {
        return "SANDBOX." + CHECKOUT.nextOrderNumber();
    }

    private static native void onFinishPay(String status, String orderId, String extraText);

    private static native void onGetPayInfo(PayInfo payInfo);
}
