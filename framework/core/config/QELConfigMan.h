#pragma once

#include "engine/base/Renewable.h"
#include "framework/core/config/Platforms.h"
#include "framework/core/config/QELConfig.h"

#include <functional>

namespace qel {

/// Holds the channel configuration of this build, and applies it.
class QELConfigMan {
public:
    /// Installs a configuration, which must outlive the process, and starts the services that it names. False when its
    /// store does not fit the target platform. The platform layer, where those services are, defines it.
    [[nodiscard]] static bool initQELConfig(const QELConfig* config);
    /// Chooses the language and loads its texts anew, if the configuration names them.
    static void initLocalization();

    /// The installed configuration, or one with nothing set while there is none.
    [[nodiscard]] static const QELConfig& getConfig();

    static inline int _targetPlatform = TargetPlatform::Android;
    static inline engine::Renewable<const QELConfig*> _qelConfig;
    /// Runs last in initQELConfig. A build that sets it registers its purchase channels there.
    static inline engine::Renewable<std::function<bool()>> _scriptInitCallback;
};

} // namespace qel
