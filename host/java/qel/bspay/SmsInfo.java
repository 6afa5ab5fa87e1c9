package qel.bspay;

/** The one kind of premium message that the sandbox offers. */
public final class SmsInfo {
    public String getAmount() {
        return "10";
    }

    public String getCoinUnit() {
        return "coins";
    }

    public String getCurrency() {
        return "USD";
    }

    public String getPrice() {
        return "0.00";
    }

    public String getKeyWord() {
        return "SANDBOX";
    }

    public String getPsmsConfId() {
        return "1";
    }

    public String getShortCode() {
        return "00000";
    }
}
