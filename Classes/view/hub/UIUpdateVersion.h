#pragma once

#include "Classes/view/base/UIMessageBox.h"

/// Asks the player to get the newer version from the store. The forced prompt has no Cancel and never closes.
class UIUpdateVersion : public UIScreen<UIUpdateVersion, UIMessageBox> {
public:
    static constexpr int kTag = 4471;

    /// The callback runs once the optional prompt has folded away.
    explicit UIUpdateVersion(bool force, std::function<void()> closeCallback = {});

    void onBtnUpdate(Ref* sender);
    void onBtnOK(Ref* sender) override { onBtnUpdate(sender); }
    void onBtnCancel(Ref* sender) override;

private:
    bool m_isForce;
    std::function<void()> m_closeCallback;
    bool m_isClosing = false;
};
