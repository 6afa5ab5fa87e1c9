#pragma once

namespace host {

inline constexpr const char* kHostClass = "qel/host/Host";

/// Binds the native methods of the Java class Host, which answer from the current Device.
[[nodiscard]] bool registerHostNatives();

} // namespace host
