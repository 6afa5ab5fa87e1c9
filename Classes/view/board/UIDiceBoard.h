#pragma once

#include "Classes/view/base/SpinNum.h"
#include "Classes/view/base/UIBase.h"
#include "Classes/view/board/BoxPicker.h"
#include "Classes/view/board/DiceTray.h"
#include "Classes/view/board/RollControls.h"

/// A turn as every board plays it: roll, hold, pick a box, play. A board adds its record, its requests and events, and
/// its end. Taps and the ends of animations arrive through the virtual handlers.
class UIDiceBoard : public UIBase {
public:
    static constexpr auto kCountingSound = "audio/score_panel.wav";

    virtual void onBtnRollDice(Ref* sender);
    virtual void onBtnPlay(Ref* sender);
    virtual void onImgDice(Ref* sender);
    virtual void onImgSelResult(Ref* sender);
    /// The dice of a roll have landed.
    virtual void afterDiceAnim() { updateScorePreview(false); }
    /// A total counter has reached its number.
    virtual void afterScoreAnim() { stopLoopSound(kCountingSound); }

    /// Shows the dice and sets both buttons; the previews follow once the dice are at rest.
    void updateDiceResult(bool animate);
    void updateScorePreview(bool clear);
    /// Moves the selection, to `Box::None` too. The box that loses it keeps its score unless `restorePreview`.
    void updateSelectedScore(Box box, bool restorePreview);

protected:
    UIDiceBoard(std::string layoutFile, PanelId panelID, const ScoreColumn::Style& myColumn = ScoreColumn::kMe);

    // What each board tells

    /// The roll, and the card that the tappable column shows.
    [[nodiscard]] virtual TurnView getTurn() const = 0;
    /// Whether the player may roll, hold, pick and play now. While this is false, no tap asks for the turn.
    [[nodiscard]] virtual bool isTurnOpen() const = 0;
    /// How many rolls of a turn can be bought.
    [[nodiscard]] virtual int getBonusRollLimit() const = 0;
    virtual void requestRoll(const Holds& held) = 0;
    virtual void requestPlay(Box box) = 0;
    /// The next roll costs more diamonds than the player has; this one offers the shop.
    virtual void onLackDiamond();
    void onMsgBoxLackDiamond(MsgBoxResult result);

    // What each board can use

    /// Binds the dice, the two buttons and the tappable column.
    bool doInit() override;
    /// Registers the texts of the whole score card, and Play.
    void onLocalize() override;
    /// Gives the card the room between the roll bar and a top of that height, less a gap at either end.
    void fitCardUnder(float topHeight, float gap);

    /// Adds a counter whose end is `afterScoreAnim`.
    SpinNum* addTotalCounter(ui::Widget& holder, std::string name, Vec2 position, Size size, float fontSize);
    /// Counts to the total, with a sound if that differs, or else shows it at once.
    static void showTotal(SpinNum& counter, int total, bool animate);

    void onEventReceiveDiceResult();
    /// The move has been taken: the played box keeps its score, the previews go and both buttons turn off.
    void closeTurn();
    void returnToHub();

    ui::ScrollView* m_scrollView = nullptr;
    DiceTray m_dice;
    RollControls m_controls;
    ScoreColumn m_myColumn;
    BoxPicker m_picker{m_myColumn};
    /// Whether a redraw of the dice at rest leaves the picked box picked. A roll never does.
    bool m_keepsSelection = false;

private:
    [[nodiscard]] bool canTouchRoll() const { return isTurnOpen() && getTurn().hasRolled() && !m_dice.isRolling(); }
    void updateButtons();
    void celebrateFiveKind();
};
