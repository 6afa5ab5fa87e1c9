#include "framework/platform/shop/googleplay/GooglePlayPurchaseHelper.h"

namespace qel {

void GooglePlayPurchaseHelper::finishInit(int result) {
    dispatchEvent(GooglePlayFinishInitEvent(result));
}

void GooglePlayPurchaseHelper::finishQueryInventory(int result, const GooglePlayInventory* inventory) {
    dispatchEvent(GooglePlayFinishQueryInventoryEvent(result, inventory));
}

void GooglePlayPurchaseHelper::finishPurchase(int result, const GooglePlayPurchase* purchase) {
    dispatchEvent(GooglePlayFinishPurchaseEvent(result, purchase));
}

void GooglePlayPurchaseHelper::finishConsume(int result, const GooglePlayPurchase* purchase) {
    dispatchEvent(GooglePlayFinishConsumeEvent(result, purchase));
}

} // namespace qel
