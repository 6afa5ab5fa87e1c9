#include "Classes/view/base/PanelFactory.h"

// The hub and the setup of a match
#include "Classes/view/hub/UICubehall.h"

// The dice board
#include "Classes/view/board/UIGameMatch.h"

// Live matches
#include "Classes/view/live/UILiveGameStart.h"
#include "Classes/view/live/UILiveSelectBet.h"
#include "Classes/view/live/UILiveSelectFriend.h"

// Tournaments

// The tutorial

// Friends

// The shop and the player

RefPtr<UIBase> createPanelByID(PanelId id) {
    switch (id) {
        // The hub and the setup of a match
    case PanelId::Hub:
        return UICubehall::create();

        // The dice board
    case PanelId::GameMatch:
        return UIGameMatch::create();

        // Live matches
    case PanelId::LiveGameStart:
    case PanelId::LiveGameMatch: return UILiveGameStart::create();
    case PanelId::LiveSelectBet: return UILiveSelectBet::create();
    case PanelId::LiveSelectFriend:
        return UILiveSelectFriend::create();

        // Tournaments

        // The tutorial

        // Friends

        // The shop and the player

    default: return nullptr;
    }
}
