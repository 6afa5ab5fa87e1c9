package qel.bspay;

import java.util.ArrayList;
import java.util.List;

/** The premium messages that the player's operator offers. */
public final class PayInfo {
    private final String errorCode;
    private final String orderId;
    private final List<SmsInfo> offers;

    PayInfo(String errorCode, String orderId, SmsInfo... offers) {
        this.errorCode = errorCode;
        this.orderId = orderId;
        this.offers = List.of(offers);
    }

    public String getErrorCode() {
        return errorCode;
    }

    public String getOrderId() {
        return orderId;
    }

    public ArrayList<SmsInfo> getPsmsInfoList() {
        return new ArrayList<>(offers);
    }
}
