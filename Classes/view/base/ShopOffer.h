#pragma once

#include "Classes/logic/Screens.h"
#include "Classes/logic/text/Localize.h"
#include "Classes/view/base/UIBase.h"

#include <string>

// What a screen or dialog does when the player is short: it records that, and asks in a message box whether to visit
// the shop. The shop leads back to the screen, or to the one that the dialog is open on.

void offerDiamonds(UIBase& screen, const std::string& text = localize("msgbox.lackdiamond"));
void offerGold(UIBase& screen);

/// As above, for a screen that answers the offer in a handler of its own, which passes the answer on to
/// answerShopOffer.
void offerShop(UIBase& screen, ShopTab tab, const std::string& text, MsgBoxCallback onAnswer);
/// Records the player's answer to the offer of that tab, and on OK opens it.
void answerShopOffer(UIBase& screen, ShopTab tab, MsgBoxResult result);
