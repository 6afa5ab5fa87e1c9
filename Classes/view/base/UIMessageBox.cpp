/*
 * Shows a message box whose buttons all end in answer, which hands the result to the callback and
 * folds the box away. The caller's text is set as it is, without being translated.
 */
#include "Classes/view/base/UIMessageBox.h"

namespace {

/// From the middle of the panel.
constexpr Vec2 kButtonRow{0, -122};
constexpr Vec2 kButtonSpread{135, 0};

} // namespace

UIMessageBox::UIMessageBox(std::string text, MsgBoxType type, MsgBoxCallback callback)
    : UIScreen("Cubehall/MessageBox.csb"), m_type(type), m_text(std::move(text)), m_callback(std::move(callback)) {
    setTouchEnabled(true);
}

void UIMessageBox::onLocalize() {
    addWidgetsToLocalizeList(
        "ImageView_Back",
        {"ImageView_Head/ImageView_Title", "ImageView_Head/ImageView_Title/Label_Text", "Button_OK", "Button_Cancel"});
}

bool UIMessageBox::doInit() {
    setText("ImageView_Back/Label_Info", m_text);

    ui::Widget& ok = get("ImageView_Back/Button_OK");
    ui::Widget& cancel = get("ImageView_Back/Button_Cancel");
    const Vec2 row = get("ImageView_Back").getContentSize().center() + kButtonRow;
    // With the panel's centre at (300, 200), OK and Cancel stand at (435, 78) and (165, 78), while
    // a lone OK takes (300, 78).
    const bool offersCancel = m_type != MsgBoxType::Ok;
    ok.setPosition(offersCancel ? row + kButtonSpread : row);
    cancel.setPosition(row - kButtonSpread);
    cancel.setVisible(offersCancel);

    // UIBase binds a close button at another path, so this one is bound here. It answers Cancel,
    // even in a box that offers just OK.
    onClick("ImageView_Back/ImageView_Head/Button_Close", &UIMessageBox::onBtnClose);
    onClick(ok, &UIMessageBox::onBtnOK);
    onClick(cancel, &UIMessageBox::onBtnCancel);
    return true;
}

void UIMessageBox::onEnterTransitionDidFinish() {
    UIBase::onEnterTransitionDidFinish();
    popUp(Preset::PopInFromSmall);
}

void UIMessageBox::answer(MsgBoxResult result) {
    // Set before the callback runs, so a press during it or during the folding is ignored.
    if (std::exchange(m_answered, true))
        return;
    if (m_callback)
        m_callback(result);
    closeMeWithAction();
}
