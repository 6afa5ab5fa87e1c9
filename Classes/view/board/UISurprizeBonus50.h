#pragma once

#include "Classes/view/base/UIBase.h"

/// Greets a game's first five of a kind with a fountain of dice, and goes away by itself.
class UISurprizeBonus50 : public UIScreen<UISurprizeBonus50> {
public:
    UISurprizeBonus50() : UIScreen("Cubehall/Bonus50.csb") {}

    void onEnterTransitionDidFinish() override;

private:
    void onLocalize() override;
    bool doInit() override;
};
