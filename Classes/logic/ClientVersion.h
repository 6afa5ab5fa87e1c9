#pragma once

/// The version that this client tells the servers.
inline constexpr auto kClientVersion = "1.0.0";
