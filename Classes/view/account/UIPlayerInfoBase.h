#pragma once

#include "Classes/view/base/UIBase.h"

class Player;

/// Whom a player screen shows: the logged-in player, or the other player whom the controller has fetched last.
enum class Whose { Mine, Other };

/// What the three screens about a player share: the name in the top bar, Close, and the tabs between them.
class UIPlayerInfoBase : public UIBase {
public:
    UIPlayerInfoBase(std::string layoutFile, PanelId panelID, Whose whose);

    void onEnterTransitionDidFinish() override;
    void onBtnClose(Ref*) override;

protected:
    static constexpr auto kMain = "ImageView_Back/ImageView_Main";

    void onLocalize() override;
    /// Fits the main card under the tabs; a screen then fits what lies on it.
    void onAdjustLayout() override;
    bool doInit() override;

    [[nodiscard]] bool isSelf() const { return m_whose == Whose::Mine; }
    [[nodiscard]] Player& getPlayer() const;
    /// A widget on the main card.
    template <typename T = ui::Widget>
    [[nodiscard]] T& getOnCard(std::string_view path) const {
        return get(kMain).get<T>(path);
    }
    [[nodiscard]] float getCardHeight() const { return get(kMain).getContentSize().height; }
    void updateName();

private:
    void onTabPanel(PanelId panel);

    Whose m_whose;
};
