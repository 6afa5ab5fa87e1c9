package com.google.iab;

/** A product as the store lists it. */
public record SkuDetails(String itemType, String sku, String price, String priceMicros, String currency, String title,
                         String description) {
    public String getItemType() {
        return itemType;
    }

    public String getSku() {
        return sku;
    }

    public String getPrice() {
        return price;
    }

    public String getPriceMicros() {
        return priceMicros;
    }

    public String getCurrency() {
        return currency;
    }

    public String getTitle() {
        return title;
    }

    public String getDescription() {
        return description;
    }
}
