#pragma once

#include "host/device/Installation.h"

namespace host {

/// Starts the virtual machine with the app's Java part, unless it runs already; throws when it cannot. It runs until
/// the process ends. `checkJni` has it verify every call.
void startJavaPart(const Installation& installation, bool checkJni);

} // namespace host
