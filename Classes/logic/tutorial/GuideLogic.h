#pragma once

#include "Classes/logic/model/GameMatch.h"

/// The tutorial's match, whose dice follow a script. It raises the events of a real match; nothing is sent or saved.
class GuideLogic {
public:
    static GuideLogic& getInstance();

    const GameMatchPtr& getMatch() const { return m_match; }
    /// How far the tutorial's screens have come.
    int getStep() const { return m_step; }
    void setStep(int step) { m_step = step; }

    void startGuide();
    void rollFiveOfKind();
    /// The rolls of a turn lead to a small straight and then to a large one.
    void rollDice();
    void playScore(Box box);

private:
    GuideLogic();

    int m_step = 0;
    const GameMatchPtr m_match;
};
