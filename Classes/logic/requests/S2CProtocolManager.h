#pragma once

#include <vector>

/// Lets `qel::Protocol::create` build every reply and push, and hands none of them to the game. It may be called again.
void registerReplyFactories();
/// The type of every reply and push that the game takes, each once, in the order of the table.
[[nodiscard]] std::vector<int> replyTypes();

/// Fills the registries through which every reply and push is decoded and finds its way into the game. Each reply has
/// one line in the table of S2CProtocolManager.cpp, which names the handler that gets it.
class S2CProtocolManager {
public:
    static S2CProtocolManager& getInstance();

    /// A second call replaces what the first has registered.
    void init();

private:
    S2CProtocolManager() = default;
};
