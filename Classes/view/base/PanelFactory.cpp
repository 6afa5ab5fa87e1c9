/*
 * Turns a panel id into a screen: one switch picks the screen class, whose static create() does
 * the building. The function keeps no state and does not itself show the panel or attach it to a
 * parent; it hands the RefPtr to the caller. The header names only UIBase and PanelId, so a caller
 * does not depend on the concrete screen classes.
 */
#include "Classes/view/base/PanelFactory.h"

// The hub and the setup of a match
#include "Classes/view/hub/UICubehall.h"
#include "Classes/view/hub/UIMatchBuddy.h"
#include "Classes/view/hub/UIStartGame.h"

// The dice board
#include "Classes/view/board/UIGameMatch.h"

// Live matches
#include "Classes/view/live/UILiveGameStart.h"
#include "Classes/view/live/UILiveSelectBet.h"
#include "Classes/view/live/UILiveSelectFriend.h"

// Tournaments
#include "Classes/view/tournament/UILeaderboards.h"
#include "Classes/view/tournament/UITournamentHistory.h"
#include "Classes/view/tournament/UITournamentMatch.h"
#include "Classes/view/tournament/UITournamentResult.h"
#include "Classes/view/tournament/UITournaments.h"

// The tutorial
#include "Classes/view/tutorial/UINewbieWizard.h"

// Friends
#include "Classes/view/social/UIChat.h"
#include "Classes/view/social/UIFriendInvite.h"
#include "Classes/view/social/UIFriendList.h"

// The shop and the player
#include "Classes/view/account/UIPlayerGift.h"
#include "Classes/view/account/UIPlayerProfile.h"
#include "Classes/view/account/UIPlayerStatus.h"
#include "Classes/view/shop/UIShop.h"

// Every result is returned as a RefPtr<UIBase>, so a class needs UIBase as a base to have a case
// here. A null from create() passes through unchanged, and the caller cannot tell it from an id
// without a case.
RefPtr<UIBase> createPanelByID(PanelId id) {
    switch (id) {
        // The hub and the setup of a match
    case PanelId::Hub: return UICubehall::create();
    case PanelId::StartGame: return UIStartGame::create();
    case PanelId::SearchUser: return UISearchUser::create();
    case PanelId::MatchBuddy:
        return UIMatchBuddy::create();

        // The dice board
    case PanelId::GameMatch:
        return UIGameMatch::create();

        // Live matches
    case PanelId::LiveGameStart:
    // Without this label the id of a live match would fall to the default and give null.
    case PanelId::LiveGameMatch: return UILiveGameStart::create();
    case PanelId::LiveSelectBet: return UILiveSelectBet::create();
    case PanelId::LiveSelectFriend:
        return UILiveSelectFriend::create();

        // Tournaments
    case PanelId::Leaderboards: return UILeaderboards::create();
    case PanelId::Tournaments: return UITournaments::create();
    case PanelId::TournamentHistory: return UITournamentHistory::create();
    case PanelId::TournamentMatch: return UITournamentMatch::create();
    case PanelId::TournamentResult:
        return UITournamentResult::create();

        // The tutorial
    case PanelId::NewbieWizard:
        return UINewbieWizard::create();

        // Friends
    case PanelId::FriendList: return UIFriendList::create();
    case PanelId::FriendInvite: return UIFriendInvite::create();
    case PanelId::Chat:
        return UIChat::create();

        // The shop and the player
    case PanelId::Shop: return UIShop::create();
    case PanelId::PlayerStatus: return UIPlayerStatus::create();
    case PanelId::PlayerProfile: return UIPlayerProfile::create();
    // An id carries no arguments, so what create() needs here is read from UIPlayerGift itself at
    // the moment of the call.
    case PanelId::PlayerGift: return UIPlayerGift::create(UIPlayerGift::getLastShown());

    // Takes PanelId::None, and also an enumerator added without a case, which then shows up only
    // as a null at run time.
    default: return nullptr;
    }
}
