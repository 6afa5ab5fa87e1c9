#pragma once

#include "host/device/Installation.h"

namespace host {

/// Starts the virtual machine with the app's Java part, unless it runs already; throws when it cannot. It runs until
/// the process ends. `checkJni` has it verify every call. It reports any crash of the process, in Java or not.
void startJavaPart(const Installation& installation, const std::filesystem::path& crashReport, bool checkJni);

} // namespace host
