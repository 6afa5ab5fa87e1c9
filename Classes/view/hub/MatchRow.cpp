#include "Classes/view/hub/MatchRow.h"

#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/model/GameUtil.h"
#include "Classes/logic/services/PortraitHelper.h"
#include "Classes/logic/text/Localize.h"
#include "Classes/view/base/CircleTimer.h"

#include <cmath>

namespace {

constexpr auto kRingPath = "ImageView_Back/Button_Nudge/CircleTimer";
constexpr auto kCalmRing = "Cubehall/Main/alert_green.png";

/// A row's label and its colour while the row is not pressed.
struct RestingColor {
    const char* label;
    Color color;
};

constexpr std::array<RestingColor, 5> kRestingColors = {{{"Label_Name", {24, 24, 25}},
                                                         {"Label_Bet", {26, 55, 105}},
                                                         {"Label_Time", {101, 106, 133}},
                                                         {"Label_LastTurn", {17, 74, 156}},
                                                         {"Label_Content", {101, 106, 133}}}};

void setLabel(const ui::Widget& card, std::string_view name, std::string text) {
    card.get<ui::Text>(name).setString(std::move(text));
}

void drawOpponent(const ui::Widget& card, const GameMatch& match) {
    setLabel(card, "Label_Name", match.opponent.name);
    auto& portrait = card.get<ui::ImageView>("ImageView_Portrait");
    PortraitHelper::getInstance().loadPortrait(&portrait, match.opponent.portrait);

    auto& tip = portrait.get<ui::ImageView>("ImageView_Tip");
    const bool hasChat = LogicMan::getInstance().getPlayer().chat.haveNewMsg(match.opponent.id);
    tip.setVisible(hasChat || match.newGift);
    if (tip.isVisible())
        tip.loadTexture(hasChat ? "Cubehall/Main/have_chat.png" : "Cubehall/Main/have_gift.png");
}

/// The share of the time for a move that the opponent has left, in percent.
float getMoveTimeLeft(const GameMatch& match) {
    constexpr float kSecondsPerHour = 3600;
    const float limit =
        kSecondsPerHour * static_cast<float>(ConfigMan::getInstance().getGlobalConfig().rollIntervalMaxTime);
    const auto elapsed = static_cast<float>(serverNow() - match.myLastMove.time);
    return limit > 0 ? 100 * (1 - elapsed / limit) : 0;
}

const char* getRingPicture(float percentLeft) {
    constexpr float kUrgentPercent = 20;
    constexpr float kLatePercent = 50;
    if (percentLeft < kUrgentPercent)
        return "Cubehall/Main/alert_red.png";
    return percentLeft < kLatePercent ? "Cubehall/Main/alert_yellow.png" : kCalmRing;
}

void drawNudgeRing(const ui::Widget& row, const GameMatch& match) {
    const float percentLeft = getMoveTimeLeft(match);
    auto& ring = row.get<CircleTimer>(kRingPath);
    ring.loadCircleImage(getRingPicture(percentLeft));
    ring.setPercentage(percentLeft);
}

} // namespace

void addNudgeRing(ui::Widget& row) {
    constexpr Size kRingSize{87, 87};
    ui::Widget& button = row.get("ImageView_Back/Button_Nudge");
    const auto ring = CircleTimer::create();
    ring->setName("CircleTimer");
    ring->loadCircleImage(kCalmRing);
    ring->setContentSize(kRingSize);
    ring->setReverseProgress(true);
    ring->setPosition(button.getContentSize().center());
    button.addChild(ring);
}

void setNudgeRingVisible(ui::Widget& row, bool visible) {
    row.get(kRingPath).setVisible(visible);
}

void drawMatchRow(ui::Widget& row, const GameMatch& match) {
    const ui::Widget& card = row.get("ImageView_Back");
    drawOpponent(card, match);
    setLabel(card, "Label_Bet", GameUtil::getBet(match));
    if (match.isOver()) {
        setLabel(card, "Label_Content", GameUtil::getGameResult(match));
        setLabel(card, "Label_Time", GameUtil::getTimeDifference(serverNow() - match.getEndTime()));
        return;
    }
    const Side movedLast = match.isOppTurn() ? Side::Mine : Side::Opponent;
    setLabel(card, "Label_Time", GameUtil::getStartTime(match));
    setLabel(card, "Label_LastTurn", GameUtil::getLastTurnDesc(match, movedLast, /*withAge=*/true));
    if (match.isOppTurn())
        drawNudgeRing(row, match);
}

void drawTournamentRow(ui::Widget& row, const TournamentMatch& run) {
    const ui::Widget& card = row.get("ImageView_Back");
    setLabel(card, "Label_Name", GameUtil::getTournamentName(run.tournamentId));
    card.get<ui::ImageView>("ImageView_Portrait").loadTexture("Cubehall/Tournament/image.png");
    card.get("Label_Bet").setVisible(false);
    card.get("ImageView_Bet").setVisible(false);
    setLabel(card, "Label_Time", localize("Started on %s", GameUtil::getTimeDesc(run.startTime)));
    setLabel(card, "Label_LastTurn", GameUtil::getLastTurnDesc(run, /*withAge=*/true));
}

void setRowPressed(ui::Widget& row, bool pressed) {
    auto& card = row.get<ui::ImageView>("ImageView_Back");
    card.loadTexture(pressed ? "Cubehall/Main/list2.png" : "Cubehall/Main/list.png");
    for (const auto& [name, color] : kRestingColors) {
        if (auto* label = dynamic_cast<ui::Text*>(card.findByPath(name)))
            label->setTextColor(pressed ? engine::kWhite : color);
    }
}

bool followSwipe(ui::Widget& row, ui::TouchPhase phase, std::function<void()> onSwipedAway) {
    constexpr float kSlack = 30;
    constexpr float kThrowDistance = 150;
    constexpr float kThrowSeconds = 0.4f;
    constexpr float kReturnSeconds = 0.2f;

    const Vec2 travel = row.getTouch().location - row.getTouch().startLocation;
    const float distance = std::abs(travel.x);
    const bool isLevel = std::abs(travel.y) < kSlack;
    const bool isSwipe = distance > kSlack;

    // Only x is ever animated, because the list moves its rows up and down as others come and go.
    const auto slideTo = [&row](float seconds, float x) {
        return engine::tween(seconds, [&row, from = row.getPosition().x, x](float progress) {
            row.setPositionX(std::lerp(from, x, progress));
        });
    };
    if (phase == ui::TouchPhase::Began || phase == ui::TouchPhase::Moved) {
        if (isLevel)
            row.setPositionX(isSwipe ? travel.x - std::copysign(kSlack, travel.x) : 0);
    } else if (isLevel && distance > kThrowDistance) {
        const float outside = row.getPosition().x + std::copysign(row.getContentSize().width, travel.x);
        row.setTouchEnabled(false);
        row.runAction(engine::sequence(engine::spawn(slideTo(kThrowSeconds, outside), engine::fadeOut(kThrowSeconds)),
                                       engine::call(std::move(onSwipedAway))));
    } else {
        row.runAction(slideTo(kReturnSeconds, 0));
    }
    return isSwipe;
}
