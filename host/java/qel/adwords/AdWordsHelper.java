package qel.adwords;

import qel.sandbox.Sandbox;

/** Conversion tracking, which goes to the journal. */
public final class AdWordsHelper {
    private static final Sandbox SANDBOX = new Sandbox("AdWordsHelper");

    private AdWordsHelper() {}

    public static void reportConversion(String conversionId, String label, String value, boolean repeatable) {
        SANDBOX.record("reportConversion", conversionId, label, value, repeatable);
    }
}
