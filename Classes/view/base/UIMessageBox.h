#pragma once

#include "Classes/view/base/UIBase.h"

/// A message with OK, or with OK and Cancel. Only the first press counts, and no touch gets past the box while it
/// pops in or folds away.
class UIMessageBox : public UIScreen<UIMessageBox> {
public:
    UIMessageBox(std::string text, MsgBoxType type, MsgBoxCallback callback = {});

    virtual void onBtnOK(Ref*) { answer(MsgBoxResult::Ok); }
    virtual void onBtnCancel(Ref*) { answer(MsgBoxResult::Cancel); }
    void onBtnClose(Ref* sender) override { onBtnCancel(sender); }
    void closeMeWithAction() { playActionByID(*this, Preset::FoldAway); }

    void onEnterTransitionDidFinish() override;
    bool onTouchBegan(const engine::Touch&) override { return true; }

private:
    void onLocalize() override;
    bool doInit() override;
    void answer(MsgBoxResult result);

    MsgBoxType m_type;
    std::string m_text;
    MsgBoxCallback m_callback;
    bool m_answered = false;
};
