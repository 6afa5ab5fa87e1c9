#pragma once

#include "Classes/view/base/UIBase.h"

/// The layer on which a gift leaves or arrives. A dice board hears when an animation is over and decides what follows;
/// on any other screen the layer then closes. A gift that cannot be shown ends in the same way, on the next frame.
class UIGiftAnim : public UIScreen<UIGiftAnim> {
public:
    UIGiftAnim() : UIScreen("Cubehall/GiftAnimLayer.csb") {}

    /// Either takes the place of what is playing, and keeps a closing layer open.
    void startSendAnim(int64_t giftId);
    void startReceiveAnim(int64_t giftId);

    void onGiftIconReach();
    /// Fades out and leaves. `onClosed` runs once the layer has gone, unless an animation keeps it open.
    void close(std::function<void()> onClosed = {});

private:
    bool doInit() override { return true; }

    void start(int64_t giftId, bool receive);
    /// Each is false when there is nothing to play.
    [[nodiscard]] bool playBoxAnim(const std::string& icon);
    [[nodiscard]] bool playSpriteAnim(const std::string& sheet, const std::string& sound);
    void setPlaying(RefPtr<Node> node);

    bool m_isReceiving = true;
    /// The gift box, or the sprite with the gift's own frames.
    Node* m_playing = nullptr;
};
