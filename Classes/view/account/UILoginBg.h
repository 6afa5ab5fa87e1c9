#pragma once

#include "engine/scene/Node.h"

namespace qel {
struct QELConfig;
}

/// The title picture behind the loading and the logins, during which no ads are shown.
class UILoginBg : public engine::Node {
public:
    UILoginBg();
    [[nodiscard]] static engine::RefPtr<UILoginBg> create() { return engine::makeRef<UILoginBg>(); }
    /// The picture that the app of this configuration shows.
    [[nodiscard]] static std::string pictureFor(const qel::QELConfig& config);

    void onEnterTransitionDidFinish() override;
    void onExit() override;
};
