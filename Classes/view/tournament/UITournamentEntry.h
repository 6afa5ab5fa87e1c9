#pragma once

#include "Classes/logic/model/Tournament.h"
#include "Classes/logic/services/Track.h"
#include "Classes/view/base/UIBase.h"

#include <optional>

/// A screen that shows how the current tournament stands and leads into a run: the first is free, and each further one
/// costs the entry fee.
class UITournamentEntry : public UIBase {
public:
    using UIBase::UIBase;

protected:
    static constexpr auto kTick = "tick";

    [[nodiscard]] static Tournament& getTournamentData();

    /// Draws what the player's record holds.
    virtual void updateData() = 0;
    /// Runs once a second while the screen follows the tournament.
    virtual void onTick() = 0;
    virtual void onEventTournamentStart();

    /// Draws the tournament, asks the server for news of it, and starts the tick.
    void followTournament();
    void onBtnEnter();

    /// The kind of the entry that was sent last.
    std::optional<Track::TournamentEntry> m_sentEntry;

private:
    void onMsgBoxEnterMatch(MsgBoxResult result);
    void sendEntry(Track::TournamentEntry entry);
    void onEventTournamentInfo();
};
