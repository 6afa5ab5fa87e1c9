/*
 * Runs a drop-down for choosing a gender. Touching a row shows its name in the box, hides the list
 * and reports the number to the choice handler, whereas showGender alone changes the text without
 * reporting. A gender's number is both its index in the key table and its row, so the two must
 * keep the same order.
 */
#include "Classes/view/account/GenderCombo.h"

#include "Classes/logic/text/Localize.h"
#include "engine/ui/Text.h"

#include <array>

using namespace engine;

namespace {

/// By their numbers, which are also their rows in the list.
constexpr std::array kGenderKeys{"FEMALE", "MALE", "OTHER"};
constexpr uint8_t kPressedOpacity = 100;

// Numbers outside 0 to 2, such as -1 or 3, give the "not selected" text.
std::string nameOf(int gender) {
    const bool isGiven = gender >= 0 && gender < std::ssize(kGenderKeys);
    return localize(isGiven ? kGenderKeys[static_cast<size_t>(gender)] : "playerstatus.notsel");
}

} // namespace

GenderCombo::GenderCombo(ui::Widget& box, ChoiceHandler onChoice)
    : m_box(box), m_list(box.get<ui::ListView>("ListView_Down")), m_onChoice(std::move(onChoice)) {
    initGenderList();
    for (ui::Widget* opener : {&m_box, &m_box.get("Button_Down")})
        opener->setClickListener([this](ui::Widget*) { onComboDown(); });
    setTouchEnabled(true);
}

void GenderCombo::initGenderList() {
    // Set up before the loop, because the other rows are clones of this one and get no listener of
    // their own.
    auto& first = m_list.get<ui::Panel>("Panel_Item");
    first.setBackgroundOpacity(0);
    first.setTouchListener(
        [this](ui::Widget* item, ui::TouchPhase phase) { onComboItemTouch(static_cast<ui::Panel&>(*item), phase); });
    for (int gender = 0; gender < std::ssize(kGenderKeys); ++gender) {
        if (gender > 0)
            m_list.pushBackItem(first.clone());
        m_list.getItem(gender)->get<ui::Text>("Label_Text").setString(nameOf(gender));
    }
    m_list.setVisible(false);
}

void GenderCombo::setEditable(bool editable) {
    m_box.setTouchEnabled(editable);
    m_box.get("Button_Down").setVisible(editable);
}

void GenderCombo::showGender(int gender) {
    m_box.get<ui::Text>("Label_Text").setString(nameOf(gender));
}

// True only when this touch closes the list, that is, when it lands outside while the list is
// open.
bool GenderCombo::onTouchBegan(const Touch& touch) {
    if (!m_list.isVisible() || m_list.containsWorldPoint(touch.location))
        return false;
    m_list.setVisible(false);
    return true;
}

void GenderCombo::onComboItemTouch(ui::Panel& item, ui::TouchPhase phase) {
    if (phase == ui::TouchPhase::Moved)
        return;
    // Every phase that gets here except Began clears the highlight, but only Ended goes on to make
    // a choice.
    item.setBackgroundOpacity(phase == ui::TouchPhase::Began ? kPressedOpacity : 0);
    if (phase != ui::TouchPhase::Ended)
        return;
    const int gender = m_list.getIndex(&item);
    showGender(gender);
    m_list.setVisible(false);
    m_onChoice(gender);
}
