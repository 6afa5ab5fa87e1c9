#pragma once

#include "engine/base/Renewable.h"

/// Starts the framework and hooks the platform's services up to the game.
class InitMan {
public:
    static InitMan& getInstance();

    /// False when the channel configuration cannot be used.
    [[nodiscard]] bool initGame();
    /// Reads the packaged channel configuration and applies it.
    [[nodiscard]] bool initChannel();
    /// Makes a login to a social network switch the game to that account.
    void initSocialConnectMan();
    void initRate();
    /// Lets the purchase framework reach the screens and the server, so a logic server must be known.
    void initShopManCallbacks();

private:
    friend engine::Renewable<InitMan>;

    InitMan() = default;
};
