#pragma once

#include "Classes/logic/model/GameMatch.h"
#include "engine/base/Renewable.h"

/// The tutorial's match, whose dice follow a script. It raises the events of a real match; nothing is sent or saved.
class GuideLogic {
public:
    /// How far the tutorial's screens have come.
    enum class Step {
        RollFiveKind,
        PlayFiveKind,
        WatchScore,
        WatchOpponent,
        HoldThree,
        HoldFourth,
        PickStraight,
        PlayStraight,
        Finished,
    };

    static GuideLogic& getInstance();

    const GameMatchPtr& getMatch() const { return m_match; }
    Step getStep() const { return m_step; }
    void setStep(Step step) { m_step = step; }

    void startGuide();
    void rollFiveOfKind();
    /// The rolls of a turn lead to a small straight and then to a large one.
    void rollDice();
    void playScore(Box box);

private:
    friend engine::Renewable<GuideLogic>;

    GuideLogic();

    Step m_step = Step::RollFiveKind;
    const GameMatchPtr m_match;
};
