#pragma once

#include "Classes/view/base/UIBase.h"

/// The rules of the game, and the way into the tutorial.
class UIHelp : public UIScreen<UIHelp> {
public:
    UIHelp() : UIScreen("Cubehall/HelpPanel.csb") {}

    void onEnterTransitionDidFinish() override;
    void onBtnClose(Ref* sender) override;
    void onBtnNewbieGuide();
    /// Opens the server's help page in the web view.
    static void onBtnFullHelp();

private:
    void onLocalize() override;
    bool doInit() override;
};
