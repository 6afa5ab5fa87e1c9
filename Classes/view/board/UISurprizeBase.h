#pragma once

#include "Classes/view/base/UIBase.h"

/// A celebration that waits for Continue, and offers to share the moment.
class UISurprizeBase : public UIBase {
public:
    using UIBase::UIBase;

    void onBtnContinue(Ref* sender);
    void onBtnShare(Ref* sender);

    void onEnterTransitionDidFinish() override;

protected:
    void onLocalize() override;
    bool doInit() override;

private:
    bool m_isClosing = false;
};

/// Greets a further five of a kind, which earns an extra 50.
class UISurprizeBonus50Again : public UIScreen<UISurprizeBonus50Again, UISurprizeBase> {
public:
    UISurprizeBonus50Again() : UIScreen("Cubehall/Bonus50Again.csb") {}
};

/// Tells the player of a place in the global ranking, and of its prize.
class UISurprizeEnterGlobalRank : public UIScreen<UISurprizeEnterGlobalRank, UISurprizeBase> {
public:
    UISurprizeEnterGlobalRank() : UIScreen("Cubehall/EnterGlobalRank.csb") {}

    void setAwardCount(int count);
    /// The prize is in diamonds unless this says otherwise.
    void setAwardType(bool diamond);
};
