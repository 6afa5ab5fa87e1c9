package qel.googleiab;

import com.google.iab.Inventory;
import com.google.iab.Purchase;
import java.util.List;
import qel.sandbox.Checkout;
import qel.sandbox.Outcome;
import qel.sandbox.Sandbox;

/** The billing service, played by a {@link Store} that sells whatever it is asked for and takes no money. */
public final class GoogleIAB {
    private static final int OK = 0;
    private static final int CANCELLED = 1;
    private static final int ERROR = 2;
    private static final int ALREADY_OWNED = 3;
    private static final int NOT_OWNED = 4;

    private static final Sandbox SANDBOX = new Sandbox("GoogleIAB");

    private GoogleIAB() {}

    public static void init(boolean debugLogging) {
        SANDBOX.record("init", debugLogging);
        SANDBOX.answer(outcome -> finishInit(resultOf(outcome)));
    }

    /** Either list may be null. */
    public static void queryInventory(boolean wantsDetails, List<String> inappSkus, List<String> subsSkus) {
        SANDBOX.record("queryInventory", wantsDetails, inappSkus, subsSkus);
        SANDBOX.answer(outcome -> {
            if (outcome != Outcome.SUCCESS) {
                finishQueryInventory(resultOf(outcome), null);
                return;
            }
            Inventory inventory = new Inventory();
            if (wantsDetails && inappSkus != null)
                inventory.getAllSkuDetails().addAll(store().details("inapp", inappSkus));
            if (wantsDetails && subsSkus != null)
                inventory.getAllSkuDetails().addAll(store().details("subs", subsSkus));
            inventory.getAllPurchases().addAll(store().owned());
            finishQueryInventory(OK, inventory);
        });
    }

    public static void launchPurchaseFlow(String sku, String skuType, String developerPayload) {
        SANDBOX.record("launchPurchaseFlow", sku, skuType, developerPayload);
        SANDBOX.answer(outcome -> {
            if (outcome != Outcome.SUCCESS)
                finishPurchase(resultOf(outcome), null);
            else if (store().owns(sku))
                finishPurchase(ALREADY_OWNED, null);
            else if (!Checkout.playerAgrees())
                finishPurchase(CANCELLED, null);
            else
                finishPurchase(OK, store().sell(sku, skuType, developerPayload));
        });
    }

    public static void consume(Purchase purchase) {
        SANDBOX.record("consume", purchase);
        SANDBOX.answer(outcome -> {
            if (outcome != Outcome.SUCCESS)
                finishConsume(resultOf(outcome), purchase);
            else
                finishConsume(store().consume(purchase) ? OK : NOT_OWNED, purchase);
        });
    }

    private static int resultOf(Outcome outcome) {
        return outcome == Outcome.SUCCESS ? OK : outcome == Outcome.CANCELLED ? CANCELLED : ERROR;
    }

    private static Store store() {
        return new Store(SANDBOX.state());
    }

    private static native void finishInit(int result);

    private static native void finishQueryInventory(int result, Inventory inventory);

    private static native void finishPurchase(int result, Purchase purchase);

    private static native void finishConsume(int result, Purchase purchase);
}
