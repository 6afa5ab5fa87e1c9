#pragma once

#include "host/CommandLine.h"

namespace host {

/// The folder inside a data folder that holds the server's database.
inline constexpr const char* kServerFolder = "server";

/// Runs the server until the process is interrupted or told to end; throws when it cannot start.
void serve(const ServeOptions& options);

} // namespace host
