package qel.mycard;

import qel.sandbox.Checkout;
import qel.sandbox.Sandbox;

/** Payment through MyCard, which here charges nobody. It reports the end of a payment, but not its result. */
public final class MyCardPay {
    private static final Sandbox SANDBOX = new Sandbox("MyCardPay");
    private static final Checkout CHECKOUT = new Checkout(SANDBOX);

    private MyCardPay() {}

    public static void init(String gameId, String companySecurityKey, boolean isTestServer) {
        SANDBOX.record("init", gameId, Checkout.mask(companySecurityKey), isTestServer);
    }

    public static void changeRealm(String id, String name) {
        SANDBOX.record("changeRealm", id, name);
    }

    public static void changeCharacter(String id, String name) {
        SANDBOX.record("changeCharacter", id, name);
    }

    public static void pay(String productDesc, String price, String cpTxId, String count) {
        SANDBOX.record("pay", productDesc, price, cpTxId, count);
        CHECKOUT.pay(paid -> onFinishPay());
    }

    private static native void onFinishPay();
}
