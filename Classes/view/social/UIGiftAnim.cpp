/*
 * Plays one gift animation at a time on a layer: a gift box, or a sprite for a received gift that
 * has frames of its own. Both public starts go through start(), which clears the layer and picks
 * the animation. The end of a sprite, or a gift that cannot be shown, leads to onGiftIconReach(),
 * which hands over to the board or closes the layer.
 */
#include "Classes/view/social/UIGiftAnim.h"

#include "Classes/logic/config/ConfigMan.h"
#include "Classes/view/board/UIGameMatch.h"
#include "Classes/view/social/GiftBoxAnim.h"
#include "framework/widgets/effects/AnimationMan.h"

namespace {

constexpr float kFramesSeconds = 1;
constexpr float kFramesScale = 2;
constexpr float kCloseSeconds = 0.4f;

} // namespace

void UIGiftAnim::startSendAnim(int64_t giftId) {
    start(giftId, false);
}

void UIGiftAnim::startReceiveAnim(int64_t giftId) {
    start(giftId, true);
}

void UIGiftAnim::start(int64_t giftId, bool receive) {
    // Stopping the actions also cancels a fade begun by close(), along with its removal of the
    // layer and its callback. The opacity then has to be restored, as the fade may have been half
    // done.
    stopAllActions();
    setOpacity(engine::kOpaque);
    setPlaying(nullptr);
    m_isReceiving = receive;

    const GiftConfigItem* gift = ConfigMan::getInstance().getGiftByID(giftId);
    const bool hasOwnFrames = gift && receive && !gift->animation.empty();
    const bool plays = hasOwnFrames ? playSpriteAnim(gift->animation, gift->sfx) : gift && playBoxAnim(gift->icon);
    // Deferred by an action, so that the caller of start() finishes before the layer closes or the
    // board is told.
    if (!plays)
        runAction(engine::call([this] { onGiftIconReach(); }));
}

bool UIGiftAnim::playBoxAnim(const std::string& icon) {
    const RefPtr<GiftBoxAnim> box = GiftBoxAnim::createNode(!m_isReceiving);
    if (!box)
        return false;
    box->setGiftIcon(icon);
    setPlaying(box);
    playSound(m_isReceiving ? "audio/gift_enter.mp3" : "audio/gift_leave.mp3");
    return true;
}

bool UIGiftAnim::playSpriteAnim(const std::string& sheet, const std::string& sound) {
    const auto animation = qel::AnimationMan::createAnimation(sheet);
    if (!animation)
        return false;
    // The whole sheet lasts kFramesSeconds however many frames it has: 20 frames get 0.05 s each.
    animation->setDelayPerFrame(kFramesSeconds / static_cast<float>(animation->getFrames().size()));

    const auto sprite = engine::Sprite::create();
    sprite->setPosition(getWinSize().center());
    sprite->setScale(kFramesScale);
    sprite->runAction(sequence(animate(*animation), engine::call([this] { onGiftIconReach(); })));
    setPlaying(sprite);
    playSound(sound);
    return true;
}

void UIGiftAnim::setPlaying(RefPtr<Node> node) {
    removeChild(std::exchange(m_playing, node.get()));
    if (node)
        addChild(std::move(node));
}

void UIGiftAnim::onGiftIconReach() {
    setPlaying(nullptr);
    if (auto* board = dynamic_cast<UIGameMatch*>(getParent()))
        board->afterGiftAnim(m_isReceiving);
    else
        close();
}

void UIGiftAnim::close(std::function<void()> onClosed) {
    setCascadeOpacity(true);
    runAction(sequence(engine::fadeOut(kCloseSeconds), engine::removeSelf(), engine::call(std::move(onClosed))));
}
