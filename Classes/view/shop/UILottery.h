#pragma once

#include "Classes/logic/config/ConfigMan.h"
#include "Classes/view/base/UIBase.h"
#include "Classes/view/shop/WheelLights.h"
#include "framework/widgets/effects/TickDigit.h"

struct ErrorEvent;

/// The free wheel of prizes, a dialog over the hub. The server chooses the sector and credits the prize; the hub keeps
/// its old figures until this dialog counts them up.
class UILottery : public UIScreen<UILottery> {
public:
    UILottery() : UIScreen("Cubehall/Lottery.csb") {}

    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void update(float seconds) override;
    void onBtnClose(Ref*) override;

    [[nodiscard]] bool isSpinning() const { return m_motion.isSpinning(); }

private:
    void onLocalize() override;
    bool doInit() override;
    void updateLotteryItem();

    void onBtnSpin();
    void onEventAwardResult();
    void onEventHandleError(const ErrorEvent& error);
    void onEventTickDigit() { showOnHub(m_counter->getValue()); }

    /// Turns the wheel to that sector. Only a won sector blinks, flies to the hub and counts up when it stops.
    void onStart(int sector, bool isWon = true);
    void onStop();
    void enableSpin();
    void playClicks(float seconds);

    void startAwardAnim();
    void startNumberTick();
    /// The player's amount of the prize's currency, the prize included.
    [[nodiscard]] int getBalance() const;
    void showOnHub(int64_t balance);
    /// Null when the dialog lies on another screen.
    [[nodiscard]] UIBase* getHub() const;
    [[nodiscard]] LotteryPrize getPrize() const { return static_cast<LotteryPrize>(m_sector.type); }

    ui::Widget* m_wheel = nullptr;
    ui::Widget* m_spinButton = nullptr;
    WheelLights m_lights;
    WheelMotion m_motion;
    /// That of the latest spin.
    LotteryConfigItem m_sector;
    /// Whether the latest spin was the server's choice, not a refusal.
    bool m_isWon = false;
    float m_soundTimer = 0;
    bool m_isClosing = false;
    const RefPtr<qel::TickDigit> m_counter = engine::makeRef<qel::TickDigit>();
};
