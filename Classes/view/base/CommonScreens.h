#pragma once

#include "Classes/logic/Screens.h"

/// The part of the logic's screens that needs no particular screen: busy indicator, toast and root screen.
class CommonScreens : public Screens {
public:
    void showBusy(const std::string& caption, float timeout) override;
    void showBusyUnseen(const std::string& caption, float timeout) override;
    void stopBusy() override;
    void showToast(const std::string& text) override;
    UIBase* getRootPanel() const override;
};
