/*
 * Handles the way into a tournament for the screens derived from it. followTournament() draws what
 * is already held and refreshes it on the tournament-info event. onBtnEnter() decides between a
 * free and a paid entry; both go out through sendEntry(), and the screen changes when the
 * match-start event arrives.
 */
#include "Classes/view/tournament/UITournamentEntry.h"

#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/view/base/PanelFactory.h"
#include "Classes/view/base/ShopOffer.h"

Tournament& UITournamentEntry::getTournamentData() {
    return LogicMan::getInstance().getPlayer().tournament;
}

void UITournamentEntry::followTournament() {
    MsgMan::getInstance().getCurrentTournament();
    updateData();
    schedule(kTick, 1, [this] { onTick(); });
    listen(kEventTypeTournamentInfo, &UITournamentEntry::onEventTournamentInfo);
    listen(kEventTypeTournamentMatchStart, &UITournamentEntry::onEventTournamentStart);
}

void UITournamentEntry::onEventTournamentInfo() {
    stopIndicator();
    updateData();
}

void UITournamentEntry::onBtnEnter() {
    const Tournament& tournament = getTournamentData();
    if (tournament.myPlayedCount < 1)
        return sendEntry(Track::TournamentEntry::Free);
    // Owning just the fee is enough: with a fee of 30, 30 diamonds lead to the confirmation and 29
    // to the offer.
    if (LogicMan::getInstance().getPlayer().diamond < tournament.entryFee)
        return offerDiamonds(*this, localize("msgbox.lackdiamond2", tournament.entryFee));
    showMsgBox(localize("tournaments.needdiamond", tournament.entryFee), MsgBoxType::OkCancel,
               &UITournamentEntry::onMsgBoxEnterMatch);
}

void UITournamentEntry::onMsgBoxEnterMatch(MsgBoxResult result) {
    if (result == MsgBoxResult::Ok)
        sendEntry(Track::TournamentEntry::WithDiamonds);
}

void UITournamentEntry::sendEntry(Track::TournamentEntry entry) {
    // Recorded before the request goes out, so it is in place when the start event arrives.
    m_sentEntry = entry;
    MsgMan::getInstance().enterTournament(getTournamentData().tournamentId);
    startIndicator(localize("Entering..."));
}

void UITournamentEntry::onEventTournamentStart() {
    stopIndicator();
    switchTo(createPanelByID(PanelId::TournamentMatch), Transition::MoveInFromRight);
}
