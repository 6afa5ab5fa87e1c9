#pragma once

#include "engine/scene/Node.h"

/// The title picture behind the loading and the logins, during which no ads are shown.
class UILoginBg : public engine::Node {
public:
    UILoginBg();
    [[nodiscard]] static engine::RefPtr<UILoginBg> create() { return engine::makeRef<UILoginBg>(); }

    void onEnterTransitionDidFinish() override;
    void onExit() override;
};
