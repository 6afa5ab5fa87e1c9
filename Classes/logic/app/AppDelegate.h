#pragma once

#include "Classes/logic/Screens.h"
#include "engine/app/Application.h"

/// The game as the engine sees it; it passes the app's life cycle on to the controller.
class AppDelegate : public engine::Application {
public:
    /// The screens must outlive the application. A gate, as "HOST:PORT", takes the place of the built-in one.
    explicit AppDelegate(Screens& screens, const std::string& gateHost = {});
    ~AppDelegate() override;

    engine::SurfaceFormat getSurfaceFormat() const override;
    bool onLaunched() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
};
