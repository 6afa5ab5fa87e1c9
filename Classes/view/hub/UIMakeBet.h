#pragma once

#include "Classes/logic/model/GameMatch.h"
#include "Classes/view/base/UIBase.h"
#include "Classes/view/board/StakeTable.h"

/// Shows both players of the current match paying into the pot, and then opens the board.
class UIMakeBet : public UIScreen<UIMakeBet> {
public:
    UIMakeBet();

    void onEnterTransitionDidFinish() override;

private:
    void onLocalize() override;
    bool doInit() override;
    void updateData();
    void startGoldAnim();
    void startGame();

    GameMatchPtr m_match;
    StakeTable m_table;
};
