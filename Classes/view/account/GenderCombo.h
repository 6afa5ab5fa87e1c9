#pragma once

#include "engine/ui/ListView.h"

#include <functional>

/// The gender box of the status screen with its drop-down list. As a node over that screen, it takes a touch beside the
/// open list and closes the list.
class GenderCombo : public engine::Node {
public:
    using ChoiceHandler = std::function<void(int gender)>;

    /// `box` must lie in the same screen.
    GenderCombo(engine::ui::Widget& box, ChoiceHandler onChoice);

    void setEditable(bool editable);
    void showGender(int gender);

    bool onTouchBegan(const engine::Touch& touch) override;

private:
    void initGenderList();
    void onComboDown() { m_list.setVisible(true); }
    void onComboItemTouch(engine::ui::Panel& item, engine::ui::TouchPhase phase);

    engine::ui::Widget& m_box;
    engine::ui::ListView& m_list;
    ChoiceHandler m_onChoice;
};
