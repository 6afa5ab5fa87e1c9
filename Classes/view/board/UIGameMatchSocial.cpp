/*
 * Handles what surrounds the match board: portraits, chat, help and gifts. Portraits, chat and the
 * gift shop answer only in an online match. Received gifts wait in the match's newGiftIds and are
 * played one at a time: updateLastGift starts the next if m_isGiftPlaying is clear, and
 * afterGiftAnim calls it again when one has ended. A redraw of the board goes through the same
 * method, so the flag is what keeps it from starting a second animation.
 */
#include "Classes/logic/config/ConfigMan.h"
#include "Classes/logic/controller/LogicMan.h"
#include "Classes/logic/requests/MsgMan.h"
#include "Classes/view/account/UIPlayerStatus.h"
#include "Classes/view/base/PanelFactory.h"
#include "Classes/view/base/Pulse.h"
#include "Classes/view/board/UIGameMatch.h"
#include "Classes/view/hub/UIHelp.h"
#include "Classes/view/social/UIGiftAnim.h"
#include "Classes/view/social/UIGiftShop.h"

namespace {

/// Only the low 32 bits of a card's gift id count.
const GiftConfigItem* findGift(int64_t giftId) {
    // The cast drops the high half: 4294967301, which is 2^32 + 5, is looked up as gift 5.
    return ConfigMan::getInstance().getGiftByID(static_cast<int32_t>(giftId));
}

void requestStatsAndGifts(int64_t userId) {
    MsgMan::getInstance().getUserStats(userId);
    LogicMan::getInstance().requestFirstGiftPage(userId);
}

} // namespace

void UIGameMatch::bindSideFeatures() {
    ui::Widget& scoreBar = get("ImageView_Back/ImageView_ScoreBack");
    onClick(scoreBar.get("ImageView_PortraitMe"), [this] { onImgPortrait(Side::Mine); });
    onClick(scoreBar.get("ImageView_PortraitOther"), [this] { onImgPortrait(Side::Opponent); });
    onClick(scoreBar.get("Button_Chat"), &UIGameMatch::onBtnChat);

    ui::Widget& nameBar = get("ImageView_Back/ImageView_NameBack");
    onClick(nameBar.get("Button_Help"), &UIGameMatch::onBtnHelp);
    onClick(nameBar.get("Button_OtherGift"), &UIGameMatch::onBtnOppGift);
    onClick(nameBar.get("ImageView_OppGiftBack"), &UIGameMatch::onBtnOppGift);
}

void UIGameMatch::onImgPortrait(Side side) {
    if (!isOnline())
        return;
    if (side == Side::Mine) {
        requestStatsAndGifts(LogicMan::getInstance().getPlayer().id);
        return switchTo(createPanelByID(PanelId::PlayerStatus), Transition::MoveInFromTop, History::Push);
    }
    // Unlike the player's own panel, which opens at once, the opponent's waits behind the
    // indicator until onEventShowOppInfo.
    MsgMan::getInstance().getUserInfo(m_match->opponent.id);
    requestStatsAndGifts(m_match->opponent.id);
    startIndicator(localize("Loading..."));
}

void UIGameMatch::onEventShowOppInfo() {
    stopIndicator();
    // The id comes from the match and is set before the panel is created.
    LogicMan::getInstance().getOtherPlayer().id = m_match->opponent.id;
    switchTo(UIPlayerStatus::create(Whose::Other), Transition::MoveInFromTop, History::Push);
}

void UIGameMatch::onBtnChat() {
    // Refused while the total is still counting, just as going back and giving up are.
    if (m_myCounter->isSpinning() || !isOnline())
        return;
    LogicMan::getInstance().setChatOppId(m_match->opponent.id);
    switchTo(createPanelByID(PanelId::Chat), Transition::FlipLeftOver);
}

void UIGameMatch::pulseChatIfUnread() {
    if (LogicMan::getInstance().getPlayer().chat.haveNewMsg(m_match->opponent.id))
        startPulse(get("ImageView_Back/ImageView_ScoreBack/Button_Chat"));
}

void UIGameMatch::onBtnHelp() {
    showDialog(UIHelp::create());
}

void UIGameMatch::onBtnOppGift() {
    if (isOnline())
        showDialog(UIGiftShop::create(), true);
}

void UIGameMatch::onEventSendGift() {
    // A gift counts as the last one of the side that got it, so the one just sent is read from the
    // opponent's data. It must be stored there before this event comes.
    startGiftAnim(m_match->oppData.lastGiftId, false);
}

void UIGameMatch::updateLastGift(Side side) {
    const bool isMine = side == Side::Mine;
    ui::Widget& nameBar = get("ImageView_Back/ImageView_NameBack");
    auto& picture = nameBar.get<ui::ImageView>(isMine ? "ImageView_MyGift" : "ImageView_OppGift");
    const int64_t giftId = (isMine ? m_match->myData : m_match->oppData).lastGiftId;

    // Compared after the same cut to 32 bits that findGift makes. An id without a configured gift
    // matches neither branch and leaves the picture as it was.
    if (static_cast<int32_t>(giftId) == GameMatch::GamblingData::kNoGift) {
        picture.setVisible(false);
    } else if (const GiftConfigItem* gift = findGift(giftId)) {
        picture.loadTexture(gift->icon);
        picture.setVisible(true);
        // On the opponent's side this hides the gift button itself. ImageView_OppGiftBack is bound
        // to the same handler and still opens the shop.
        nameBar.get(isMine ? "ImageView_MyGiftBack/ImageView_Icon" : "Button_OtherGift").setVisible(false);
    }
    if (isMine && !m_isGiftPlaying)
        receiveNextGift();
}

// With 7 and 9 waiting, 7 becomes lastGiftId and starts to play. When it has landed, afterGiftAnim
// has its picture shown, and the same call to updateLastGift takes 9.
void UIGameMatch::receiveNextGift() {
    std::vector<int64_t>& queue = m_match->myData.newGiftIds;
    if (queue.empty())
        return;
    m_match->myData.lastGiftId = queue.front();
    queue.erase(queue.begin());
    startGiftAnim(m_match->myData.lastGiftId, true);
}

void UIGameMatch::startGiftAnim(int64_t giftId, bool receive) {
    // A layer that is already open is used again, so gifts received in a row share one.
    if (!findDialog<UIGiftAnim>())
        showDialog(UIGiftAnim::create());
    auto* layer = findDialog<UIGiftAnim>();
    // Without a layer no animation will report its end, so the flag must not be set.
    if (!layer)
        return;
    m_isGiftPlaying = true;
    if (receive)
        layer->startReceiveAnim(giftId);
    else
        layer->startSendAnim(giftId);
}

void UIGameMatch::afterGiftAnim(bool receive) {
    auto* layer = findDialog<UIGiftAnim>();
    if (receive) {
        // Cleared before updateLastGift, which would otherwise not start the next gift.
        m_isGiftPlaying = false;
        if (layer && m_match->myData.newGiftIds.empty())
            layer->close();
        return updateLastGift(Side::Mine);
    }
    updateLastGift(Side::Opponent);
    // Gifts that arrived while mine was leaving come on a layer of their own.
    const auto receiveWaiting = [this] {
        // Until the layer has closed the flag stays set, so that a redraw in between can't start a
        // gift on the closing layer.
        m_isGiftPlaying = false;
        updateLastGift(Side::Mine);
    };
    if (layer)
        layer->close(receiveWaiting);
    else
        receiveWaiting();
}
