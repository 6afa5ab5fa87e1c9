#pragma once

#include "engine/base/Renewable.h"
#include "framework/core/events/WEventDispatcher.h"

inline constexpr char kEventTypeApplicationWillQuit[] = "kEventTypeApplicationWillQuit";

/// Sends the game to the background, where it saves, when the player has confirmed the quit dialog.
class QuitDialogEventMan : public qel::WEventDispatcher {
public:
    static QuitDialogEventMan& getInstance();

private:
    friend engine::Renewable<QuitDialogEventMan>;

    QuitDialogEventMan();

    void onAppWillQuit();
};
