#pragma once

#include "host/device/Installation.h"

namespace host {

/// Starts the virtual machine with the app's Java part, unless it runs already; throws when it cannot. It runs until
/// `stopJavaPart` or the end of the process. `checkJni` has it verify every call. It reports any crash of the process,
/// in Java or not.
void startJavaPart(const Installation& installation, const std::filesystem::path& crashReport, bool checkJni);

/// Sets what the machine takes from the environment, as `startJavaPart` does first. A launch that starts other threads
/// before the machine calls it before them: a change of the environment races with each thread that reads it.
void prepareJavaEnvironment();

/// Brings the machine's threads to a halt, from the thread that started it, before the process exits: left running,
/// its compiler would go on while the process tears down what it uses. Later calls into Java do nothing.
void stopJavaPart();

} // namespace host
