package com.google.iab;

import java.util.ArrayList;
import java.util.List;

/** The products that the store lists and the purchases that the player owns. */
public final class Inventory {
    private final List<SkuDetails> skuDetails = new ArrayList<>();
    private final List<Purchase> purchases = new ArrayList<>();

    public List<SkuDetails> getAllSkuDetails() {
        return skuDetails;
    }

    public List<Purchase> getAllPurchases() {
        return purchases;
    }
}
