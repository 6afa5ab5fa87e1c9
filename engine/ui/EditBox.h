#pragma once

#include "engine/scene/NineSlice.h"
#include "engine/ui/TextField.h"

namespace engine::ui {

class EditBox;

class EditBoxDelegate {
public:
    /// Editing has ended, by Enter or by a touch elsewhere.
    virtual void editBoxReturn(EditBox* editBox) = 0;

protected:
    ~EditBoxDelegate() = default;
};

/// A text field on a background picture, which tells a delegate when editing ends.
class EditBox : public TextField {
public:
    EditBox(Size size, RefPtr<NineSlice> background);
    /// Null without a background.
    [[nodiscard]] static RefPtr<EditBox> create(Size size, RefPtr<NineSlice> background);

    /// The delegate must outlive the box's time in the scene.
    void setDelegate(EditBoxDelegate* delegate) { m_delegate = delegate; }

    [[nodiscard]] std::string getDescription() const override { return "EditBox"; }

protected:
    [[nodiscard]] RefPtr<Widget> createCloneInstance() const override;
    void onSizeChanged() override;
    void onEditingEnded() override;
    [[nodiscard]] float getPadding() const override;

private:
    RefPtr<NineSlice> m_background;
    EditBoxDelegate* m_delegate = nullptr;
};

} // namespace engine::ui
