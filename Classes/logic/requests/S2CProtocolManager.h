#pragma once

/// Fills the registries through which every reply and push is decoded and finds its way into the game.
class S2CProtocolManager {
public:
    static S2CProtocolManager& getInstance();

    /// A second call replaces what the first has registered.
    void init();

private:
    S2CProtocolManager() = default;
};
