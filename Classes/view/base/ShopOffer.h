#pragma once

#include "Classes/view/base/UIBase.h"

// What a screen or dialog does when the player is short: it records that, and asks in a message box whether to visit
// the shop. The shop leads back to the screen, or to the one that the dialog is open on.

void offerDiamonds(UIBase& screen, const std::string& text = localize("msgbox.lackdiamond"));
void offerGold(UIBase& screen);
