#pragma once

#include "Classes/logic/controller/LogicMan.h"
#include "Classes/view/base/UIBase.h"
#include "Classes/view/hub/HubList.h"

namespace engine {
class Scene;
}

/// The main hub: the player's purse, the ways into the rest of the game, and the matches. While no dialog is open, it
/// shows the news that waits in the controller's queues, one piece at a time.
class UICubehall : public UIScreen<UICubehall> {
public:
    static constexpr char kLayoutFile[] = "Cubehall/Cubehall.csb";

    UICubehall() : UIScreen(kLayoutFile, PanelId::Hub) {}

    /// A new scene that holds a new hub.
    [[nodiscard]] static RefPtr<engine::Scene> startScene();

    void onEnter() override;
    void onExit() override;
    void doDark(bool dark) override;

private:
    void onLocalize() override;
    bool doInit() override;
    void startButtonAnimations();

    void updateData();
    void updateFriendStatus();
    void updateLotteryTime();
    [[nodiscard]] bool isLotterySpinning() const;

    void onBtnStartGame(Ref* sender);
    void onBtnShop(Ref* sender);
    void onBtnTournament(Ref* sender);
    void onBtnFriends(Ref* sender);
    void onBtnStartLiveGame(Ref* sender);
    void onBtnFreeCoin(Ref* sender);
    void onBtnSettings(Ref* sender);
    void onBtnHelp(Ref* sender);
    void onImgPortrait(Ref* sender);

    void onEventUpdateInfo();
    void onEventUpdateList();
    void onEventLotteryResult() { updateLotteryTime(); }
    void onEventShowOppInfo();

    // The matches: UICubehallMatches.cpp

    void onRowTapped(HubList::Section section, int64_t id, HubList::Target target);
    void onBtnPlay(const GameMatchPtr& match);
    void onMsgBoxReplyInvite(int64_t matchId, MsgBoxResult result);
    void onBtnNudge(const GameMatchPtr& match, HubList::Target target);
    void onBtnRematch(const GameMatchPtr& match, HubList::Target target);
    void onImgPortraitOpp(const GameMatch& match);
    /// Opens the board at once, on what is known of the match, and asks the server for the rest.
    void viewMatch(const GameMatchPtr& match);
    void switchToBoard();

    void onEventStartGame(const StartGameEvent& event);
    void onEventRefuseRequest();
    void onEventTournamentStart();
    void onEventTournamentExpire();

    // The news: UICubehallNews.cpp

    void tick();
    [[nodiscard]] bool canShowNews() const;
    void processGameOver(const GameMatch& match);
    void processLiveGameOver(const LiveGameMatch& match);
    void processTournamentAward(const LogicMan::TournamentAward& award);
    void processLuckCardLottery();
    void processAnnouncement(const LogicMan::Announcement& announcement);
    void periodShowNewbieGuide();
    void onMsgBoxNewbieGuide(MsgBoxResult result);

    static constexpr auto kNewbieGuideTimer = "periodShowNewbieGuide";
    /// The hub that entered last. One that replaces another enters before that one leaves.
    static inline const UICubehall* s_newest = nullptr;

    ui::ImageView* m_portrait = nullptr;
    ui::Text* m_name = nullptr;
    ui::Text* m_gold = nullptr;
    ui::Text* m_diamonds = nullptr;
    ui::Widget* m_lotteryButton = nullptr;
    ui::LoadingBar* m_lotteryBar = nullptr;
    ui::Text* m_lotteryTime = nullptr;
    ui::Widget* m_topButtons = nullptr;
    std::optional<HubList> m_list;
};
