package qel.googleiab;

import com.google.iab.Purchase;
import com.google.iab.SkuDetails;
import java.nio.charset.StandardCharsets;
import java.security.GeneralSecurityException;
import java.util.ArrayList;
import java.util.Base64;
import java.util.List;
import java.util.UUID;
import javax.crypto.Mac;
import javax.crypto.spec.SecretKeySpec;
import qel.host.Host;
import qel.sandbox.SavedState;

/**
 * The sandbox store's books. A purchase is kept under "owned.SKU" until it is consumed, and is signed so that the game
 * server can check it. A product shows the server's price unless "price.SKU" gives it a local one.
 */
final class Store {
    private static final String OWNED = "owned.";
    private static final String PRICE = "price.";
    private static final String SEPARATOR = "|";
    private static final int SAVED_FIELDS = 5;
    private static final String SIGNATURE_ALGORITHM = "HmacSHA256";

    private final SavedState state;

    Store(SavedState state) {
        this.state = state;
    }

    List<SkuDetails> details(String itemType, List<String> skus) {
        List<SkuDetails> details = new ArrayList<>();
        for (String sku : skus) {
            if (state.has(PRICE + sku))
                details.add(new SkuDetails(itemType, sku, state.get(PRICE + sku), "0", "", sku, ""));
        }
        return details;
    }

    boolean owns(String sku) {
        return find(sku) != null;
    }

    List<Purchase> owned() {
        List<Purchase> purchases = new ArrayList<>();
        for (String key : state.keys()) {
            Purchase purchase = key.startsWith(OWNED) ? find(key.substring(OWNED.length())) : null;
            if (purchase != null)
                purchases.add(purchase);
        }
        return purchases;
    }

    Purchase sell(String sku, String itemType, String developerPayload) {
        String orderId = "SANDBOX." + UUID.randomUUID();
        String token = UUID.randomUUID().toString();
        String time = Long.toString(Host.currentTimeMillis());
        state.put(OWNED + sku, String.join(SEPARATOR, itemType, orderId, token, time, developerPayload));
        return find(sku);
    }

    /** False when the player does not own that very purchase. */
    boolean consume(Purchase purchase) {
        Purchase owned = find(purchase.getSku());
        if (owned == null || !owned.getToken().equals(purchase.getToken()))
            return false;
        state.remove(OWNED + purchase.getSku());
        return true;
    }

    /** Null when the product is not owned, or its entry is damaged. */
    private Purchase find(String sku) {
        String[] saved = state.get(OWNED + sku).split("\\" + SEPARATOR, SAVED_FIELDS);
        if (saved.length != SAVED_FIELDS || !saved[3].matches("\\d{1,18}"))
            return null;
        Purchase purchase = new Purchase();
        purchase.setSku(sku);
        purchase.setPackageName(Host.packageName());
        purchase.setItemType(saved[0]);
        purchase.setOrderId(saved[1]);
        purchase.setToken(saved[2]);
        purchase.setPurchaseTime(Long.parseLong(saved[3]));
        purchase.setDeveloperPayload(saved[4]);
        purchase.setOriginalJson(toJson(purchase));
        purchase.setSignature(sign(purchase.getOriginalJson()));
        return purchase;
    }

    private static String toJson(Purchase purchase) {
        List<String> members = new ArrayList<>();
        members.add(member("orderId", quote(purchase.getOrderId())));
        members.add(member("packageName", quote(purchase.getPackageName())));
        members.add(member("productId", quote(purchase.getSku())));
        members.add(member("purchaseTime", purchase.getPurchaseTime()));
        members.add(member("purchaseState", purchase.getPurchaseState()));
        members.add(member("developerPayload", quote(purchase.getDeveloperPayload())));
        members.add(member("purchaseToken", quote(purchase.getToken())));
        return "{" + String.join(",", members) + "}";
    }

    private static String member(String name, Object json) {
        return quote(name) + ":" + json;
    }

    private static String quote(String text) {
        return '"' + text.replace("\\", "\\\\").replace("\"", "\\\"").replace("\n", "\\n") + '"';
    }

    private static String sign(String text) {
        try {
            Mac mac = Mac.getInstance(SIGNATURE_ALGORITHM);
            mac.init(new SecretKeySpec(Host.storeSigningKey().getBytes(StandardCharsets.UTF_8), SIGNATURE_ALGORITHM));
            return Base64.getEncoder().encodeToString(mac.doFinal(text.getBytes(StandardCharsets.UTF_8)));
        } catch (GeneralSecurityException error) {
            throw new IllegalStateException("Every JDK has " + SIGNATURE_ALGORITHM, error);
        }
    }
}
