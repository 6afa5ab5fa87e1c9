#pragma once

#include "framework/core/events/WEvent.h"

#include <string>

// The events that ResUpdateMan raises on itself. Every check ends with the complete or the failed event.

namespace qel {

inline constexpr std::string_view kEventTypeResUpdateCheckStart = "kEventTypeResUpdateCheckStart";
inline constexpr std::string_view kEventTypeResUpdateStart = "kEventTypeResUpdateStart";
inline constexpr std::string_view kEventTypeResUpdateFileStart = "kEventTypeResUpdateFileStart";
inline constexpr std::string_view kEventTypeResUpdateFileComplete = "kEventTypeResUpdateFileComplete";
inline constexpr std::string_view kEventTypeResUpdateFileFailed = "kEventTypeResUpdateFileFailed";
inline constexpr std::string_view kEventTypeResUpdateComplete = "kEventTypeResUpdateComplete";
inline constexpr std::string_view kEventTypeResUpdateFailed = "kEventTypeResUpdateFailed";

/// An event that carries nothing but its type.
template <const std::string_view& Type>
struct ResUpdateStepEvent : WEvent {
    ResUpdateStepEvent() : WEvent(Type) {}
};

/// An event about one resource.
template <const std::string_view& Type>
struct ResUpdateFileEvent : WEvent {
    explicit ResUpdateFileEvent(std::string logicalPath) : WEvent(Type), path(std::move(logicalPath)) {}

    std::string path;
};

using ResUpdateCheckStartEvent = ResUpdateStepEvent<kEventTypeResUpdateCheckStart>;
using ResUpdateStartEvent = ResUpdateStepEvent<kEventTypeResUpdateStart>;
using ResUpdateFileStartEvent = ResUpdateFileEvent<kEventTypeResUpdateFileStart>;
using ResUpdateFileCompleteEvent = ResUpdateFileEvent<kEventTypeResUpdateFileComplete>;
using ResUpdateFileFailedEvent = ResUpdateFileEvent<kEventTypeResUpdateFileFailed>;
using ResUpdateFailedEvent = ResUpdateStepEvent<kEventTypeResUpdateFailed>;

/// The resources are up to date.
struct ResUpdateCompleteEvent : WEvent {
    explicit ResUpdateCompleteEvent(bool isUpdated) : WEvent(kEventTypeResUpdateComplete), updated(isUpdated) {}

    /// Whether a new version was installed.
    bool updated;
};

} // namespace qel
